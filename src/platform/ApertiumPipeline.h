#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

class QTimer;

// One translation direction's tools kept running between calls: starting them costs far more
// than a panel's worth of lines. The tools run in null-flush mode, so each text, ended by a NUL,
// comes back as one answer ended by a NUL, in order. A pipeline that dies (any one of its tools,
// busy or idle, noticed as it ends), or that does not answer a call within its time limit, is
// ended; its pending calls fail and the next call starts a fresh one.
class ApertiumPipeline : public QObject
{
    Q_OBJECT
public:
    // One entry per text, in order; none for a text that was not translated. Runs on the
    // pipeline's thread, never before translate() returns.
    using Completion = std::function<void(QList<std::optional<QString>> translations)>;

    // command: the program and its arguments; reads stream-format texts, each ended by a NUL.
    ApertiumPipeline(QStringList command, std::chrono::milliseconds timeLimit,
                     QObject *parent = nullptr);
    ~ApertiumPipeline() override;

    void translate(const QStringList &texts, Completion completion);

    // The command that runs an installed direction's tools in null-flush mode, with unknown
    // words left unmarked.
    static QStringList commandFor(const QString &modeFile);

private:
    struct Call
    {
        QList<std::optional<QString>> translations;
        QList<qsizetype> sent; // indexes of the texts written to the pipeline
        qsizetype answered = 0;
        QTimer *deadline = nullptr;
        Completion completion;
    };

    void ensureRunning();
    void readAnswers();
    void finish(Call call);
    void failAll();
    void stopProcess();

    QStringList m_command;
    std::chrono::milliseconds m_timeLimit;
    QProcess *m_process = nullptr;
    QByteArray m_pending;
    std::deque<Call> m_calls;
};
