/*
 * Translates lists of texts by choosing an installed direction and handing the texts to a pipeline
 * kept for that direction. Requests between variants of one language skip Apertium and return the
 * texts as they are. Each outcome reaches the caller through its completion, which runs from the
 * event loop after translate() has returned.
 */
#include "platform/ApertiumTranslator.h"

#include "platform/ApertiumPairs.h"
#include "platform/ApertiumPipeline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    // The application object becomes the parent and deletes the instance with itself, so it must
    // exist before the first call.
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
    // Variants are ignored: "en-US" to "en-GB" returns the input.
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
            // One empty entry per text keeps the reply aligned with the request.
            reply.translations.resize(texts.size());
            completion(reply);
            return;
        }
        pipelineFor(*direction)
            ->translate(texts, [completion](QList<std::optional<QString>> translations) {
                // The pair counts as installed even when the pipeline failed and entries are
                // empty.
                completion({true, std::move(translations)});
            });
    });
}

void ApertiumTranslator::withDirection(const QString &source, const QString &target,
                                       std::function<void(std::optional<QString>)> then)
{
    // The folder is searched at once; only the answer is deferred.
    const std::optional<QString> direction
        = ApertiumPairs::directionFor(ApertiumPairs::installedDirections(), source, target);
    QTimer::singleShot(0, this, [then, direction] { then(direction); });
}

ApertiumPipeline *ApertiumTranslator::pipelineFor(const QString &direction)
{
    // A reference into the map, so the assignment below stores the new pipeline for later calls.
    ApertiumPipeline *&pipeline = m_pipelines[direction];
    if (!pipeline)
        pipeline = new ApertiumPipeline(ApertiumPipeline::commandFor(modeFile(direction)),
                                        m_timeLimit, this);
    return pipeline;
}
