#include "engines/AppleTranslationBridge.h"
#include "platform/DominantLanguage.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QTimer>

namespace {
// One request as a session received it. The completion is kept with it, so that the request can be
// answered long after the session function has returned.
struct SessionCall
{
    QString source;
    QString target;
    QStringList texts;
    ApertiumTranslator::Completion completion;
};

// Sessions that answer from a script: "fail:" texts are not translated, languages in
// missingLanguages have no pair. With hold set, the test answers each call itself.
class FakeSessions
{
public:
    QList<SessionCall> calls;
    QStringList missingLanguages;
    // Read at the moment a call arrives, so a test sets it before it starts a translation.
    bool hold = false;

    // The returned function holds a pointer to this object, which therefore has to stay at its
    // address for as long as a bridge may open sessions.
    GroupTranslationView::Session session()
    {
        return [this](const QString &source, const QString &target, const QStringList &texts,
                      ApertiumTranslator::Completion completion) {
            calls.append({source, target, texts, completion});
            // The index is fixed when the call is recorded: calls that arrive before the timer
            // fires are appended behind it and leave it valid. The timer puts the answer after the
            // session function's return, as a real asynchronous reply would come.
            if (!hold)
                QTimer::singleShot(0, [this, n = calls.size() - 1] { answer(n); });
        };
    }

    // Answers the n-th recorded call, counted from 0 in order of arrival. The completion runs
    // inside this function, so a test decides exactly when a group ends.
    void answer(qsizetype n)
    {
        const SessionCall &call = calls.at(n);
        ApertiumTranslator::Reply reply;
        reply.pairInstalled = !missingLanguages.contains(call.source);
        for (const QString &text : call.texts) {
            // A text that fails still takes a place in the reply, as nullopt, so translations and
            // texts keep matching by position. A success shows both target and source: "es:uno"
            // into "en" gives "en<es:uno".
            if (!reply.pairInstalled || text.startsWith(QLatin1String("fail:")))
                reply.translations.append(std::nullopt);
            else
                reply.translations.append(call.target + QLatin1Char('<') + text);
        }
        call.completion(reply);
    }
};

// Each text names its language before a colon ("es:hola"); "fail:" texts are Spanish.
QString fakeDetector(const QString &text, const QStringList &)
{
    // "zh-Hant:繁體" gives "zh-Hant". A "fail:" text is mapped to "es", so it lands in the same
    // group as real Spanish texts and fails there on its own, which the mixed rows depend on.
    const QString code = text.section(QLatin1Char(':'), 0, 0);
    return code == QLatin1String("fail") ? QStringLiteral("es") : code;
}

// What the completion delivered and how often. Results without a value mean that no list was
// given, which is different from an empty list.
struct Outcome
{
    int calls = 0;
    bool beforeReturn = false;
    std::optional<QStringList> results;
    QStringList missingPairs;
};
} // namespace

class TestAppleTranslationBridge : public QObject
{
    Q_OBJECT
private:
    // Members are destroyed in reverse order: the bridge goes first, while the parent widget and
    // the sessions its function points to still exist.
    FakeSessions m_sessions;
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<AppleTranslationBridge> m_bridge;

    // The panel's blocks, or with typed set the manual input's one text.
    std::shared_ptr<Outcome> translate(const QStringList &texts, const QString &target,
                                       AppleTranslationBridge *bridge = nullptr, bool typed = false)
    {
        // Shared with the completion, because that may run after this function has returned and
        // has to write to the Outcome the test is still looking at.
        auto outcome = std::make_shared<Outcome>();
        auto returned = std::make_shared<bool>(false);
        auto completion
            = [outcome, returned](std::optional<QStringList> results, QStringList missingPairs) {
                  ++outcome->calls;
                  // The flag turns true after the bridge call has come back, so a completion that
                  // finds it false is running inside that call.
                  outcome->beforeReturn = !*returned;
                  outcome->results = std::move(results);
                  outcome->missingPairs = std::move(missingPairs);
              };
        // Without a bridge of its own, a test uses the one init() made.
        bridge = bridge ? bridge : m_bridge.get();
        if (typed)
            bridge->translateText(texts, target, completion);
        else
            bridge->translateBatch(texts, target, completion);
        *returned = true;
        return outcome;
    }

private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    void init()
    {
        // Assigning a fresh value clears calls, missing languages and hold but keeps the object's
        // address.
        m_sessions = FakeSessions();
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(480, 280);
        m_bridge = std::make_unique<AppleTranslationBridge>(fakeDetector, m_sessions.session());
        m_bridge->setParentView(m_parent.get());
    }

