#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QObject;
class QSettings;
class SettingsChanges;
class QTimer;
class SettingsFileWatcher;

// The program's settings store: one JSON file of typed values. Readers never write defaults;
// registered defaults live in memory only.
class UserDefaults
{
public:
    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();

    // The store of the running program, at $XDG_CONFIG_HOME/com.qorvel.lumivane.json.
    static UserDefaults &standard();
    static QString standardFilePath();

    // The stored value (a JSON null is none), else the registered default; invalid when
    // neither exists.
    QVariant object(const QString &key) const;
    bool contains(const QString &key) const;
    // Typed reads with the store's conversions; absent keys read as null / 0 / false.
    QString string(const QString &key) const;
    qint64 integer(const QString &key) const;
    double doubleValue(const QString &key) const;
    bool boolean(const QString &key) const;

    void set(const QString &key, const QVariant &value);
    void remove(const QString &key);
    void registerDefaults(const QVariantMap &defaults);
    QStringList storedKeys() const;
    // Reads another program's change and writes pending ones; nothing while something other
    // than a plain file is at the file's place.
    void sync();

    QString filePath() const { return m_filePath; }
    SettingsChanges &changes() const { return *m_changes; }

    // How long a changed file that does not read as settings must stay unchanged before it is
    // kept aside as damaged: another program may still be writing it.
    static constexpr int unreadableQuietMs = 1000;

private:
    QVariantMap storedValues() const;
    // Tells the listeners the keys whose stored value differs from before.
    void tellChangesSince(const QVariantMap &before);

    // Writes a change at once, with the file's permissions for the owner only.
    void write();
    // Whether the file's place holds a plain file or nothing, checked before every read and
    // write; otherwise says so, once while it lasts.
    bool fileIsUsable();
    void readChange();

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QObject> m_gate;
    bool m_refusalSaid = false;
    QVariantMap m_registered;
    std::unique_ptr<SettingsChanges> m_changes;
    std::unique_ptr<QTimer> m_quietRecheck;
    std::unique_ptr<SettingsFileWatcher> m_watcher;
};
