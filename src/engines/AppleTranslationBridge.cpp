/*
 * Translates texts on the device by splitting them into one group per detected language and
 * merging the groups' results by index. translateBatch and translateText differ only in their
 * hints and in how they treat a text of unknown language; both go through translate. From there
 * each group passes through addHiddenHost, startGroup, mergeGroupResults and finishGroup, linked
 * by queued steps on this object and one shared Call. That Call lives as long as a step or a
 * host's callback still holds it.
 */
#include "engines/AppleTranslationBridge.h"

#include "localization/LocalizedString.h"
#include "platform/ApertiumPairs.h"
#include "platform/DominantLanguage.h"

#include <QCoreApplication>

// The state one call shares between its steps, dropped after its completion. Merges and
// finish steps are queued on the main thread, one after another, so nothing here needs a lock.
struct AppleTranslationBridge::Call
{
    QPointer<QWidget> parent;
    QString target;
    QList<std::pair<QString, QList<TranslationJob>>> groups;
    QStringList results;
    qsizetype finishedGroups = 0;
    // Weak pointers, one per group: a host can be destroyed together with its parent view, and its
    // callback already holds the Call.
    QList<QPointer<GroupTranslationView>> hostSlots;
    bool anyTranslated = false;
    QStringList missingPairs;
    OnDeviceCompletion completion;
};

namespace {
const QString undetermined = QStringLiteral("und");
constexpr int missingPairsCode = -2;

// Queued even when the caller is already on the context's thread, so the step runs only after
// control returns to the event loop. Steps for one context run in the order they were queued, and
// those still waiting are dropped if the context is destroyed.
void onMainThreadLater(QObject *context, std::function<void()> step)
{
    QMetaObject::invokeMethod(context, std::move(step), Qt::QueuedConnection);
}
} // namespace

AppleTranslationBridge &AppleTranslationBridge::shared()
{
    // The application object becomes the parent, so it has to exist before the first call.
    static AppleTranslationBridge *instance = new AppleTranslationBridge(
        dominantLanguage,
        [](const QString &source, const QString &target, const QStringList &texts,
           ApertiumTranslator::Completion completion) {
            ApertiumTranslator::shared().translate(source, target, texts, std::move(completion));
        },
        [] { return ApertiumPairs::sourceLanguages(ApertiumPairs::installedDirections()); },
        QCoreApplication::instance());
    return *instance;
}

AppleTranslationBridge::AppleTranslationBridge(LanguageDetector detector,
                                               GroupTranslationView::Session session,
                                               PairSources pairSources, QObject *parent)
    : QObject(parent)
    , m_detector(std::move(detector))
    , m_session(std::move(session))
    , m_pairSources(std::move(pairSources))
{ }

QString AppleTranslationBridge::failureDescription(const QStringList &missingPairs)
{
    if (missingPairs.isEmpty())
        return localizedString(QStringLiteral("Apertium 翻譯失敗"));
    return localizedFormat(
        QStringLiteral("裝置上沒有 %@ 的 Apertium 語言對，可在設定中改選遠端翻譯引擎。"),
        {missingPairs.join(QStringLiteral(", "))});
}

QString AppleTranslationBridge::errorDomain()
{
    return QStringLiteral("AppleTranslation");
}

AppError AppleTranslationBridge::failure(const QStringList &missingPairs)
{
    return {errorDomain(), missingPairs.isEmpty() ? -1 : missingPairsCode,
            failureDescription(missingPairs)};
}

// The code alone would not do: unsendableKeyError also uses -2, under another domain.
bool AppleTranslationBridge::namesMissingPairs(const AppError &error)
{
    return error.domain == errorDomain() && error.code == missingPairsCode;
}

QStringList AppleTranslationBridge::pairSources() const
{
    return m_pairSources ? m_pairSources() : QStringList();
}

void AppleTranslationBridge::translateBatch(const QStringList &texts, const QString &targetCode,
                                            OnDeviceCompletion completion)
{
    // A short label is judged by the language of the whole capture first, then by the
    // languages the installed pairs translate from.
    QStringList hints = pairSources();
    // The whole capture is judged with the pair languages alone as hints; its result then leads
    // the hints for each single text.
    const QString context = m_detector(texts.join(QLatin1Char('\n')), hints);
    if (context != undetermined)
        hints.prepend(context);
    // The first occurrence stays, so the capture's language keeps its place in front: hints ja, en
    // with context en become en, ja, en and then en, ja.
    hints.removeDuplicates();
    translate(texts, targetCode, hints, false, std::move(completion));
}

void AppleTranslationBridge::translateText(const QStringList &texts, const QString &targetCode,
                                           OnDeviceCompletion completion)
{
    translate(texts, targetCode, pairSources(), true, std::move(completion));
}

