#include "platform/ApertiumPipeline.h"

#include "platform/ApertiumStreamFormat.h"

#include <QTimer>

#include <csignal>
#include <unistd.h>

ApertiumPipeline::ApertiumPipeline(QStringList command, std::chrono::milliseconds timeLimit,
                                   QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
    , m_timeLimit(timeLimit)
{ }

ApertiumPipeline::~ApertiumPipeline()
{
    stopProcess();
}

QStringList ApertiumPipeline::commandFor(const QString &modeFile)
{
    // The mode file is the direction's shell pipeline; the tools' own helper rewrites it for
    // null-flush mode. "$1" "-n" leaves unknown words unmarked, "$2" is the tagger's option.
    // A tool that dies leaves the others waiting on their pipes, and the shell with them: the
    // shell runs the tools as its own background children, the first keeping this program's
    // input as its input, and the first tool to end ends the whole group, so the death shows
    // as the shell's end.
    return {QStringLiteral("bash"), QStringLiteral("-c"),
            QStringLiteral("set -- -n ''; mode=$(apertium-wblank-mode -z \"$0\") || exit; "
                           "trap 'kill -9 0' CHLD; eval \"0<&0 $mode &\"; wait"),
            modeFile};
}

void ApertiumPipeline::translate(const QStringList &texts, Completion completion)
{
    Call call;
    call.completion = std::move(completion);
    QByteArray written;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts.at(i).trimmed().isEmpty()) {
            call.translations.append(texts.at(i));
            continue;
        }
        call.translations.append(std::nullopt);
        call.sent.append(i);
        written += ApertiumStreamFormat::encode(texts.at(i)) + '\0';
    }
    if (call.sent.isEmpty()) {
        QTimer::singleShot(
            0, this,
            [completion = std::move(call.completion), translations = std::move(call.translations)] {
                completion(translations);
            });
        return;
    }
    call.deadline = new QTimer(this);
    call.deadline->setSingleShot(true);
    connect(call.deadline, &QTimer::timeout, this, [this] {
        // The oldest call ran out of time: the tools are stuck, so nothing queued behind it
        // would come back either.
        stopProcess();
        failAll();
    });
    call.deadline->start(m_timeLimit);
    m_calls.push_back(std::move(call));
    ensureRunning();
    if (m_process->state() != QProcess::NotRunning)
        m_process->write(written);
}

void ApertiumPipeline::ensureRunning()
{
    if (m_process)
        return;
    auto *process = new QProcess(this);
    process->setProgram(m_command.value(0));
    process->setArguments(m_command.mid(1));
    process->setStandardErrorFile(QProcess::nullDevice());
    // Its own process group, so that ending it ends every tool of the pipeline.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(process, &QProcess::readyReadStandardOutput, this, &ApertiumPipeline::readAnswers);
    const auto ended = [this, process] {
        if (process != m_process)
            return; // a late word from a pipeline already ended
        stopProcess();
        failAll();
    };
    connect(process, &QProcess::finished, this, ended);
    // Queued: a program that cannot be found fails inside start(), and no call may complete
    // before translate() returns.
    connect(
        process, &QProcess::errorOccurred, this,
        [ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                ended();
        },
        Qt::QueuedConnection);
    m_process = process;
    m_pending.clear();
    process->start(); // what is written meanwhile waits in the process's buffer
}

void ApertiumPipeline::readAnswers()
{
    if (!m_process)
        return;
    m_pending += m_process->readAllStandardOutput();
    qsizetype end;
    while (!m_calls.empty() && (end = m_pending.indexOf('\0')) >= 0) {
        Call &call = m_calls.front();
        const QString answer = ApertiumStreamFormat::decode(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (!answer.trimmed().isEmpty())
            call.translations[call.sent.at(call.answered)] = answer;
        if (++call.answered == call.sent.size()) {
            Call done = std::move(call);
            m_calls.pop_front();
            finish(std::move(done));
        }
    }
}

void ApertiumPipeline::finish(Call call)
{
    delete call.deadline;
    call.completion(call.translations);
}

void ApertiumPipeline::failAll()
{
    // Texts answered before the failure keep their translations. A completion may already
    // start the next call, on a fresh pipeline: only the calls pending now fail.
    std::deque<Call> failed = std::exchange(m_calls, {});
    for (Call &call : failed)
        finish(std::move(call));
}

void ApertiumPipeline::stopProcess()
{
    QProcess *process = std::exchange(m_process, nullptr);
    if (!process)
        return;
    process->disconnect(this);
    // A process not yet started has no id: kill(0) would end this program's own group.
    if (const pid_t id = pid_t(process->processId()); id > 0) {
        ::kill(-id, SIGKILL);
        process->waitForFinished(1000);
    }
    process->deleteLater();
}
