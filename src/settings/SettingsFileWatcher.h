#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Tells when another program changed a file: its own write, an editor that replaces it, or
// one that deletes it and writes a new one. The folder is watched too, so a file that is
// replaced or created anew is watched again. A burst of changes is told once, after it ends,
// so a file still being written is not read half-way.
class SettingsFileWatcher : public QObject
{
    Q_OBJECT
public:
    SettingsFileWatcher(const QString &filePath, std::function<void()> changed,
                        QObject *parent = nullptr);

    static constexpr int settleMs = 150;

private:
    void noticeChange();
    void watchFile();

    QString m_filePath;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
