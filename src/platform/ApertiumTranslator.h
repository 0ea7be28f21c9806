#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class ApertiumPipeline;

// Offline translation with the Apertium language pairs installed on this machine. Each
// direction in use keeps one pipeline running, so only its first call pays for starting the
// tools. Main thread only.
class ApertiumTranslator : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        // False when no installed pair translates the source language into the target.
        bool pairInstalled = true;
        // One entry per text, in order; none for a text that was not translated.
        QList<std::optional<QString>> translations;
    };
    using Completion = std::function<void(Reply reply)>;

    // How long one call may take, the tools' start included, before it counts as failed.
    static constexpr std::chrono::milliseconds standardTimeLimit {10000};

    static ApertiumTranslator &shared();
    explicit ApertiumTranslator(std::chrono::milliseconds timeLimit = standardTimeLimit,
                                QObject *parent = nullptr);

    // Whether the Apertium tools are installed at all.
    static bool isInstalled();

    // Translates texts from one language code to another ("es" → "en-US"). The completion runs
    // once, later, on the main thread, within the time limit. Texts whose source and target are
    // the same language come back as they are.
    void translate(const QString &source, const QString &target, const QStringList &texts,
                   Completion completion);

private:
    void withDirection(const QString &source, const QString &target,
                       std::function<void(std::optional<QString> direction)> then);
    ApertiumPipeline *pipelineFor(const QString &direction);

    std::chrono::milliseconds m_timeLimit;
    QHash<QString, ApertiumPipeline *> m_pipelines;
};
