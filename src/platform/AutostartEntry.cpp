#include "platform/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString AutostartEntry::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/com.qorvel.lumivane.desktop");
}

bool AutostartEntry::isEnabled()
{
    return QFileInfo(filePath()).isFile();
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
