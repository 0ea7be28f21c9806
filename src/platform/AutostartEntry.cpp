#include "platform/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

QString AutostartEntry::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/com.qorvel.lumivane.desktop");
}

namespace {
// The keys of the entry's [Desktop Entry] group; localized keys are left out.
QHash<QString, QString> desktopEntryKeys(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!key.contains(QLatin1Char('[')) && !keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return keys;
}
} // namespace

bool AutostartEntry::isEnabled(const QString &programPath)
{
    const QHash<QString, QString> keys = desktopEntryKeys(filePath());
    if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true")
        || keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
        return false;
    // Ours starts this program, perhaps with arguments a user added.
    const QString exec = keys.value(QStringLiteral("Exec"));
    const QString command = execCommand(programPath);
    return exec == command || exec.startsWith(command + QLatin1Char(' '));
}

QString AutostartEntry::execCommand(const QString &programPath)
{
    // Inside a quoted argument ", `, $ and \ take a backslash; the value itself is a string
    // of the format, where a backslash is written twice; % introduces field codes.
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QStringLiteral("\\\\") + c;
        else if (c == QLatin1Char('\\'))
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == QLatin1Char('%'))
            quoted += QStringLiteral("%%");
        else if (c == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else
            quoted += c;
    }
    const QString argument = QLatin1Char('"') + quoted + QLatin1Char('"');
    // GLib looks the program up before it turns %% back into %, so a path with a percent sign
    // is handed to env, which GLib does find.
    return programPath.contains(QLatin1Char('%')) ? QStringLiteral("env ") + argument : argument;
}

QString AutostartEntry::desktopEntryText(const QString &programPath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Lumivane\n"
                          "Comment=Screen translator\n"
                          "Exec=%1\n"
                          "Icon=com.qorvel.lumivane\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execCommand(programPath));
}

AutostartEntry::Result AutostartEntry::enable(const QString &programPath)
{
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {false,
                QStringLiteral("cannot create the folder %1").arg(QFileInfo(path).absolutePath())};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    file.write(desktopEntryText(programPath).toUtf8());
    if (!file.commit())
        return {false, file.errorString()};
    return {};
}

AutostartEntry::Result AutostartEntry::disable()
{
    QFile file(filePath());
    if (!file.exists() || file.remove())
        return {};
    return {false, file.errorString()};
}
