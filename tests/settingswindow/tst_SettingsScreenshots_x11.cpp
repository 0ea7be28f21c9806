#include "localization/LocalizationManager.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/HotkeyButton.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/SettingsWindowController.h"
#include "support/TestEnvironment.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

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
        m_controller->view()->testConnection = [](ConnectionTestCompletion) {};
    }
    void cleanupTestCase() { m_controller.reset(); }

    void everyTabIsShown_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<bool>("recording");
        for (const QString &language : {QStringLiteral("zh-Hant"), QStringLiteral("en")}) {
            const auto row = [&](int tab, int engine, const QString &name, bool atEnd = false,
                                 bool recording = false) {
                const QString file = name + QLatin1Char('-') + language;
                QTest::newRow(qPrintable(file))
                    << tab << language << engine << file << atEnd << recording;
            };
            row(0, 0, QStringLiteral("general"));
            row(1, 0, QStringLiteral("translation-ondevice"));
            row(1, 7, QStringLiteral("translation-compatible"));
            row(1, 7, QStringLiteral("translation-compatible-end"), true);
            row(1, 4, QStringLiteral("translation-deepl-end"), true);
            row(2, 0, QStringLiteral("appearance"));
            row(3, 0, QStringLiteral("hotkeys"));
            row(3, 0, QStringLiteral("hotkeys-recording"), false, true);
            row(4, 0, QStringLiteral("about"));
        }
        // The recording prompt is the longest text of the hot-key row in every language.
        for (const QString &language :
             {QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("zh-Hans")}) {
            const QString file = QStringLiteral("hotkeys-recording-") + language;
            QTest::newRow(qPrintable(file)) << 3 << language << 0 << file << false << true;
        }
    }
    void everyTabIsShown()
    {
        QFETCH(int, tab);
        QFETCH(QString, language);
        QFETCH(int, engine);
        QFETCH(QString, name);
        QFETCH(bool, atEnd);
        QFETCH(bool, recording);
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(language);
        if (engine != 0)
            UserDefaults::standard().set(SettingsKeys::translationEngine, engine);
        SettingsWindowController &controller = *m_controller;
        controller.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        controller.view()->refresh();
        controller.view()->tabs()->setCurrentIndex(tab);
        auto *scroll = qobject_cast<QScrollArea *>(controller.view()->tabs()->currentWidget());
        QVERIFY(scroll);
        QTest::qWait(50);
        scroll->verticalScrollBar()->setValue(atEnd ? scroll->verticalScrollBar()->maximum() : 0);
        auto *recorder = controller.window()->findChild<HotkeyButton *>();
        if (recording)
            recorder->startRecording();
        QTest::qWait(150);
        const QImage shot = controller.window()->grab().toImage();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(520, 440));
        QVERIFY(shot.save(TestEnvironment::artifactsDir()
                          + QStringLiteral("/settings-%1.png").arg(name)));
        if (recording) {
            // The prompt shows whole, and so does the button on its page.
            QVERIFY(recorder->width() >= recorder->sizeHint().width());
            const QRect onPage(recorder->mapTo(scroll->viewport(), QPoint()), recorder->size());
            QVERIFY(scroll->viewport()->rect().contains(onPage));
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
            recorder->stopRecording();
        }
    }
};

QTEST_MAIN(TestSettingsScreenshots)
#include "tst_SettingsScreenshots_x11.moc"
