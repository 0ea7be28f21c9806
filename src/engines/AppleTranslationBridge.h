#pragma once

#include "engines/AppError.h"
#include "engines/GroupTranslationView.h"
#include "engines/OnDeviceCompletion.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// On-device translation as one plain call. The texts are grouped by their detected language;
// each group is translated by an offline session from that language into the target while a
// tiny host view for it sits at the top-left corner of the parent view; the groups' results are
// merged back into the caller's order and the completion runs once with the full list.
//
// Both translation paths call it the same way, on the main thread:
//   bridge.translateBatch(texts, targetCode, completion);   // the panel's blocks
//   bridge.translateText({text}, targetCode, completion);   // one typed text: take
//                                                          // results->first()
// The completion runs at once, before the call returns, when there is no parent view, no text
// or nothing to translate (it then gets the texts unchanged); otherwise later, on the main
// thread, exactly once. It gets no list when every text sent for translation failed; for that
// case failureDescription(missingPairs) is the text to show. A typed text whose language cannot
// be told at all gets no list either, with the pair "? → target" missing: nothing on the
// device could have translated it.
class AppleTranslationBridge : public QObject
{
    Q_OBJECT
public:
    // The dominant language of a text as a language code, or "und"; hints are the languages
    // the text is likely in, most likely first.
    using LanguageDetector = std::function<QString(const QString &text, const QStringList &hints)>;
    // The languages the installed pairs translate from.
    using PairSources = std::function<QStringList()>;

    static AppleTranslationBridge &shared();
    AppleTranslationBridge(LanguageDetector detector, GroupTranslationView::Session session,
                           PairSources pairSources = {}, QObject *parent = nullptr);

    void translateBatch(const QStringList &texts, const QString &targetCode,
                        OnDeviceCompletion completion);
    void translateText(const QStringList &texts, const QString &targetCode,
                       OnDeviceCompletion completion);

    // Where the hosts are placed: the glass view, set at launch.
    void setParentView(QWidget *view) { parentView = view; }
    const QList<QWidget *> &hosts() const { return temporaryHosts; }

    // The message of an on-device call that gave no list: which language pairs are missing and
    // that a remote engine can be chosen instead, or a plain failure when none was missing.
    static QString failureDescription(const QStringList &missingPairs);
    // The same as an error of the on-device domain. One that names missing pairs has a code of
    // its own: retrying cannot help it, choosing another target or engine can.
    static QString errorDomain();
    static AppError failure(const QStringList &missingPairs);
    static bool namesMissingPairs(const AppError &error);

private:
    struct Call;

    QStringList pairSources() const;
    void translate(const QStringList &texts, const QString &targetCode, const QStringList &hints,
                   bool undeterminedIsMissing, OnDeviceCompletion completion);
    void addHiddenHost(const std::shared_ptr<Call> &call, qsizetype group);
    void startGroup(const std::shared_ptr<Call> &call, qsizetype group,
                    const QList<TranslatedJob> &results, bool pairInstalled);
    void mergeGroupResults(const std::shared_ptr<Call> &call, qsizetype group,
                           const QList<TranslatedJob> &results, bool pairInstalled);
    void finishGroup(const std::shared_ptr<Call> &call, qsizetype group, bool last,
                     const std::optional<QStringList> &results);

    QPointer<QWidget> parentView;
    QList<QWidget *> temporaryHosts;
    LanguageDetector m_detector;
    GroupTranslationView::Session m_session;
    PairSources m_pairSources;
};
