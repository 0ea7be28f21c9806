#include "support/TestEnvironment.h"

#include "settings/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TestEnvironment {

void isolate()
{
    // A folder of this test program's own: test programs run side by side, and the settings
    // store follows every change another process makes to its file.
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/lumivane-test-XXXXXX"));
    // The desktop settings stay the session's: its dconf service writes them there, and this
    // program's GSettings reads them from its own configuration folder.
    const QString sessionConfig
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(sessionConfig + QStringLiteral("/dconf"));
    QDir().mkpath(folder.path() + QStringLiteral("/XDG_CONFIG_HOME"));
    QFile::link(sessionConfig + QStringLiteral("/dconf"),
                folder.path() + QStringLiteral("/XDG_CONFIG_HOME/dconf"));
    // The start-up looks for a former installation in the home folder: this program's own.
    QDir().mkpath(folder.path() + QStringLiteral("/home"));
    qputenv("LUMIVANE_HOME", (folder.path() + QStringLiteral("/home")).toLocal8Bit());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString path = folder.path() + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        qputenv(name, path.toLocal8Bit());
    }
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
