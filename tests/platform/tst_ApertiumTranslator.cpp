/*
 * Checks how language codes are matched to installed translation pairs, then runs texts through
 * pipelines of external processes. The matching tests use fixed lists and a temporary modes
 * folder. The pipeline tests use either the installed Spanish to English tools or small shell
 * scripts that hang, echo or die on purpose. Requests are asynchronous: ask() returns at once with
 * an object the callback fills later, while translate() waits for the reply. A few helpers read
 * /proc so that one test can find and kill a single tool of a running pipeline.
 */
#include "platform/ApertiumPairs.h"
#include "platform/ApertiumPipeline.h"
#include "platform/ApertiumTranslator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {
using Translations = QList<std::optional<QString>>;

// Filled in by the callback of ask(). The call count tells "not answered yet" from "answered", and
// also exposes a callback that runs twice.
struct Answer
{
    int calls = 0;
    Translations translations;
};

// Several requests can be open at once, since this does not wait. The callback shares ownership of
// the answer, so a late call still writes to a living object after the test has dropped its own
// pointer.
std::shared_ptr<Answer> ask(ApertiumPipeline &pipeline, const QStringList &texts)
{
    auto answer = std::make_shared<Answer>();
    pipeline.translate(texts, [answer](Translations translations) {
        ++answer->calls;
        answer->translations = std::move(translations);
    });
    return answer;
}

// Waits up to 20 seconds, running the event loop so that the tools' output can be read. On a
// timeout the test is marked as failed and an empty Reply is returned.
ApertiumTranslator::Reply translate(ApertiumTranslator &translator, const QString &source,
                                    const QString &target, const QStringList &texts)
{
    std::optional<ApertiumTranslator::Reply> reply;
    translator.translate(source, target, texts,
                         [&reply](ApertiumTranslator::Reply r) { reply = std::move(r); });
    // QVERIFY expands to a plain return, which does not compile in a function that returns a
    // value; the lambda gives it a void function to leave.
    [&] { QVERIFY(QTest::qWaitFor([&] { return reply.has_value(); }, 20000)); }();
    return reply.value_or(ApertiumTranslator::Reply {});
}

// The program followed by its arguments. The script is a single argument, so it needs no further
// quoting.
QStringList shell(const QString &script)
{
    return {QStringLiteral("sh"), QStringLiteral("-c"), script};
}

struct ProcessEntry
{
    pid_t pid = 0;
    pid_t parent = 0;
    pid_t group = 0;
    QString name;
};

// Every process of the system as /proc lists it.
QList<ProcessEntry> processes()
{
    QList<ProcessEntry> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // Entries such as "sys" are no process. A process may also end between the listing and the
        // read, so a file that does not open is skipped rather than treated as an error.
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent group ...": the name may hold blanks and brackets.
        const QByteArray line = stat.readAll();
        // Searching from the end finds the bracket that closes the name: "42 (a) b) S 7 42 ..."
        // has the name "a) b", and the fields after it begin with S, 7 and 42.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // A zombie has ended but still has its entry until its parent collects it. Counting it
        // would keep groupMembers() from becoming empty after a kill.
        if (open < 0 || close < 0 || fields.size() < 3 || fields.at(0) == "Z")
            continue;
        // In "42 (bash) S" the brackets are at 3 and 8, so four characters are taken from position
        // 4.
        found.append({pid, pid_t(fields.at(1).toInt()), pid_t(fields.at(2).toInt()),
                      QString::fromUtf8(line.mid(open + 1, close - open - 1))});
    }
    return found;
}

// The process group of the pipeline shell this test program started; 0 when none runs.
pid_t pipelineGroup()
{
    for (const ProcessEntry &shell : processes()) {
        if (shell.parent == ::getpid() && shell.name == QLatin1String("bash"))
            return shell.group;
    }
    return 0;
}

