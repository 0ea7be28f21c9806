#include "settingswindow/FocusedWheelFilter.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

void FocusedWheelFilter::install(QWidget *form)
{
    auto *filter = new FocusedWheelFilter(form);
    QList<QWidget *> controls;
    for (QComboBox *picker : form->findChildren<QComboBox *>())
        controls.append(picker);
    for (QAbstractSlider *slider : form->findChildren<QAbstractSlider *>()) {
        // A scroll bar is the page's own.
        if (!qobject_cast<QScrollBar *>(slider))
            controls.append(slider);
    }
    for (QWidget *control : controls) {
        // The wheel gives no focus either, or the first turn over a picker would take it.
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(filter);
    }
}

bool FocusedWheelFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
        return false;
    // Left unaccepted, the wheel goes on to the parents and reaches the page's scroll area.
    event->ignore();
    return true;
}
