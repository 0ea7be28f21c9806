#pragma once

#include <QObject>

class QWidget;

// Pickers and sliders take the wheel only while they have the keyboard focus; otherwise the
// wheel scrolls the page under them, so scrolling never changes a setting by itself.
class FocusedWheelFilter : public QObject
{
    Q_OBJECT
public:
    // Applies the rule to every picker and slider inside form.
    static void install(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
