/*
 * Sends the texts of one language group through the injected session and pairs each reply entry
 * with its job by position, keeping the job's own index in the result.
 */
#include "engines/GroupTranslationView.h"

GroupTranslationView::GroupTranslationView(QList<TranslationJob> jobs, QString sourceLang,
                                           QString targetLang, Session session,
                                           GroupCompletion onComplete)
    : m_jobs(std::move(jobs))
    , m_sourceLang(std::move(sourceLang))
    , m_targetLang(std::move(targetLang))
    , m_session(std::move(session))
    , m_onComplete(std::move(onComplete))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(10, 10);
}

void GroupTranslationView::translateJobs()
{
    // With no jobs the completion runs before this returns, and the session is not called.
    if (m_jobs.isEmpty()) {
        m_onComplete({}, true);
        return;
    }
    QStringList texts;
    for (const TranslationJob &job : m_jobs)
        texts.append(job.text);
    // Jobs and completion are captured as copies, so the callback does not depend on this view
    // still existing.
    m_session(m_sourceLang, m_targetLang, texts,
              [jobs = m_jobs, onComplete = m_onComplete](ApertiumTranslator::Reply reply) {
                  QList<TranslatedJob> results;
                  for (qsizetype i = 0; i < jobs.size(); ++i) {
                      // A reply with too few entries gives an empty optional here, which is
                      // handled like a failed translation.
                      const std::optional<QString> translation = reply.translations.value(i);
                      results.append({jobs.at(i).index, translation.value_or(jobs.at(i).text),
                                      translation.has_value()});
                  }
                  onComplete(results, reply.pairInstalled);
              });
}
