#include "app/LocalDataMigration.h"

#include "engines/RemoteConsent.h"
#include "history/HistoryFileFormat.h"
#include "history/HistoryManager.h"
#include "settings/JsonSettingsFormat.h"
#include "settings/PrivateFile.h"
#include "settings/RegularFile.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

namespace LocalDataMigration {

namespace {
const QStringList historyFolderNames = {QStringLiteral("Lumivane"), QStringLiteral("Clarivoxen")};
const QString historyFileName = QStringLiteral("history.json");

QString standardized(const QString &path)
{
    // Works on the text of the path: "/home/a/x/../data/" and "/home/a/data" become equal, but
    // symbolic links are not resolved, so a folder reached through a link counts as another one.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList identifiers(const QString &bundleIdentifier)
{
    // The current identifier comes first, so its files win over those of a former one.
    return QStringList {bundleIdentifier} + legacyBundleIdentifiers;
}

void reportSkipped(const QString &candidate, const QString &error)
{
    std::printf("Local data migration skipped history source %s: %s\n", qPrintable(candidate),
                qPrintable(error));
    std::fflush(stdout);
}

// Only a whole, readable history is carried over: a damaged one would be set aside at the first
// load and then copied again at every launch. Like the store, only a plain file of a plausible
// size is read: a FIFO or a device would never end.
std::optional<QByteArray> readHistory(const QString &path, QString *error)
{
    RegularFile::Read read = RegularFile::read(path, HistoryManager::maxFileBytes);
    if (read.status != RegularFile::Read::Status::read) {
        *error = read.error;
        return std::nullopt;
    }
    if (!HistoryFileFormat::decode(read.data, error))
        return std::nullopt;
    return std::move(read.data);
}

// Written to a temporary file and renamed, so an interrupted copy never leaves a partial
// history that would stop the next launch from migrating. The history is private: 0600.
bool writeAtomically(const QString &destination, const QByteArray &data, QString *error)
{
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    PrivateFile::restrict(out);
    if (out.write(data) != data.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool makePrivateFolder(const QString &path, QString *error)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path)) {
        *error = QStringLiteral("Could not create the folder %1").arg(path);
        return false;
    }
    PrivateFile::restrictFolder(path);
    return true;
}

} // namespace

QStringList migratedDefaultsKeys()
{
    using namespace SettingsKeys;
    QStringList keys = {appLanguage,        translationEngine,
                        targetLanguageCode, targetLanguageFollowsInterface,
                        triggerMode,        translationClickGesture,
                        neonBorderColor,    glassOpacity,
                        fontSize,           isFontSizeAuto,
                        autoCopy,           autoHide,
                        showInDock,         hotkeyString,
                        hotkeyCode,         hotkeyModifiers,
                        microsoftApiRegion, openAIModel,
                        anthropicModel,     compatibleBaseURL,
                        compatibleModel};
    // Adds one consent key for each engine numbered 1 to 7, which makes 21 + 7 = 28 keys. The
    // bounds are fixed numbers, so an engine numbered 8 would need the upper one raised for its
    // consent to be carried over.
    for (int engine = 1; engine <= 7; ++engine)
        keys.append(remoteConsentKey(static_cast<TranslationEngine>(engine)));
    return keys;
}

void migrateHistoryIfNeeded(const QString &bundleIdentifier, const QString &homeFolder)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return;
    const QString destination = HistoryManager::defaultFileURL().toLocalFile();
    // Anything there counts, a link to nothing too: the copy would be written through it.
    if (RegularFile::kindOf(destination) != RegularFile::Kind::missing)
        return;
    const QString standardizedBase = standardized(base);
    for (const QString &source : historySourceDirectories(bundleIdentifier, homeFolder)) {
        if (standardized(source) == standardizedBase)
            continue;
        for (const QString &name : historyFolderNames) {
            const QString candidate
                = source + QLatin1Char('/') + name + QLatin1Char('/') + historyFileName;
            // A FIFO, a device, a folder or a link to one of them is no history: it is skipped
            // with the line of any other candidate that cannot be copied.
            const RegularFile::Kind kind = RegularFile::kindOf(candidate);
            if (kind == RegularFile::Kind::missing
                || (kind == RegularFile::Kind::regular && !QFileInfo(candidate).isReadable()))
                continue;
            QString error;
            const std::optional<QByteArray> history = readHistory(candidate, &error);
            if (history && makePrivateFolder(QFileInfo(destination).absolutePath(), &error)
                && writeAtomically(destination, *history, &error)) {
                return;
            }
            reportSkipped(candidate, error);
        }
    }
}

QStringList historySourceDirectories(const QString &bundleIdentifier, const QString &homeFolder)
{
    QStringList folders;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!userData.isEmpty())
        folders.append(userData);
    folders.append(homeFolder + QStringLiteral("/.local/share"));
    for (const QString &identifier : identifiers(bundleIdentifier))
        folders.append(homeFolder + QStringLiteral("/.var/app/") + identifier
                       + QStringLiteral("/data"));
    // When the data folder is the default one, the first two entries are the same and collapse.
    // For home /home/a and identifier X that leaves /home/a/.local/share, /home/a/.var/app/X/data
    // and the same sandbox folder of the legacy identifier.
    return uniqueByStandardizedPath(folders);
}

QStringList uniqueByStandardizedPath(const QStringList &paths)
{
    QStringList unique;
    QSet<QString> seen;
    for (const QString &path : paths) {
        const QString key = standardized(path);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // The cleaned form is only the key for comparison; the caller gets the path as it was
        // spelled.
        unique.append(path);
    }
    return unique;
}

void migratePreferencesIfNeeded(UserDefaults &defaults, const QString &bundleIdentifier,
                                const QString &homeFolder)
{
    const QStringList keys = migratedDefaultsKeys();
    for (const QString &path : preferenceFileCandidates(bundleIdentifier, homeFolder)) {
        const std::optional<QSettings::SettingsMap> values = JsonSettingsFormat::readFile(path);
        if (!values)
            continue;
        for (const QString &key : keys) {
            if (defaults.contains(key))
                continue;
            const QVariant value = values->value(key);
            // A JSON null is no value to store.
            if (value.isValid() && value.typeId() != QMetaType::Nullptr)
                defaults.set(key, value);
        }
    }
}

QStringList preferenceFileCandidates(const QString &bundleIdentifier, const QString &homeFolder)
{
    QStringList files;
    // Each identifier adds two files, so the current and the one legacy identifier give four, with
    // both files of the current one in front.
    for (const QString &identifier : identifiers(bundleIdentifier))
        files += preferenceFileURLs(identifier, homeFolder);
    return files;
}

QStringList preferenceFileURLs(const QString &identifier, const QString &homeFolder)
{
    const QString fileName = identifier + QStringLiteral(".json");
    return {homeFolder + QStringLiteral("/.config/") + fileName,
            homeFolder + QStringLiteral("/.var/app/") + identifier + QStringLiteral("/config/")
                + fileName};
}

} // namespace LocalDataMigration
