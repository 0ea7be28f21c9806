#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

// An HTTP/1.1 server on 127.0.0.1 (a free port) that plays a remote service for tests: it
// records every request and answers each from a script. Runs on the thread's event loop, so the
// test waits with QTRY_* or QTest::qWaitFor while the client talks to it.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        int index = 0;
        QByteArray method;
        QString path;
        QString query; // as sent, still percent-encoded
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        double arrivedMs = 0; // since the server started
        double endedMs = -1; // answered or dropped by the client; -1 while open
        bool abortedByClient = false;

        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
        bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
        // The raw (still encoded) value of one query key; empty when absent.
        QString rawQueryValue(const QString &key) const;
        QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers; // further response headers
        int delayMs = 0;
        bool hang = false; // never answer; the client has to give up
        // Send the status, the headers and only this many bytes of the body, then fall silent
        // (-1: the whole body).
        int bodyBytesSent = -1;
        // Announce a body without end and keep sending chunkOfEndlessBody, every
        // endlessIntervalMs (0: as fast as the client takes it), until the client gives up.
        QByteArray chunkOfEndlessBody;
        int endlessIntervalMs = 0;

        static Response json(const QJsonDocument &document, int status = 200);
        static Response text(const QByteArray &body, int status = 200);
        static Response hanging();
        // A 200 reply whose body stops half-way.
        static Response stallingMidBody();
        // A 200 reply that streams megabytes for as long as the client reads.
        static Response endless();
        // A 200 reply that sends one byte now and then, never falling silent, never ending.
        static Response trickling(int intervalMs);
    };
    using Script = std::function<Response(const Request &)>;

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // "http://127.0.0.1:PORT", the base URL to hand the program.
    QString baseUrl() const;
    void setScript(Script script) { m_script = std::move(script); }
    void answerAll(const Response &response);

    const QList<Request> &requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    int inFlight() const { return m_inFlight; }
    int maxInFlight() const { return m_maxInFlight; }
    // The requests grouped in waves: a request opens a new wave when it arrives after every
    // earlier one has ended.
    QList<QList<Request>> waves() const;
    // Forgets the recorded requests and the in-flight peak.
    void clearRecords();

private:
    struct Connection;
    void readFrom(QTcpSocket *socket);
    void finishRequest(int index, bool aborted);

    QTcpServer *m_server = nullptr;
    QElapsedTimer m_clock;
    Script m_script;
    QList<Request> m_requests;
    QHash<QTcpSocket *, Connection *> m_connections;
    int m_inFlight = 0;
    int m_maxInFlight = 0;
};