void AppleTranslationBridge::translate(const QStringList &texts, const QString &targetCode,
                                       const QStringList &hints, bool undeterminedIsMissing,
                                       OnDeviceCompletion completion)
{
    const QPointer<QWidget> parent = parentView;
    if (!parent || texts.isEmpty()) {
        completion(texts, {});
        return;
    }

    auto call = std::make_shared<Call>();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString code = m_detector(texts.at(i), hints);
        const bool determined = code != undetermined && code != QLatin1String("unknown");
        // A typed text of no language the pairs know names the missing pair rather than come
        // back as its own translation.
        if (!determined && undeterminedIsMissing) {
            // The text joins no group. If other texts do form groups, this entry stays in the list
            // and reaches the completion along with their results.
            call->missingPairs.append(QStringLiteral("? → ") + targetCode);
            continue;
        }
        // Undetermined text, text already in the target, and Chinese into any Chinese keep
        // their source.
        if (!determined || code == targetCode
            || (code.startsWith(QLatin1String("zh")) && targetCode.startsWith(QLatin1String("zh"))))
            continue;
        // Groups keep the order in which their languages first appear. Texts in ja, en, ja with
        // target ko give the group ja with indexes 0 and 2, then en with index 1.
        auto group = std::find_if(call->groups.begin(), call->groups.end(),
                                  [&](const auto &g) { return g.first == code; });
        if (group == call->groups.end()) {
            call->groups.append({code, {}});
            group = std::prev(call->groups.end());
        }
        // The index travels with the text because it is the only link back to the caller's order.
        group->second.append({i, texts.at(i)});
    }
    // No group means no step will be queued, so the completion has to be called here or it would
    // never run.
    if (call->groups.isEmpty()) {
        if (call->missingPairs.isEmpty())
            completion(texts, {});
        else
            completion(std::nullopt, call->missingPairs);
        return;
    }

    call->parent = parent;
    call->target = targetCode;
    // Starting from the source texts means that a text which joined no group already has its final
    // value.
    call->results = texts;
    // Sized before any step runs, since addHiddenHost assigns its slot by index.
    call->hostSlots.resize(call->groups.size());
    call->completion = std::move(completion);
    for (qsizetype group = 0; group < call->groups.size(); ++group)
        onMainThreadLater(this, [this, call, group] { addHiddenHost(call, group); });
}

void AppleTranslationBridge::addHiddenHost(const std::shared_ptr<Call> &call, qsizetype group)
{
    const auto &[code, jobs] = call->groups.at(group);
    auto *host = new GroupTranslationView(
        jobs, code, call->target, m_session,
        [this, call, group](QList<TranslatedJob> results, bool pairInstalled) {
            startGroup(call, group, results, pairInstalled);
        });
    // A parent view gone since the call began leaves the group without a host; it still runs.
    if (call->parent) {
        host->setParent(call->parent);
        host->move(0, 0);
        host->show();
        temporaryHosts.append(host);
    }
    // The slot is filled before the work starts, so finishGroup can find the host however soon the
    // callback comes.
    call->hostSlots[group] = host;
    host->translateJobs();
}

void AppleTranslationBridge::startGroup(const std::shared_ptr<Call> &call, qsizetype group,
                                        const QList<TranslatedJob> &results, bool pairInstalled)
{
    // The callback runs inside the host's own call. Queueing the merge lets that call return
    // first, well before finishGroup deletes the host.
    onMainThreadLater(this, [this, call, group, results, pairInstalled] {
        mergeGroupResults(call, group, results, pairInstalled);
    });
}

void AppleTranslationBridge::mergeGroupResults(const std::shared_ptr<Call> &call, qsizetype group,
                                               const QList<TranslatedJob> &results,
                                               bool pairInstalled)
{
    for (const TranslatedJob &result : results) {
        // result.index must be the index given to the job in translate; it is used unchecked.
        // Groups hold disjoint indexes, so no merge overwrites another's texts, whatever order
        // they finish in.
        call->results[result.index] = result.text;
        call->anyTranslated = call->anyTranslated || result.translated;
    }
    if (!pairInstalled)
        call->missingPairs.append(call->groups.at(group).first + QStringLiteral(" → ")
                                  + call->target);
    // Counts finished groups, not group numbers: with three groups, the merge that raises the
    // count from 2 to 3 is the last, even if it belongs to group 0. A group that failed must be
    // counted too, or the completion would never run.
    const bool last = ++call->finishedGroups == call->groups.size();
    // Stays empty for every merge but the last, and for the last one too when no group translated
    // anything.
    std::optional<QStringList> copy;
    if (last && call->anyTranslated)
        copy = call->results;
    // Finish steps are queued in merge order, so the last group's step runs after the others have
    // removed their hosts, and the completion comes after all of that.
    onMainThreadLater(this,
                      [this, call, group, last, copy] { finishGroup(call, group, last, copy); });
}

void AppleTranslationBridge::finishGroup(const std::shared_ptr<Call> &call, qsizetype group,
                                         bool last, const std::optional<QStringList> &results)
{
    if (GroupTranslationView *host = call->hostSlots.at(group)) {
        temporaryHosts.removeOne(host);
        // A host that got no parent view has no other owner in this class, so it is freed here.
        delete host;
    }
    if (last)
        call->completion(results, call->missingPairs);
}
