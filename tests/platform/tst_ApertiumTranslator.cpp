#include "platform/ApertiumPairs.h"
#include "platform/ApertiumPipeline.h"
#include "platform/ApertiumTranslator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
using Translations = QList<std::optional<QString>>;

struct Answer
{
    int calls = 0;
    Translations translations;
};

std::shared_ptr<Answer> ask(ApertiumPipeline &pipeline, const QStringList &texts)
{
    auto answer = std::make_shared<Answer>();
    pipeline.translate(texts, [answer](Translations translations) {
        ++answer->calls;
        answer->translations = std::move(translations);
    });
    return answer;
}

ApertiumTranslator::Reply translate(ApertiumTranslator &translator, const QString &source,
                                    const QString &target, const QStringList &texts)
{
    std::optional<ApertiumTranslator::Reply> reply;
    translator.translate(source, target, texts,
                         [&reply](ApertiumTranslator::Reply r) { reply = std::move(r); });
    [&] { QVERIFY(QTest::qWaitFor([&] { return reply.has_value(); }, 20000)); }();
    return reply.value_or(ApertiumTranslator::Reply {});
}

QStringList shell(const QString &script)
{
    return {QStringLiteral("sh"), QStringLiteral("-c"), script};
}
} // namespace

class TestApertiumTranslator : public QObject
{
    Q_OBJECT
private slots:
    void directionForLanguageCodes_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("direction"); // empty: none

