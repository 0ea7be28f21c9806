#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class LocalizedTexts;
class QCheckBox;
class QComboBox;
class QLineEdit;
class SettingsView;

// The form's controls, each bound to one settings key: it shows the key's shown value on every
// refresh (under a signal blocker, so showing never writes) and stores what the user picks.
namespace SettingsControls {
using PickerEntries = QList<QPair<QVariant, QString>>; // tag, label key

QComboBox *picker(SettingsView &view, const QString &key, const PickerEntries &entries);
QCheckBox *toggle(SettingsView &view, const QString &key, const QString &titleKey);
QLineEdit *textField(SettingsView &view, const QString &key);
// Selects the entry whose tag is value; none when no entry has it.
void select(QComboBox *picker, const QVariant &value);
} // namespace SettingsControls