// Takes a new look at /proc on each call. Matching the group instead of the parent still finds the
// tools after the shell that started them has gone.
QList<ProcessEntry> groupMembers(pid_t group)
{
    QList<ProcessEntry> members;
    for (const ProcessEntry &entry : processes()) {
        if (entry.group == group)
            members.append(entry);
    }
    return members;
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
        // The region picks the variant: "es" and "en-US" become spa-eng_US, although the plain
        // spa-eng is installed too.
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
        // With no plain pair to choose, a request without a region accepts the variant rather than
        // failing.
        QTest::newRow("only a variant installed") << QStringList {"spa-eng_US"} << "es"
                                                  << "en"
                                                  << "spa-eng_US";
        QTest::newRow("older two-letter pair") << QStringList {"es-ca"} << "es"
                                               << "ca"
                                               << "es-ca";
        // A script works like a region here: "sh-Latn" selects hbs_Latn ahead of the plain hbs.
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
        // No direction at all is compared as an empty string, which is how the rows write it.
        QCOMPARE(ApertiumPairs::directionFor(installed, source, target).value_or(QString()),
                 direction);
    }

    // The hints the language detector gets: the codes it speaks, each language once.
    void sourceLanguagesOfTheInstalledPairs_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("languages");
        // Two of the pairs start from spa, yet "es" is listed once, in the place where it first
        // occurs.
        QTest::newRow("Debian's pairs")
            << QStringList {"eng-spa", "spa-eng", "spa-eng_US"} << QStringList {"en", "es"};
        // "en" is absent from the result because its only entry, en-es-anmor, is a debugging mode.
        QTest::newRow("older two-letter pairs and debugging modes")
            << QStringList {"es-ca", "ca-es", "en-es-anmor"} << QStringList {"es", "ca"};
        // The code stays as it is when there is no shorter one. Spanish is not listed, being only
        // a target here.
        QTest::newRow("a language without a two-letter code")
            << QStringList {"ast-spa"} << QStringList {"ast"};
        QTest::newRow("nothing installed") << QStringList() << QStringList();
    }
    void sourceLanguagesOfTheInstalledPairs()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, languages);
        QCOMPARE(ApertiumPairs::sourceLanguages(installed), languages);
    }

    // What "apertium -l" lists: the modes in the data folder, a pair installed since included,
    // and nothing else that lies there; the languages they name, two- and three-letter codes
    // alike, variants and debugging modes aside.
    void theModesFolderNamesTheInstalledPairs()
    {
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("modes")));
        // The files stay empty: their names alone decide the result.
        const auto touch = [&data](const QString &name) {
            QFile file(data.path() + QStringLiteral("/modes/") + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        touch(QStringLiteral("spa-eng.mode"));
        touch(QStringLiteral("README"));
        const QByteArray previous = qgetenv("APERTIUM_DATADIR");
        // A failing check returns from the test early, so the variable is restored by a guard and
        // not by a last line. The other tests use the same process environment and would otherwise
        // look for their pairs in the deleted folder.
        const auto restore = qScopeGuard([previous] {
            if (previous.isEmpty())
                qunsetenv("APERTIUM_DATADIR");
            else
                qputenv("APERTIUM_DATADIR", previous);
        });
        qputenv("APERTIUM_DATADIR", data.path().toLocal8Bit());
        QCOMPARE(ApertiumPairs::installedDirections(), QStringList {"spa-eng"});
        // Added after the first query, so a list remembered from then would fail the next
        // comparison.
        touch(QStringLiteral("spa-eng_US.mode"));
        QCOMPARE(ApertiumPairs::installedDirections(), QStringList({"spa-eng", "spa-eng_US"}));
        for (const char *mode : {"eng-spa.mode", "en-es-anmor.mode", "es-ca.mode"})
            touch(QString::fromLatin1(mode));
        // "es" from es-ca and "spa" from spa-eng count as one language, and "ca" is given as
        // "cat".
        QCOMPARE(ApertiumPairs::installedLanguages(), (QStringList {"cat", "eng", "spa"}));
    }

    void translatesAGroupOfSpanishLinesOneToOne()
    {
        // Fails, rather than skips, where the tools are not installed.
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
        // A text of blanks comes back unchanged and keeps its place, so the translations still
        // match the texts by index.
        QCOMPARE(reply.translations.at(3), QStringLiteral("   "));
        const QString marks = reply.translations.at(4).value_or(QString());
        // The words around the marks are up to the language data, so each mark is looked for on
        // its own instead of comparing the whole sentence.
        for (const char *kept : {"[", "]", "$5", "<", ">", "/", "@", "{", "}", "\\", "~", "\t"})
            QVERIFY2(marks.contains(QString::fromUtf8(kept)),
                     qPrintable(kept + (" lost: " + marks)));
        QVERIFY2(marks.startsWith(QLatin1String("The")), qPrintable(marks));
        // The break stays inside its own text: one newline, and the reply still has one entry per
        // text.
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
        // The same language on both sides counts as installed although no pair is involved, and
        // the texts are returned as they came.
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
        // Without a pair there is still one entry per text, each of them empty, so callers can
        // keep indexing by text.
        QCOMPARE(reply.translations,
                 asTheyAre ? Translations({texts.at(0), texts.at(1)})
                           : Translations({std::nullopt, std::nullopt}));
    }

    void hungPipelineFailsAtItsTimeLimitAndRestarts()
    {
        QTemporaryDir dir;
        // Hangs the first time it runs, echoes every text after that.
        const QString flag = dir.filePath(QStringLiteral("started"));
        // The flag file carries the state from one run to the next: the first run creates it and
        // sleeps, a later one finds it and becomes cat. With exec the shell turns into that
        // program, so no child is left behind when the process is killed.
        ApertiumPipeline pipeline(
            shell(QStringLiteral("if [ -e '%1' ]; then exec cat; fi; touch '%1'; exec sleep 60")
                      .arg(flag)),
            300ms);
        QElapsedTimer clock;
        clock.start();
        const auto hung = ask(pipeline, {QStringLiteral("uno"), QStringLiteral("dos")});
        const auto queued = ask(pipeline, {QStringLiteral("tres")});
        QTRY_COMPARE_WITH_TIMEOUT(hung->calls, 1, 5000);
        // The 20 ms below the limit of 300 are slack for the timer. A much earlier answer would
        // mean that something other than the time limit ended the call.
        QVERIFY2(clock.elapsed() >= 280, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(hung->translations, Translations({std::nullopt, std::nullopt}));
        // The call queued behind it was in the same stuck pipeline.
        QCOMPARE(queued->calls, 1);
        QCOMPARE(queued->translations, Translations({std::nullopt}));

        // Uses the same pipeline object, so an answer shows that it started its command again.
        // Since cat returns the bytes it gets, the brackets also show that whatever is done to a
        // text on the way in is undone on the way out.
        const auto fresh = ask(pipeline, {QStringLiteral("a [b] c"), QStringLiteral("d")});
        QTRY_COMPARE(fresh->calls, 1);
        QCOMPARE(fresh->translations,
                 Translations({QStringLiteral("a [b] c"), QStringLiteral("d")}));
    }

    // A tool of the real pipeline killed while the pipeline waits for work: its death is
    // noticed when it happens (the whole pipeline ends), and the next call starts a fresh one
    // instead of waiting out the time limit.
    void aToolKilledWhileIdleIsReplacedAtTheNextCall()
    {
        const QString mode
            = qEnvironmentVariable("APERTIUM_DATADIR", QStringLiteral("/usr/share/apertium"))
            + QStringLiteral("/modes/spa-eng.mode");
        if (!QFileInfo::exists(mode))
            QSKIP("The Spanish to English pair is not installed.");
        ApertiumPipeline pipeline(ApertiumPipeline::commandFor(mode),
                                  ApertiumTranslator::standardTimeLimit);
        // One complete answer proves that the tools are up, and leaves the pipeline idle with
        // nothing queued.
        const auto first = ask(pipeline, {QStringLiteral("Hola")});
        QTRY_COMPARE_WITH_TIMEOUT(first->calls, 1, 20000);
        QVERIFY(first->translations.at(0));
        const pid_t group = pipelineGroup();
        QVERIFY(group > 0);
        const QList<ProcessEntry> tools = groupMembers(group);
        // Linux keeps only 15 characters of a process name in /proc; "apertium-tagger" has exactly
        // 15 and can be compared whole.
        const auto tagger = std::find_if(tools.begin(), tools.end(), [](const ProcessEntry &tool) {
            return tool.name == QLatin1String("apertium-tagger");
        });
        QVERIFY2(tagger != tools.end(), qPrintable(QString::number(tools.size())));
        // SIGKILL cannot be caught, so the tool gets no chance to end in an orderly way.
        QVERIFY(::kill(tagger->pid, SIGKILL) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(groupMembers(group).isEmpty(), 5000);
        // Noticed while idle, before the next call comes: the ended tools are let go.
        QTRY_VERIFY_WITH_TIMEOUT(pipeline.findChildren<QProcess *>().isEmpty(), 5000);

        const auto next = ask(pipeline, {QStringLiteral("Hola mundo")});
        QTRY_COMPARE_WITH_TIMEOUT(next->calls, 1, 20000);
        QCOMPARE(next->translations, Translations({QStringLiteral("Hello World")}));
    }

    void deadPipelineFailsAtOnce_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("exits") << shell(QStringLiteral("exit 3"));
        // Passes four bytes through, ends them with a zero byte and exits. The first text may
        // therefore have an answer, while the second can never get one.
        QTest::newRow("dies after the first answer")
            << shell(QStringLiteral("head -c 4; printf '\\0'; exit 1"));
        // Here no process ever runs, so the failure comes from the start itself and not from an
        // exit.
        QTest::newRow("cannot be started") << QStringList {"/nonexistent/apertium-tool"};
    }
    void deadPipelineFailsAtOnce()
    {
        QFETCH(QStringList, command);
        // The limit of 20 seconds is far above the 5 seconds waited below, so a pass cannot come
        // from the time limit.
        ApertiumPipeline pipeline(command, 20s);
        bool returned = false;
        auto answer = std::make_shared<Answer>();
        pipeline.translate({QStringLiteral("uno"), QStringLiteral("dos")},
                           [&returned, answer](Translations translations) {
                               // The callback must not run inside translate(), even when the
                               // command fails at once. Called too early, it would fail here and
                               // leave the count at 0.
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
        // Only the second text is checked, because the command that dies after its first answer
        // may have delivered the first.
        QVERIFY(!answer->translations.at(1));
    }
};

// Needs no display: a core application is enough for the event loop that the processes and timers
// rely on.
QTEST_GUILESS_MAIN(TestApertiumTranslator)
#include "tst_ApertiumTranslator.moc"
