#pragma once

#include <QString>
#include <QStringList>

class UserDefaults;

// Carries the history file and the settings of a former installation (another name, another
// identifier, or a Flatpak sandbox) over to this one at every launch. Only what this
// installation does not have yet is copied, so after the first launch nothing happens.
//
// The places on this desktop: the data folder ($XDG_DATA_HOME, ~/.local/share by default) and a
// Flatpak's ~/.var/app/ID/data hold "Lumivane/history.json"; the settings of an identifier are
// ~/.config/ID.json and ~/.var/app/ID/config/ID.json.
namespace LocalDataMigration {

inline const QStringList legacyBundleIdentifiers = {QStringLiteral("com.qorvel.Clarivoxen")};
// The settings keys carried over, in the order they are looked up. API keys are not among them:
// they move into the keyring at their first read.
QStringList migratedDefaultsKeys();

// Copies the first history file found in the former places when this installation has none.
void migrateHistoryIfNeeded(const QString &bundleIdentifier, const QString &homeFolder);
QStringList historySourceDirectories(const QString &bundleIdentifier, const QString &homeFolder);
// The list without later paths that name a folder already listed; the first of each stays.
QStringList uniqueByStandardizedPath(const QStringList &paths);

// Stores every migrated key that the store lacks, from the first candidate file that has it.
void migratePreferencesIfNeeded(UserDefaults &defaults, const QString &bundleIdentifier,
                                const QString &homeFolder);
QStringList preferenceFileCandidates(const QString &bundleIdentifier, const QString &homeFolder);
QStringList preferenceFileURLs(const QString &identifier, const QString &homeFolder);

} // namespace LocalDataMigration
