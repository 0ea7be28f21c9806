#pragma once

#include <QVariant>

class UserDefaults;

// What the settings form shows for a key: the stored value when it has the key's type,
// otherwise the key's declared default. Showing a default never writes it.
namespace SettingsFormDefaults {
QVariant declaredDefault(const QString &key);
QVariant shownValue(const UserDefaults &store, const QString &key);
} // namespace SettingsFormDefaults
