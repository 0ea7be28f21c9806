#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One running copy per user and display. The first copy holds a lock file in the user's runtime
// folder and listens on a local socket beside it; a later launch finds the lock taken and asks
// the running copy, over the socket, to show its panel. A lock left by a copy that crashed is
// taken over, as is the socket file it left.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        // This copy holds the lock and answers later launches.
        running,
        // Another copy runs and has shown its panel.
        handedOver,
        // Another copy holds the lock but did not answer in time.
        unanswered,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    Claim claim();

    // "<runtime folder>/com.qorvel.lumivane-<display>", the lock's and the socket's path
    // without their suffixes.
    static QString basePath();

signals:
    // A later launch asked this copy to show its panel.
    void showRequested();

private:
    void listen();
    void answer();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
