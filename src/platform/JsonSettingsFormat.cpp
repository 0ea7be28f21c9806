/*
 * Lets QSettings keep its values in a JSON file, with one member of the top-level object for each
 * key. format() registers read() and write() with QSettings; setAsideIfDamaged() runs the same
 * read() on a file beforehand, so both agree on what is readable.
 */
#include "platform/JsonSettingsFormat.h"

#include "platform/DamagedFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace JsonSettingsFormat {

QSettings::Format format()
{
    // Static, so that repeated calls return one format instead of registering another each time.
    static const QSettings::Format registered = QSettings::registerFormat(
        QStringLiteral("json"), &JsonSettingsFormat::read, &JsonSettingsFormat::write);
    return registered;
}

bool read(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray data = device.readAll();
    // An empty or blank file counts as empty settings, not as damage.
    if (data.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Valid JSON with an array at the top is refused too. The map is still untouched at this
    // point.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toVariant());
    return true;
}

bool write(QIODevice &device, const QSettings::SettingsMap &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return device.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0;
}

bool setAsideIfDamaged(const QString &filePath)
{
    QFile file(filePath);
    // A file that is absent or cannot be opened is not judged damaged.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    // Only the verdict of read() matters here; the values are dropped.
    QSettings::SettingsMap map;
    const bool readable = read(file, map);
    file.close();
    if (readable)
        return false;
    const QString aside = DamagedFile::setAside(filePath);
    const bool moved = !aside.isEmpty();
    std::printf("Settings file %s could not be read; %s and started with empty settings.\n",
                qPrintable(filePath),
                moved ? qPrintable(QStringLiteral("kept it as ") + aside)
                      : "could not move it aside");
    std::fflush(stdout);
    // False can mean an intact file, one that could not be opened or a failed move.
    return moved;
}

} // namespace JsonSettingsFormat