    // The atOnce rows are those in which no text needs a session: the completion then runs before
    // the call returns and no host widget is made.
    void grouping_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("missingLanguages");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QStringList>("groups"); // source languages, in the order sent
        QTest::addColumn<bool>("hasList");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("missingPairs");

        // An empty input is a success with an empty list, not a missing one.
        QTest::newRow("no texts") << QStringList() << "en" << QStringList() << true << QStringList()
                                  << true << QStringList() << QStringList();
        // Groups go out in the order in which their language first appears. Both Spanish texts
        // travel in one call, and their results return to positions 0 and 2.
        QTest::newRow("three languages, interleaved")
            << QStringList {"es:uno", "fr:deux", "es:tres", "de:vier"} << "en" << QStringList()
            << false << QStringList {"es", "fr", "de"} << true
            << QStringList {"en<es:uno", "en<fr:deux", "en<es:tres", "en<de:vier"} << QStringList();
        QTest::newRow("already in the target, or undetermined")
            << QStringList {"en:one", "und:?", "unknown:?"} << "en" << QStringList() << true
            << QStringList() << true << QStringList {"en:one", "und:?", "unknown:?"}
            << QStringList();
        // Chinese into Chinese counts as already in the target even when the scripts differ, so
        // the traditional text is not converted.
        QTest::newRow("Chinese into Chinese")
            << QStringList {"zh:简体", "zh-Hant:繁體"} << "zh-Hans" << QStringList() << true
            << QStringList() << true << QStringList {"zh:简体", "zh-Hant:繁體"} << QStringList();
        QTest::newRow("Chinese into English, English kept")
            << QStringList {"zh-Hant:繁體", "en:kept"} << "en" << QStringList() << false
            << QStringList {"zh-Hant"} << true << QStringList {"en<zh-Hant:繁體", "en:kept"}
            << QStringList();
        // The failure stays with its own text: the two others in the same Spanish group keep their
        // translations.
        QTest::newRow("one failing text keeps its source")
            << QStringList {"es:uno", "fail:dos", "es:tres"} << "en" << QStringList() << false
            << QStringList {"es"} << true << QStringList {"en<es:uno", "fail:dos", "en<es:tres"}
            << QStringList();
        // The English text that needed no session does not save the list: with both sent texts
        // failed, nothing was translated.
        QTest::newRow("every text sent fails: no list")
            << QStringList {"fail:uno", "en:kept", "fail:dos"} << "en" << QStringList() << false
            << QStringList {"es"} << false << QStringList() << QStringList();
        QTest::newRow("pair missing: no list, the pair named")
            << QStringList {"ja:日本語", "ko:한국어"} << "zh-Hant" << QStringList {"ja", "ko"}
            << false << QStringList {"ja", "ko"} << false << QStringList()
            << QStringList {"ja → zh-Hant", "ko → zh-Hant"};
        // One translated group is enough for a list. The Japanese text stands in it as its source,
        // and the missing pair is still named beside it.
        QTest::newRow("pair missing for one group, the other translated")
            << QStringList {"ja:日本語", "es:hola"} << "en" << QStringList {"ja"} << false
            << QStringList {"ja", "es"} << true << QStringList {"ja:日本語", "en<es:hola"}
            << QStringList {"ja → en"};
    }
    void grouping()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, target);
        QFETCH(QStringList, missingLanguages);
        QFETCH(bool, atOnce);
        QFETCH(QStringList, groups);
        QFETCH(bool, hasList);
        QFETCH(QStringList, results);
        QFETCH(QStringList, missingPairs);
        m_sessions.missingLanguages = missingLanguages;

        const auto outcome = translate(texts, target);
        // No event loop has run yet, so this separates the two kinds of row: a completion that is
        // still to come has left the flag at its initial false.
        QCOMPARE(outcome->beforeReturn, atOnce);
        QTRY_COMPARE(outcome->calls, 1);
        if (atOnce)
            QVERIFY(m_parent->findChildren<GroupTranslationView *>().isEmpty());

        QStringList sent;
        for (const SessionCall &call : m_sessions.calls) {
            sent.append(call.source);
            QCOMPARE(call.target, target);
        }
        QCOMPARE(sent, groups);
        QCOMPARE(outcome->results.has_value(), hasList);
        // The list may be read only when there is one; dereferencing an empty optional is
        // undefined.
        if (hasList)
            QCOMPARE(*outcome->results, results);
        QCOMPARE(outcome->missingPairs, missingPairs);

        // Nothing more arrives, and no host is left behind.
        QTest::qWait(20);
        QCOMPARE(outcome->calls, 1);
        QVERIFY(m_bridge->hosts().isEmpty());
        QVERIFY(m_parent->findChildren<GroupTranslationView *>().isEmpty());
    }

    // The real detector: a label too short to judge alone takes the language of the rest of
    // its capture, else one the installed pairs translate from.
    void shortLabelsAreJudgedWithHints_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("pairSources");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QStringList>("groups"); // each group's language and texts
        QTest::addColumn<QStringList>("missingPairs");

        const QStringList pairs = {"es", "en"};
        const QString question = "¿Desea guardar los cambios en el documento antes de cerrarlo?";
        // The long question settles on Spanish and serves as the hint for the two buttons, so all
        // three texts share one group.
        QTest::newRow("a Spanish dialog's buttons")
            << QStringList {question, "Guardar", "Cancelar"} << QStringList() << false
            << QStringList {"es: " + question + " | Guardar | Cancelar"} << QStringList();
        // No text here is long enough to guide the others, so the sources of the installed pairs
        // are the hints.
        QTest::newRow("labels alone, the pairs decide")
            << QStringList {"Guardar", "¿Cómo estás?"} << pairs << false
            << QStringList {"es: Guardar | ¿Cómo estás?"} << QStringList();
        QTest::newRow("a typed short text") << QStringList {"Muchas gracias"} << pairs << true
                                            << QStringList {"es: Muchas gracias"} << QStringList();
        // Typed text that cannot be judged opens no session and reports "?" as the source of its
        // pair, where the same text as a block comes back unchanged.
        QTest::newRow("a typed text of no language")
            << QStringList {"OK"} << pairs << true << QStringList() << QStringList {"? → en"};
        QTest::newRow("a block of no language stays as it is")
            << QStringList {"OK"} << pairs << false << QStringList() << QStringList();
    }
    void shortLabelsAreJudgedWithHints()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, pairSources);
        QFETCH(bool, typed);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, missingPairs);
        // The fixture's bridge reads languages from prefixes, so these rows need one with the real
        // detector. The third argument supplies the source languages of the installed pairs,
        // copied into the function.
        AppleTranslationBridge bridge(dominantLanguage, m_sessions.session(),
                                      [pairSources] { return pairSources; });
        bridge.setParentView(m_parent.get());

        const auto outcome = translate(texts, "en", &bridge, typed);
        QTRY_COMPARE(outcome->calls, 1);
        QStringList sent;
        for (const SessionCall &call : m_sessions.calls)
            sent.append(call.source + ": " + call.texts.join(" | "));
        QCOMPARE(sent, groups);
        QCOMPARE(outcome->missingPairs, missingPairs);
        // A block nothing can judge comes back as it is; a typed one gets no list.
        QCOMPARE(outcome->results.has_value(), missingPairs.isEmpty());
    }

    void withoutParentViewTextsComeBackAtOnce()
    {
        // Without a parent there is nowhere to put a host, so even texts that need translation
        // come back as their sources.
        m_bridge->setParentView(nullptr);
        const auto outcome = translate({"es:uno", "fr:deux"}, "en");
        QVERIFY(outcome->beforeReturn);
        QCOMPARE(outcome->results, QStringList({"es:uno", "fr:deux"}));
        QVERIFY(m_sessions.calls.isEmpty());
    }

    void hostsSitInTheParentUntilTheirGroupIsDone()
    {
        // Unanswered sessions keep their hosts alive, which gives the test time to look at them.
        m_sessions.hold = true;
        const auto outcome = translate({"es:uno", "fr:deux", "de:drei"}, "en");
        QTRY_COMPARE(m_sessions.calls.size(), 3);

        const QList<GroupTranslationView *> hosts
            = m_parent->findChildren<GroupTranslationView *>();
        // The widget tree and the bridge's own list must agree: three groups, three hosts.
        QCOMPARE(hosts.size(), 3);
        QCOMPARE(m_bridge->hosts().size(), 3);
        for (GroupTranslationView *host : hosts) {
            QCOMPARE(host->geometry(), QRect(0, 0, 10, 10));
            // The panel's window buttons sit in that corner: the hosts never take their clicks.
            QVERIFY(host->testAttribute(Qt::WA_TransparentForMouseEvents));
        }

        // The groups finish in another order than they started; each host goes with its group.
        for (qsizetype n : {1, 2}) {
            m_sessions.answer(n);
            QTRY_COMPARE(m_bridge->hosts().size(), n == 1 ? 2 : 1);
            QCOMPARE(outcome->calls, 0);
        }
        m_sessions.answer(0);
        QTRY_COMPARE(outcome->calls, 1);
        // Results follow the input order, although the groups finished in the order 1, 2, 0.
        QCOMPARE(*outcome->results, QStringList({"en<es:uno", "en<fr:deux", "en<de:drei"}));
        QVERIFY(m_parent->findChildren<GroupTranslationView *>().isEmpty());
    }

    void groupsFinishingTogetherCompleteOnce()
    {
        m_sessions.hold = true;
        const auto outcome = translate({"es:uno", "fr:deux"}, "en");
        QTRY_COMPARE(m_sessions.calls.size(), 2);
        // Both answers arrive without a turn of the event loop in between, so the bridge may find
        // both groups finished at once. The wait below would reveal a second completion.
        m_sessions.answer(0);
        m_sessions.answer(1);
        QTRY_COMPARE(outcome->calls, 1);
        QTest::qWait(20);
        QCOMPARE(outcome->calls, 1);
        QCOMPARE(*outcome->results, QStringList({"en<es:uno", "en<fr:deux"}));
    }

    void overlappingCallsKeepTheirOwnResults()
    {
        const auto first = translate({"es:uno"}, "en");
        // Starts before the first translation has had its answer, so both are under way together.
        // With "ja" as the target, the English text is no longer kept but sent as a group of its
        // own.
        const auto second = translate({"fr:deux", "en:kept"}, "ja");
        QTRY_COMPARE(first->calls + second->calls, 2);
        QCOMPARE(*first->results, QStringList({"en<es:uno"}));
        QCOMPARE(*second->results, QStringList({"ja<fr:deux", "ja<en:kept"}));
    }
};

// QWidget needs a full application object, so the guiless variant of this macro would not do.
QTEST_MAIN(TestAppleTranslationBridge)
#include "tst_AppleTranslationBridge.moc"
