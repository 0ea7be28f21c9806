#include "settings/SettingsFileWatcher.h"

#include <QFileInfo>

SettingsFileWatcher::SettingsFileWatcher(const QString &filePath, std::function<void()> changed,
                                         QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_changed(std::move(changed))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watchFile();
        m_changed();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsFileWatcher::noticeChange);
    // Other files of the folder change too; a change that leaves this file as it was costs one
    // look at its size and time.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &SettingsFileWatcher::noticeChange);
    m_watcher.addPath(QFileInfo(filePath).absolutePath());
    watchFile();
}

void SettingsFileWatcher::noticeChange()
{
    // A file replaced by a rename is no longer the one watched.
    watchFile();
    m_settle.start();
}

void SettingsFileWatcher::watchFile()
{
    if (!m_watcher.files().contains(m_filePath) && QFileInfo::exists(m_filePath))
        m_watcher.addPath(m_filePath);
}
