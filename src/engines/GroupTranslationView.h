#pragma once

#include "engines/TranslationJob.h"
#include "platform/ApertiumTranslator.h"

#include <QList>
#include <QWidget>

#include <functional>

// Translates one language group of an on-device call. It sits in the panel as a tiny, invisible
// view that takes no clicks while its group is being translated, so a call still in progress can
// be seen (and counted) on the panel.
class GroupTranslationView : public QWidget
{
    Q_OBJECT
public:
    // Translates texts from one language code to another; the completion runs once, later, on
    // the main thread.
    using Session
        = std::function<void(const QString &source, const QString &target, const QStringList &texts,
                             ApertiumTranslator::Completion completion)>;
    // pairInstalled is false when no installed language pair serves the group's direction.
    using GroupCompletion = std::function<void(QList<TranslatedJob> results, bool pairInstalled)>;

    GroupTranslationView(QList<TranslationJob> jobs, QString sourceLang, QString targetLang,
                         Session session, GroupCompletion onComplete);

    static constexpr int hostSize = 10;

    // Runs the group once: each job's translation, or its own text when that one failed.
    void translateJobs();

    const QList<TranslationJob> &jobs() const { return m_jobs; }
    const QString &sourceLang() const { return m_sourceLang; }

private:
    QList<TranslationJob> m_jobs;
    QString m_sourceLang;
    QString m_targetLang;
    Session m_session;
    GroupCompletion m_onComplete;
};
