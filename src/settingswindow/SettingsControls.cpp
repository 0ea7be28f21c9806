/*
 * Binds each control to its key in both directions: a refresh callback kept by the view shows the
 * value, and the control's own signal hands the user's change to changeSetting. The kept callbacks
 * can outlast the control, so they hold it through a QPointer and do nothing once it is gone. All
 * of them capture the view by reference, so the view must outlive the controls.
 */
#include "settingswindow/SettingsControls.h"

#include "settingswindow/SettingsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

void SettingsControls::select(QComboBox *picker, const QVariant &value)
{
    const QSignalBlocker blocker(picker);
    // findData gives -1 for an unknown value, and index -1 clears the selection.
    picker->setCurrentIndex(picker->findData(value));
}

QComboBox *SettingsControls::picker(SettingsView &view, const QString &key,
                                    const PickerEntries &entries)
{
    auto *box = new QComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto &entry : entries)
        box->addItem(QString(), entry.first);
    QPointer<QComboBox> guarded(box);
    // The items were added without text; this fills in the labels by position, so items and
    // entries must keep the same order.
    view.texts().add([guarded, entries] {
        if (!guarded)
            return;
        for (int i = 0; i < entries.size(); ++i)
            guarded->setItemText(i, localizedString(entries.at(i).second));
    });
    view.addRefresh([guarded, &view, key] {
        if (guarded)
            select(guarded, view.shown(key));
    });
    // Connected only after the items are in, because adding the first one selects index 0 and
    // would store that tag as if the user had picked it.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, &view, key](int index) {
        if (index >= 0)
            view.changeSetting(key, box->itemData(index));
    });
    return box;
}

QCheckBox *SettingsControls::toggle(SettingsView &view, const QString &key, const QString &titleKey)
{
    auto *box = view.texts().text(new QCheckBox, titleKey);
    QPointer<QCheckBox> guarded(box);
    view.addRefresh([guarded, &view, key] {
        if (!guarded)
            return;
        const QSignalBlocker blocker(guarded);
        guarded->setChecked(view.shownBoolean(key));
    });
    QObject::connect(box, &QCheckBox::toggled, box,
                     [&view, key](bool on) { view.changeSetting(key, on); });
    return box;
}

QLineEdit *SettingsControls::textField(SettingsView &view, const QString &key)
{
    auto *field = new QLineEdit;
    QPointer<QLineEdit> guarded(field);
    view.addRefresh([guarded, &view, key] {
        // Only a different value is put back, so the caret stays where the user types.
        if (!guarded || guarded->text() == view.shownString(key))
            return;
        const QSignalBlocker blocker(guarded);
        guarded->setText(view.shownString(key));
    });
    // textEdited is sent for the user's typing but not for setText, unlike textChanged.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [&view, key](const QString &text) { view.changeSetting(key, text); });
    return field;
}
