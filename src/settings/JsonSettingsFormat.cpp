#include "settings/JsonSettingsFormat.h"

#include "settings/DamagedFile.h"
#include "settings/RegularFile.h"

#include <QBuffer>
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
    auto *file = qobject_cast<QFile *>(&device);
    if (file && RegularFile::kindOf(file->fileName()) == RegularFile::Kind::other) {
        sayLeftAlone(file->fileName(), "the program goes on with empty settings");
        map.clear();
        return true;
    }
    if (read(device, map))
        return true;
    map.clear();
    if (file)
        setAside(file->fileName());
    return true;
}

// QSaveFile renames its new file over a link's target: a link to a device would lose the device.
bool writeRegularFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && RegularFile::kindOf(file->fileName()) == RegularFile::Kind::other) {
        sayLeftAlone(file->fileName(), "the settings are not saved");
        return false;
    }
    return write(device, map);
}
} // namespace

void sayLeftAlone(const QString &filePath, const char *outcome)
{
    std::printf("Settings file %s is not a regular file; it is left alone and %s.\n",
                qPrintable(filePath), outcome);
    std::fflush(stdout);
}

QSettings::Format format()
{
    static const QSettings::Format registered
        = QSettings::registerFormat(QStringLiteral("json"), &readOrSetAside, &writeRegularFile);
    return registered;
}

QString storePath(const QString &filePath)
{
    // Checked before QSettings opens the path: opening a FIFO would wait for a writer forever.
    if (RegularFile::kindOf(filePath) != RegularFile::Kind::other)
        return filePath;
    sayLeftAlone(filePath, "the program goes on with empty settings");
    return QString();
}

bool read(QIODevice &device, QSettings::SettingsMap &map)
{
    // One byte more than allowed tells a file at the limit from one beyond it.
    const QByteArray data = device.read(maxFileBytes + 1);
    if (data.size() > maxFileBytes)
        return false;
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

std::optional<QSettings::SettingsMap> readFile(const QString &filePath)
{
    const RegularFile::Read read = RegularFile::read(filePath, maxFileBytes);
    if (read.status != RegularFile::Read::Status::read)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(read.data);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    if (!JsonSettingsFormat::read(buffer, map))
        return std::nullopt;
    return map;
}

bool write(QIODevice &device, const QSettings::SettingsMap &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return device.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0;
}

} // namespace JsonSettingsFormat
