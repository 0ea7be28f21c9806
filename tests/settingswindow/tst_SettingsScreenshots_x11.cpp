/*
 * Puts the settings window into a given tab, language, engine and scene for each row, and saves
 * the view as a PNG. Since one controller serves all the rows, a row first clears the settings,
 * applies its own and refreshes the form, and the two recorder scenes leave recording at the end.
 * Besides the picture's size, the rows check that the recording prompt fits its page and that the
 * refusal line goes away after Escape.
 */
#include "localization/LocalizationManager.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/HotkeyButton.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/SettingsWindowController.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// What is done to the window before its picture is taken; atRest takes the tab as it is.
enum class Scene { atRest, recording, refusedKey, longOutcome };
// A data column stores its values through Qt's meta-type system, which has to know Scene. The
// macro must stand outside any namespace.
Q_DECLARE_METATYPE(Scene)

namespace {
// A failed test's outcome of three lines, as long as the program's longest.
const QString longOutcome = QStringLiteral(
    "Apertium 沒有這個語言組合的離線翻譯；請安裝對應的語言組合套件，或在設定中改用其他翻譯引擎。"
    "這段說明夠長，在設定視窗的寬度下一定會排成三行。");
} // namespace

// Every tab of the settings window as a user sees it, saved for a person to look at.
class TestSettingsScreenshots : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsWindowController> m_controller;

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        m_controller = std::make_unique<SettingsWindowController>();
        // Gives no answer; the longOutcome scene puts in a test of its own.
        m_controller->view()->testConnection = [](ConnectionTestCompletion) {};
        // Every combination is refused, so the refusal line can be seen.
        m_controller->view()->hotkeyRefusal = [](quint32, quint16) {
            return QStringLiteral("這個組合鍵沒有 Ctrl、Alt 或 Super，會佔用所有程式的這個按鍵，"
                                  "請加上其中一個。");
        };
    }
    void cleanupTestCase() { m_controller.reset(); }

    void everyTabIsShown_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<Scene>("scene");
        for (const QString &language : {QStringLiteral("zh-Hant"), QStringLiteral("en")}) {
            // Adds one row for the current language. The row's name is also the file's: "general"
            // in "en" becomes "general-en" and is saved as settings-general-en.png, so names must
            // differ within a language.
            const auto row = [&](int tab, int engine, const QString &name, bool atEnd = false,
                                 Scene scene = Scene::atRest) {
                const QString file = name + QLatin1Char('-') + language;
                QTest::newRow(qPrintable(file))
                    << tab << language << engine << file << atEnd << scene;
            };
            row(0, 0, QStringLiteral("general"));
            row(1, 0, QStringLiteral("translation-ondevice"));
            row(1, 7, QStringLiteral("translation-compatible"));
            // The same page as the row above, scrolled to its bottom, because it may not fit in
            // one picture.
            row(1, 7, QStringLiteral("translation-compatible-end"), true);
            row(1, 4, QStringLiteral("translation-deepl-end"), true);
            row(1, 0, QStringLiteral("translation-long-outcome"), true, Scene::longOutcome);
            row(2, 0, QStringLiteral("appearance"));
            row(3, 0, QStringLiteral("hotkeys"));
            row(3, 0, QStringLiteral("hotkeys-recording"), false, Scene::recording);
            row(3, 0, QStringLiteral("hotkeys-refused"), false, Scene::refusedKey);
            row(4, 0, QStringLiteral("about"));
        }
        // The recording prompt is the longest text of the hot-key row in every language.
        for (const QString &language :
             {QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("zh-Hans")}) {
            const QString file = QStringLiteral("hotkeys-recording-") + language;
            QTest::newRow(qPrintable(file))
                << 3 << language << 0 << file << false << Scene::recording;
        }
    }
    void everyTabIsShown()
    {
        QFETCH(int, tab);
        QFETCH(QString, language);
        QFETCH(int, engine);
        QFETCH(QString, name);
        QFETCH(bool, atEnd);
        QFETCH(Scene, scene);
        // Clearing comes first, since the language and engine are then set on top of the emptied
        // store.
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(language);
        // Engine 0 is left unstored, so those rows show what an empty store gives.
        if (engine != 0)
            UserDefaults::standard().set(SettingsKeys::translationEngine, engine);
        SettingsWindowController &controller = *m_controller;
        controller.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        // The window outlives the rows, so its controls are brought up to date with this row's
        // settings.
        controller.view()->refresh();
        controller.view()->tabs()->setCurrentIndex(tab);
        // Each tab's page is expected to be a scroll area itself; the steps below scroll it and
        // measure against its viewport.
        auto *scroll = qobject_cast<QScrollArea *>(controller.view()->tabs()->currentWidget());
        QVERIFY(scroll);
        auto *recorder = controller.window()->findChild<HotkeyButton *>();
        // A key is judged only while recording, so the refused key needs recording started too.
        if (scene == Scene::recording || scene == Scene::refusedKey)
            recorder->startRecording();
        if (scene == Scene::refusedKey)
            QTest::keyClick(recorder, Qt::Key_A);
        if (scene == Scene::longOutcome) {
            // Answers inside the call, so the outcome is already there when runConnectionTest()
            // returns.
            controller.view()->testConnection = [](ConnectionTestCompletion completion) {
                completion(AppError {QStringLiteral("t"), 1, longOutcome});
            };
            controller.view()->runConnectionTest();
        }
        // Lets the layout settle first: the scroll bar's maximum is right only once the outcome or
        // refusal line has its height. The second wait lets the scrolled page paint.
        QTest::qWait(50);
        scroll->verticalScrollBar()->setValue(atEnd ? scroll->verticalScrollBar()->maximum() : 0);
        QTest::qWait(150);
        const QImage shot = controller.window()->grab().toImage();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(520, 440));
        QVERIFY(shot.save(TestEnvironment::artifactsDir()
                          + QStringLiteral("/settings-%1.png").arg(name)));
        if (scene == Scene::refusedKey) {
            // Escape puts the default back and the line goes.
            recorder->startRecording();
            QTest::keyClick(recorder, Qt::Key_Escape);
            QVERIFY(controller.window()
                        ->findChild<QLabel *>(QStringLiteral("hotkeyRefusal"))
                        ->isHidden());
        }
        if (scene == Scene::recording) {
            // The prompt shows whole, and so does the button on its page.
            QVERIFY(recorder->width() >= recorder->sizeHint().width());
            // The button's rectangle in the viewport's coordinates; inside the viewport's own
            // rectangle means that no edge is scrolled out of view or clipped.
            const QRect onPage(recorder->mapTo(scroll->viewport(), QPoint()), recorder->size());
            QVERIFY(scroll->viewport()->rect().contains(onPage));
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
            // The recorder is shared, so it must not enter the next row still recording.
            recorder->stopRecording();
        }
    }
};

QTEST_MAIN(TestSettingsScreenshots)
#include "tst_SettingsScreenshots_x11.moc"
