/*
 * Looks through the places where earlier installations kept their data and copies what is still
 * absent here. The history is taken whole: migrateHistoryIfNeeded stops at the first source that
 * decodes and can be written. Settings are merged key by key: migratePreferencesIfNeeded goes
 * through all candidate files, and earlier ones win. Both build their paths from the current
 * identifier followed by the legacy ones, so the order of those lists is the priority. Sources are
 * only read, never moved or deleted.
 */
#include "app/LocalDataMigration.h"

#include "engines/RemoteConsent.h"
#include "history/HistoryFileFormat.h"
#include "history/HistoryManager.h"
#include "settings/JsonSettingsFormat.h"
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
// The order is the priority inside one source folder: Lumivane/history.json is tried before
// Clarivoxen/history.json.
const QStringList historyFolderNames = {QStringLiteral("Lumivane"), QStringLiteral("Clarivoxen")};
const QString historyFileName = QStringLiteral("history.json");
// Far above what a settings file or a history of a thousand entries holds; anything larger is
// not one.
constexpr qint64 maxPreferenceFileBytes = 4 * 1024 * 1024;
constexpr qint64 maxHistoryFileBytes = 64 * 1024 * 1024;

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
// load and then copied again at every launch.
std::optional<QByteArray> readHistory(const QString &path, QString *error)
{
    // Checked before opening, so an oversized file is never loaded into memory. The limit itself,
    // 67108864 bytes, still passes.
    if (QFileInfo(path).size() > maxHistoryFileBytes) {
        *error = QStringLiteral("the file is larger than a history can be");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    // readAll() returns whatever it got before a failure, so only the error state tells a cut-off
    // read from a complete one.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    // Decoding serves only as a test. The original bytes are returned, so the copy is identical to
    // the source and not a re-encoded version.
    if (!HistoryFileFormat::decode(data, error))
        return std::nullopt;
    return data;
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
    // Set on the temporary file before a byte is written, so the content is at no time readable by
    // other users.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write skips commit(), and a QSaveFile destroyed without a commit discards its
    // temporary file, leaving the destination untouched.
    if (out.write(data) != data.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool makePrivateFolder(const QString &path, QString *error)
{
    // A folder that already exists keeps its permissions; only one created here is narrowed to its
    // owner. Parents that mkpath creates on the way are not changed.
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path)) {
        *error = QStringLiteral("Could not create the folder %1").arg(path);
        return false;
    }
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// Only a regular file of a plausible size is read: a FIFO or a device would never end.
bool readSettingsFile(const QString &path, QSettings::SettingsMap &map)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxPreferenceFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return JsonSettingsFormat::read(file, map);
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
    // Existence alone decides: an empty or damaged file at the destination also ends the migration
    // and is not replaced.
    if (QFileInfo::exists(destination))
        return;
    const QString standardizedBase = standardized(base);
    for (const QString &source : historySourceDirectories(bundleIdentifier, homeFolder)) {
        if (standardized(source) == standardizedBase)
            continue;
        for (const QString &name : historyFolderNames) {
            const QString candidate
                = source + QLatin1Char('/') + name + QLatin1Char('/') + historyFileName;
            const QFileInfo info(candidate);
            if (!info.isFile() || !info.isReadable())
                continue;
            QString error;
            const std::optional<QByteArray> history = readHistory(candidate, &error);
            // The order matters: the destination folder is created only once a good history is in
            // hand. Whichever step fails leaves its reason in error, and the search goes on with
            // the next candidate.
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
    // Files outside, keys inside: if the first file has a font size of 14 and the second 18, the
    // first stores 14 and the second finds the key present.
    for (const QString &path : preferenceFileCandidates(bundleIdentifier, homeFolder)) {
        QSettings::SettingsMap values;
        // A missing, oversized or malformed file is passed over without a message. The map is new
        // for each file, so nothing read from one leaks into the next.
        if (!readSettingsFile(path, values))
            continue;
        for (const QString &key : keys) {
            if (defaults.contains(key))
                continue;
            // A key the file lacks gives an invalid QVariant, which leaves the key open for a
            // later file.
            const QVariant value = values.value(key);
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
