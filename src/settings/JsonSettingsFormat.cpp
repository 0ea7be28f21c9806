#include "settings/JsonSettingsFormat.h"

#include "settings/DamagedFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

namespace JsonSettingsFormat {

namespace {
void setAside(const QString &filePath)
{
    const QString aside = DamagedFile::setAside(filePath);
    std::printf("Settings file %s could not be read; %s and started with empty settings.\n",
                qPrintable(filePath),
                aside.isEmpty() ? "could not move it aside"
                                : qPrintable(QStringLiteral("kept it as ") + aside));
    std::fflush(stdout);
}

// QSettings reads the file at creation and again whenever it changed on disk, and after a
// failed read its next write would replace the file with only the keys changed since: a file
// it cannot read is kept aside first, and the store goes on empty.
bool readOrSetAside(QIODevice &device, QSettings::SettingsMap &map)
{
    if (read(device, map))
        return true;
    map.clear();
    if (auto *file = qobject_cast<QFile *>(&device))
        setAside(file->fileName());
    return true;
}
} // namespace

QSettings::Format format()
{
    static const QSettings::Format registered = QSettings::registerFormat(
        QStringLiteral("json"), &readOrSetAside, &JsonSettingsFormat::write);
    return registered;
}

bool read(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray data = device.readAll();
    if (data.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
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

} // namespace JsonSettingsFormat
