#include "support/KeyboardInput.h"

#include <QProcess>
#include <QRegularExpression>

namespace KeyboardInput {

namespace {
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

void xdotool(const QStringList &arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

bool isLockOn(const QString &indicator)
{
    const QString state = run(QStringLiteral("xset"), {QStringLiteral("q")});
    const QRegularExpression pattern(QRegularExpression::escape(indicator)
                                     + QStringLiteral(":\\s+(on|off)"));
    return pattern.match(state).captured(1) == QLatin1String("on");
}

void setLock(const QString &key, const QString &indicator, bool on)
{
    if (isLockOn(indicator) != on)
        xdotool({QStringLiteral("key"), key});
}

} // namespace KeyboardInput
