/*
 * Drives the keyboard with xdotool and reads lock states from the text of "xset q".
 */
#include "support/KeyboardInput.h"

#include "support/ProcessOutput.h"

#include <QRegularExpression>

namespace KeyboardInput {

void xdotool(const QStringList &arguments)
{
    processOutput(QStringLiteral("xdotool"), arguments);
}

bool isLockOn(const QString &indicator)
{
    const QString state = processOutput(QStringLiteral("xset"), {QStringLiteral("q")});
    const QRegularExpression pattern(QRegularExpression::escape(indicator)
                                     + QStringLiteral(":\\s+(on|off)"));
    // captured(1) is empty when the indicator is not listed, which counts as off.
    return pattern.match(state).captured(1) == QLatin1String("on");
}

void setLock(const QString &key, const QString &indicator, bool on)
{
    // The key toggles, so pressing it when the state already matches would undo it.
    if (isLockOn(indicator) != on)
        xdotool({QStringLiteral("key"), key});
}

} // namespace KeyboardInput
