#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {
const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray shownReply = QByteArrayLiteral("shown\n");
// How long a later launch keeps trying: the running copy may still be starting or quitting.
constexpr int handOverTimeoutMs = 5000;
constexpr int retryIntervalMs = 100;

QString displayName()
{
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("none");
    // ":0" and ":0.0" are one display: the screen number is not part of it.
    static const QRegularExpression screen(QStringLiteral("(:\\d+)\\.\\d+$"));
    display.replace(screen, QStringLiteral("\\1"));
    // "host:10" stays readable; anything that could leave the folder does not.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9:._-]"));
    return display.replace(unsafe, QStringLiteral("_"));
}

bool askToShow(const QString &socketPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QDeadlineTimer deadline(timeoutMs);
    while (!socket.canReadLine() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    return socket.readLine() == shownReply;
}
} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::basePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/com.qorvel.lumivane-") + displayName();
}

SingleInstance::Claim SingleInstance::claim()
{
    const QString base = basePath();
    m_lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // The lock lasts as long as the copy runs: only a dead owner makes it stale, never its age.
    m_lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(handOverTimeoutMs);
    do {
        if (m_lock->tryLock(0)) {
            listen();
            return Claim::running;
        }
        if (askToShow(base + QStringLiteral(".socket"), retryIntervalMs * 5))
            return Claim::handedOver;
        QThread::msleep(retryIntervalMs);
    } while (!deadline.hasExpired());
    return Claim::unanswered;
}

void SingleInstance::listen()
{
    const QString path = basePath() + QStringLiteral(".socket");
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this copy is the only one: a socket file still there was left by a
    // copy that ended without removing it.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        // The copy still runs; later launches will say it did not answer.
        std::printf("Could not listen for later launches at %s: %s\n", qPrintable(path),
                    qPrintable(m_server->errorString()));
        std::fflush(stdout);
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that sends nothing useful is not kept waiting for.
        QTimer::singleShot(handOverTimeoutMs, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > showRequest.size())
                    socket->abort();
                return;
            }
            if (socket->readLine() == showRequest) {
                emit showRequested();
                socket->write(shownReply);
            }
            socket->disconnectFromServer();
        });
    }
}
