#pragma once

#include <QString>

// The desktop's own settings (GSettings) as a user changes them with the gsettings tool. Only
// inside scripts/with-test-session, whose settings database is a private one of the test run.
namespace DesktopSettings {
bool canChange();
void set(const QString &schema, const QString &key, const QString &value);
void reset(const QString &schema, const QString &key);
} // namespace DesktopSettings
