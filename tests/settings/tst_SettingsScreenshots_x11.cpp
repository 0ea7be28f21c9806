/*
 * Shows the settings window once per tab and saves each view as a PNG in the artifacts folder. The
 * checks go no further than a picture that exists, measures 520 by 440 and could be written. One
 * controller, built before the first row, serves all five rows.
 */
#include "settings/SettingsView.h"
#include "settings/SettingsWindowController.h"
#include "support/TestEnvironment.h"

#include <QTabWidget>
#include <QTest>

#include <memory>

// Every tab of the settings window as a user first sees it, saved for a person to look at.
class TestSettingsScreenshots : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsWindowController> m_controller;

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        m_controller = std::make_unique<SettingsWindowController>();
        // Never calls its completion, so a connection test started here would get no answer.
        m_controller->view()->testConnection = [](ConnectionTestCompletion) {};
    }
    void cleanupTestCase() { m_controller.reset(); }

    void everyTabIsShown_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("general") << 0 << "general";
        QTest::newRow("translation") << 1 << "translation";
        QTest::newRow("appearance") << 2 << "appearance";
        QTest::newRow("hotkeys") << 3 << "hotkeys";
        QTest::newRow("about") << 4 << "about";
    }
    void everyTabIsShown()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        SettingsWindowController &controller = *m_controller;
        controller.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        controller.view()->tabs()->setCurrentIndex(tab);
        // Gives the event loop time to lay out and paint the new tab before the grab.
        QTest::qWait(150);
        const QImage shot = controller.window()->grab().toImage();
        QVERIFY(!shot.isNull());
        // The grab is in device pixels: at a ratio of 2, 1040 by 880 divides back to 520 by 440.
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(520, 440));
        QVERIFY(shot.save(TestEnvironment::artifactsDir()
                          + QStringLiteral("/settings-%1.png").arg(name)));
    }
};

QTEST_MAIN(TestSettingsScreenshots)
#include "tst_SettingsScreenshots_x11.moc"
