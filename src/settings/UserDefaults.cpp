#include "settings/UserDefaults.h"

#include "settings/JsonSettingsFormat.h"
#include "settings/PrivateFile.h"
#include "settings/RegularFile.h"
#include "settings/SettingsChanges.h"
#include "settings/SettingsFileWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {
// QSettings also writes a change of its own a moment after it, opening the file before it
// looks at it; that write waits for the same check as the store's own.
class FileCheckGate : public QObject
{
public:
    explicit FileCheckGate(std::function<bool()> fileUsable)
        : m_fileUsable(std::move(fileUsable))
    { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::UpdateRequest && !m_fileUsable();
    }

private:
    std::function<bool()> m_fileUsable;
};
} // namespace

UserDefaults::UserDefaults(const QString &filePath)
    : m_filePath(filePath)
    , m_changes(std::make_unique<SettingsChanges>())
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    m_settings = std::make_unique<QSettings>(JsonSettingsFormat::storePath(filePath),
                                             JsonSettingsFormat::format());
    m_gate = std::make_unique<FileCheckGate>([this] { return fileIsUsable(); });
    m_settings->installEventFilter(m_gate.get());
    // Another program's change is read before the next use, as the store reads a change of
    // its own; a file damaged by it is kept aside like one found at launch.
    if (QCoreApplication::instance()) {
        m_quietRecheck = std::make_unique<QTimer>();
        m_quietRecheck->setSingleShot(true);
        m_quietRecheck->setInterval(unreadableQuietMs);
        QObject::connect(m_quietRecheck.get(), &QTimer::timeout, [this] { sync(); });
        m_watcher = std::make_unique<SettingsFileWatcher>(filePath, [this] { readChange(); });
    }
}

UserDefaults::~UserDefaults()
{
    // Its end would write pending changes, opening whatever is at the file's place now.
    if (!m_settings->fileName().isEmpty() && !fileIsUsable())
        (void)m_settings.release();
}

UserDefaults &UserDefaults::standard()
{
    // Built once on first use and never deleted, so it can still be read while static objects are
    // destroyed. The application object has to exist by the first call, or there is neither a sync
    // at quit nor a watcher.
    static UserDefaults *instance = [] {
        auto *defaults = new UserDefaults(standardFilePath());
        if (auto *app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                             [defaults] { defaults->sync(); });
        }
        return defaults;
    }();
    return *instance;
}

QString UserDefaults::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/com.qorvel.lumivane.json");
}

QVariant UserDefaults::object(const QString &key) const
{
    // A JSON null, which a hand-edited file may hold, stores nothing.
    const QVariant stored = m_settings->value(key);
    // A stored value of an unsuitable type still hides the default: with "abc" stored and 5
    // registered, integer() gives 0.
    if (stored.isValid() && stored.typeId() != QMetaType::Nullptr)
        return stored;
    return m_registered.value(key);
}

// A registered default alone makes this true, while storedKeys() lists only what the QSettings
// object holds.
bool UserDefaults::contains(const QString &key) const
{
    return object(key).isValid();
}

QString UserDefaults::string(const QString &key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toString();
    default:
        return {};
    }
}

namespace {
// A stored number of any size becomes the nearest integer the store can give, never undefined.
qint64 saturatedInteger(double value)
{
    // NaN fails both range tests below and would reach the cast, so it is caught first; infinity
    // gives 0 as well.
    if (!std::isfinite(value))
        return 0;
    // The bounds lie just inside the qint64 range of about 9.223e18, since casting a double
    // outside it is undefined. The cast drops the fraction: 3.9 gives 3 and -3.9 gives -3.
    if (value >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}
} // namespace

qint64 UserDefaults::integer(const QString &key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Double:
        return saturatedInteger(value.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong();
    case QMetaType::QString:
        // " 12.7 " gives 12, and text that is no number gives 0.
        return saturatedInteger(value.toString().trimmed().toDouble());
    default:
        return 0;
    }
}

double UserDefaults::doubleValue(const QString &key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().trimmed().toDouble();
    default:
        return 0.0;
    }
}

bool UserDefaults::boolean(const QString &key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("yes")
            || text.toDouble() != 0.0;
    }
    default:
        return false;
    }
}

void UserDefaults::set(const QString &key, const QVariant &value)
{
    // The write reads another program's changes too; they are told with ours.
    const QVariantMap before = storedValues();
    m_settings->setValue(key, value);
    write();
    tellChangesSince(before);
}

void UserDefaults::remove(const QString &key)
{
    const QVariantMap before = storedValues();
    m_settings->remove(key);
    write();
    tellChangesSince(before);
}

void UserDefaults::write()
{
    if (!fileIsUsable())
        return;
    // The store replaces the file, which keeps the permissions it had: a new file is made
    // private before the first write, an existing one narrowed before every write.
    QFile file(m_filePath);
    if (RegularFile::kindOf(m_filePath) != RegularFile::Kind::missing)
        PrivateFile::restrict(m_filePath);
    else if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner))
        file.close();
    m_settings->sync();
}

bool UserDefaults::fileIsUsable()
{
    // A store that found no plain file at launch keeps its settings in memory and said so then.
    if (m_settings->fileName().isEmpty())
        return false;
    if (RegularFile::kindOf(m_filePath) != RegularFile::Kind::other) {
        m_refusalSaid = false;
        return true;
    }
    // Said once while it lasts: every change would say it again.
    if (!std::exchange(m_refusalSaid, true))
        JsonSettingsFormat::sayLeftAlone(m_filePath, "the settings are not saved");
    return false;
}

void UserDefaults::readChange()
{
    // Another program may write the file in parts: what does not read as settings now is read
    // again once the file has been quiet for a while, and only what is still unreadable then
    // is kept aside as damaged.
    if (RegularFile::kindOf(m_filePath) == RegularFile::Kind::regular
        && !JsonSettingsFormat::readFile(m_filePath)) {
        m_quietRecheck->start();
        return;
    }
    m_quietRecheck->stop();
    sync();
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    // A later registration replaces the default of the same key and leaves the others.
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        m_registered.insert(it.key(), it.value());
}

QStringList UserDefaults::storedKeys() const
{
    return m_settings->allKeys();
}

void UserDefaults::sync()
{
    const QVariantMap before = storedValues();
    // Checked before QSettings opens the path: opening a FIFO would wait for a writer forever.
    if (fileIsUsable())
        m_settings->sync();
    tellChangesSince(before);
}

QVariantMap UserDefaults::storedValues() const
{
    QVariantMap values;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys)
        values.insert(key, m_settings->value(key));
    return values;
}

void UserDefaults::tellChangesSince(const QVariantMap &before)
{
    const QVariantMap after = storedValues();
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changed.append(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed.append(it.key());
    }
    if (!changed.isEmpty())
        emit m_changes->keysChanged(changed);
}
