#pragma once

#include "engines/TranslationJob.h"
#include "platform/ApertiumTranslator.h"

#include <QList>
#include <QWidget>

#include <functional>

// Translates one language group of an on-device call. While the group is being translated it
// sits in the panel as a tiny view that draws nothing and takes no clicks; the bridge removes it
// when the group is done.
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

    // Runs the group once: each job's translation, or its own text when that one failed.
    void translateJobs();

private:
    QList<TranslationJob> m_jobs;
    QString m_sourceLang;
    QString m_targetLang;
    Session m_session;
    GroupCompletion m_onComplete;
};
