#include "support/TestEnvironment.h"

#include "settings/UserDefaults.h"

#include <QDir>
#include <QStandardPaths>

namespace TestEnvironment {

void isolate()
{
    QStandardPaths::setTestModeEnabled(true);
    clearSettings();
}

void clearSettings()
{
    UserDefaults &defaults = UserDefaults::standard();
    for (const QString &key : defaults.storedKeys())
        defaults.remove(key);
    defaults.sync();
}

QString artifactsDir()
{
#ifdef LUMIVANE_ARTIFACTS_DIR
    const QString dir = QStringLiteral(LUMIVANE_ARTIFACTS_DIR);
#else
    const QString dir = QDir::tempPath() + QStringLiteral("/lumivane-artifacts");
#endif
    QDir().mkpath(dir);
    return dir;
}

} // namespace TestEnvironment
