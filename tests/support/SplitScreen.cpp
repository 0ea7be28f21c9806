/*
 * Runs xrandr to lay two monitors side by side over one 1920 x 1080 area, and to delete them
 * again.
 */
#include "support/SplitScreen.h"

#include <QProcess>
#include <QStringList>

namespace SplitScreen {

bool split()
{
    // The second command runs only if the first succeeded, so a false result can leave "left"
    // behind; runTests therefore calls join() then too.
    return QProcess::execute(QStringLiteral("xrandr"),
                             {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                              QStringLiteral("960/254x1080/286+0+0"), QStringLiteral("screen")})
        == 0
        && QProcess::execute(QStringLiteral("xrandr"),
                             {QStringLiteral("--setmonitor"), QStringLiteral("*right"),
                              QStringLiteral("960/254x1080/286+960+0"), QStringLiteral("none")})
        == 0;
}

void join()
{
    for (const char *name : {"left", "right"})
        QProcess::execute(QStringLiteral("xrandr"),
                          {QStringLiteral("--delmonitor"), QString::fromLatin1(name)});
}

} // namespace SplitScreen
