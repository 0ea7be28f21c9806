#include "platform/ApertiumTranslator.h"

#include "platform/ApertiumPairs.h"
#include "platform/ApertiumPipeline.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {
const QString apertiumProgram = QStringLiteral("apertium");

QString modeFile(const QString &direction)
{
    return ApertiumPairs::modesFolder() + QLatin1Char('/') + direction + QStringLiteral(".mode");
}
} // namespace

ApertiumTranslator &ApertiumTranslator::shared()
{
    static ApertiumTranslator *instance
        = new ApertiumTranslator(standardTimeLimit, QCoreApplication::instance());
    return *instance;
}

ApertiumTranslator::ApertiumTranslator(std::chrono::milliseconds timeLimit, QObject *parent)
    : QObject(parent)
    , m_timeLimit(timeLimit)
{ }

bool ApertiumTranslator::isInstalled()
{
    return !QStandardPaths::findExecutable(apertiumProgram).isEmpty();
}

void ApertiumTranslator::translate(const QString &source, const QString &target,
                                   const QStringList &texts, Completion completion)
{
    if (ApertiumPairs::languageOf(source) == ApertiumPairs::languageOf(target)) {
        Reply reply;
        for (const QString &text : texts)
            reply.translations.append(text);
        QTimer::singleShot(0, this, [completion, reply] { completion(reply); });
        return;
    }
    withDirection(source, target, [this, texts, completion](std::optional<QString> direction) {
        if (!direction) {
            Reply reply;
            reply.pairInstalled = false;
            reply.translations.resize(texts.size());
            completion(reply);
            return;
        }
        pipelineFor(*direction)
            ->translate(texts, [completion](QList<std::optional<QString>> translations) {
                completion({true, std::move(translations)});
            });
    });
}

void ApertiumTranslator::withDirection(const QString &source, const QString &target,
                                       std::function<void(std::optional<QString>)> then)
{
    if (m_installed) {
        if (auto direction = ApertiumPairs::directionFor(*m_installed, source, target)) {
            QTimer::singleShot(0, this, [then, direction] { then(direction); });
            return;
        }
    }
    // Not known yet, or not among the pairs listed before: a pair may have been installed since.
    listInstalled([this, source, target, then] {
        then(ApertiumPairs::directionFor(m_installed.value_or(QStringList()), source, target));
    });
}

void ApertiumTranslator::listInstalled(std::function<void()> then)
{
    auto *process = new QProcess(this);
    process->setStandardErrorFile(QProcess::nullDevice());
    auto *deadline = new QTimer(process);
    deadline->setSingleShot(true);
    auto done = std::make_shared<bool>(false);
    const auto finish = [this, process, then, done](bool listed) {
        if (std::exchange(*done, true))
            return;
        if (listed) {
            QStringList directions;
            for (const QByteArray &line : process->readAllStandardOutput().split('\n')) {
                if (!line.trimmed().isEmpty())
                    directions.append(QString::fromUtf8(line.trimmed()));
            }
            m_installed = directions;
        }
        process->disconnect(this);
        process->kill();
        process->deleteLater();
        then();
    };
    connect(process, &QProcess::finished, this,
            [finish](int exitCode, QProcess::ExitStatus status) {
                finish(status == QProcess::NormalExit && exitCode == 0);
            });
    connect(
        process, &QProcess::errorOccurred, this,
        [finish](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                finish(false);
        },
        Qt::QueuedConnection);
    connect(deadline, &QTimer::timeout, this, [finish] { finish(false); });
    deadline->start(m_timeLimit);
    process->start(apertiumProgram, {QStringLiteral("-l")});
}

ApertiumPipeline *ApertiumTranslator::pipelineFor(const QString &direction)
{
    ApertiumPipeline *&pipeline = m_pipelines[direction];
    if (!pipeline)
        pipeline = new ApertiumPipeline(ApertiumPipeline::commandFor(modeFile(direction)),
                                        m_timeLimit, this);
    return pipeline;
}
