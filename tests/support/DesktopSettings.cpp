/*
 * Runs the gsettings tool to change or reset a desktop setting, and does nothing unless
 * canChange() holds.
 */
#include "support/DesktopSettings.h"

#include <QProcess>
#include <QStringList>

namespace DesktopSettings {

bool canChange()
{
    // Both variables must be non-empty; a session bus alone, as a normal desktop has, is not
    // enough.
    return !qEnvironmentVariableIsEmpty("LUMIVANE_TEST_SESSION_INNER")
        && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

void set(const QString &schema, const QString &key, const QString &value)
{
    if (canChange())
        QProcess::execute(QStringLiteral("gsettings"), {QStringLiteral("set"), schema, key, value});
}

void reset(const QString &schema, const QString &key)
{
    if (canChange())
        QProcess::execute(QStringLiteral("gsettings"), {QStringLiteral("reset"), schema, key});
}

} // namespace DesktopSettings