        const QStringList debian = {"eng-spa", "spa-eng", "spa-eng_US"};
        QTest::newRow("two-letter codes") << debian << "es"
                                          << "en"
                                          << "spa-eng";
        QTest::newRow("region as variant") << debian << "es"
                                           << "en-US"
                                           << "spa-eng_US";
        QTest::newRow("unknown region: the plain pair") << debian << "es"
                                                        << "en-GB"
                                                        << "spa-eng";
        QTest::newRow("three-letter codes") << debian << "spa"
                                            << "eng"
                                            << "spa-eng";
        QTest::newRow("the other way") << debian << "en"
                                       << "es"
                                       << "eng-spa";
        QTest::newRow("no such pair") << debian << "ja"
                                      << "en"
                                      << "";
        QTest::newRow("no pair into Chinese") << debian << "es"
                                              << "zh-Hant"
                                              << "";
        QTest::newRow("only a variant installed") << QStringList {"spa-eng_US"} << "es"
                                                  << "en"
                                                  << "spa-eng_US";
        QTest::newRow("older two-letter pair") << QStringList {"es-ca"} << "es"
                                               << "ca"
                                               << "es-ca";
        QTest::newRow("script variant") << QStringList {"srp-hbs_Latn", "srp-hbs"} << "sr"
                                        << "sh-Latn"
                                        << "srp-hbs_Latn";
        QTest::newRow("debugging modes are not pairs")
            << QStringList {"en-es-anmor", "en-es-tagger"} << "en"
            << "es"
            << "";
        QTest::newRow("nothing installed") << QStringList() << "es"
                                           << "en"
                                           << "";
    }
    void directionForLanguageCodes()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, direction);
        QCOMPARE(ApertiumPairs::directionFor(installed, source, target).value_or(QString()),
                 direction);
    }

    // The languages the installed directions name, from the modes folder the apertium command
    // reads: two- and three-letter codes alike, variants and debugging modes aside.
    void installedLanguagesFromTheModesFolder()
    {
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("modes")));
        for (const char *mode : {"spa-eng.mode", "spa-eng_US.mode", "eng-spa.mode",
                                 "en-es-anmor.mode", "es-ca.mode", "notes.txt"}) {
            QFile file(data.path() + QStringLiteral("/modes/") + QString::fromLatin1(mode));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        qputenv("APERTIUM_DATADIR", data.path().toLocal8Bit());
        const QStringList languages = ApertiumPairs::installedLanguages();
        qunsetenv("APERTIUM_DATADIR");
        QCOMPARE(languages, (QStringList {"cat", "eng", "spa"}));
    }

    void translatesAGroupOfSpanishLinesOneToOne()
    {
        QVERIFY(ApertiumTranslator::isInstalled());
        ApertiumTranslator translator;
        const QStringList texts = {
            QStringLiteral("La casa es grande."),
            // Sent together on one line each, the tools would move words across the break.
            QStringLiteral("Hola mundo"),
            QStringLiteral("Buenas noches"),
            QStringLiteral("   "),
            // Characters the tools give meaning to, and a line break inside one text.
            QStringLiteral("La casa [roja] cuesta $5 <hoy> a/b @ {x}\\y ~z\tfin"),
            QStringLiteral("Buenos días.\nBuenas noches."),
        };
        const ApertiumTranslator::Reply reply = translate(translator, "es", "en", texts);
        QVERIFY(reply.pairInstalled);
        QCOMPARE(reply.translations.size(), texts.size());
        QCOMPARE(reply.translations.at(0), QStringLiteral("The house is big."));
        QCOMPARE(reply.translations.at(1), QStringLiteral("Hello World"));
        QCOMPARE(reply.translations.at(2), QStringLiteral("Good nights"));
        QCOMPARE(reply.translations.at(3), QStringLiteral("   "));
        const QString marks = reply.translations.at(4).value_or(QString());
        for (const char *kept : {"[", "]", "$5", "<", ">", "/", "@", "{", "}", "\\", "~", "\t"})
            QVERIFY2(marks.contains(QString::fromUtf8(kept)),
                     qPrintable(kept + (" lost: " + marks)));
        QVERIFY2(marks.startsWith(QLatin1String("The")), qPrintable(marks));
        QCOMPARE(reply.translations.at(5).value_or(QString()).count(QLatin1Char('\n')), 1);

        // The same pipeline serves the next call.
        const ApertiumTranslator::Reply again
            = translate(translator, "es", "en", {QStringLiteral("El perro duerme en el jardín.")});
        QCOMPARE(again.translations,
                 Translations({QStringLiteral("The dog sleeps in the garden.")}));
    }

    void missingPairOrSameLanguage_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("pairInstalled");
        QTest::addColumn<bool>("asTheyAre");
        QTest::newRow("Japanese into English: no pair") << "ja"
                                                        << "en" << false << false;
        QTest::newRow("Spanish into Chinese: no pair") << "es"
                                                       << "zh-Hant" << false << false;
        QTest::newRow("English into US English: nothing to do") << "en"
                                                                << "en-US" << true << true;
    }
    void missingPairOrSameLanguage()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, pairInstalled);
        QFETCH(bool, asTheyAre);
        ApertiumTranslator translator;
        const QStringList texts = {QStringLiteral("一"), QStringLiteral("two")};
        const ApertiumTranslator::Reply reply = translate(translator, source, target, texts);
        QCOMPARE(reply.pairInstalled, pairInstalled);
        QCOMPARE(reply.translations,
                 asTheyAre ? Translations({texts.at(0), texts.at(1)})
                           : Translations({std::nullopt, std::nullopt}));
    }

    void hungPipelineFailsAtItsTimeLimitAndRestarts()
    {
        QTemporaryDir dir;
        // Hangs the first time it runs, echoes every text after that.
        const QString flag = dir.filePath(QStringLiteral("started"));
        ApertiumPipeline pipeline(
            shell(QStringLiteral("if [ -e '%1' ]; then exec cat; fi; touch '%1'; exec sleep 60")
                      .arg(flag)),
            300ms);
        QElapsedTimer clock;
        clock.start();
        const auto hung = ask(pipeline, {QStringLiteral("uno"), QStringLiteral("dos")});
        const auto queued = ask(pipeline, {QStringLiteral("tres")});
        QTRY_COMPARE_WITH_TIMEOUT(hung->calls, 1, 5000);
        QVERIFY2(clock.elapsed() >= 280, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(hung->translations, Translations({std::nullopt, std::nullopt}));
        // The call queued behind it was in the same stuck pipeline.
        QCOMPARE(queued->calls, 1);
        QCOMPARE(queued->translations, Translations({std::nullopt}));

        const auto fresh = ask(pipeline, {QStringLiteral("a [b] c"), QStringLiteral("d")});
        QTRY_COMPARE(fresh->calls, 1);
        QCOMPARE(fresh->translations,
                 Translations({QStringLiteral("a [b] c"), QStringLiteral("d")}));
    }

    void deadPipelineFailsAtOnce_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("exits") << shell(QStringLiteral("exit 3"));
        QTest::newRow("dies after the first answer")
            << shell(QStringLiteral("head -c 4; printf '\\0'; exit 1"));
        QTest::newRow("cannot be started") << QStringList {"/nonexistent/apertium-tool"};
    }
    void deadPipelineFailsAtOnce()
    {
        QFETCH(QStringList, command);
        ApertiumPipeline pipeline(command, 20s);
        bool returned = false;
        auto answer = std::make_shared<Answer>();
        pipeline.translate({QStringLiteral("uno"), QStringLiteral("dos")},
                           [&returned, answer](Translations translations) {
                               QVERIFY(returned);
                               ++answer->calls;
                               answer->translations = std::move(translations);
                           });
        returned = true;
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(answer->calls, 1, 5000);
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(answer->translations.size(), 2);
        QVERIFY(!answer->translations.at(1));
    }
};

QTEST_GUILESS_MAIN(TestApertiumTranslator)
#include "tst_ApertiumTranslator.moc"
