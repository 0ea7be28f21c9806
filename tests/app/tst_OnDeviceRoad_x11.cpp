/*
 * Lays the real panel over a window of known text, lets it capture and translate, and checks what
 * the panel then shows: overlays, or a card that names the absent language pair. Both tests share
 * one delegate and one window beneath, and captureOver sets the target and the lines anew each
 * time, so neither depends on the other's text. They need an X11 display, Tesseract and the
 * Spanish-English pair, but no pair from English into Chinese.
 */
#include "app/AppDelegate.h"
#include "engines/AppleTranslationBridge.h"
#include "localization/LocalizationManager.h"
#include "panel/GlassView.h"
#include "recognition/TextRecognizer.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/PanelText.h"
#include "support/TestEnvironment.h"
#include "support/TextWindow.h"

#include <QScreen>
#include <QTest>

#include <memory>

// The overlay road with the default engine, all of it real: the grab, Tesseract, CLD2 and
// Apertium's Spanish-English pair.
class TestOnDeviceRoad : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<TextWindow> m_beneath;

    // The leading :: picks the free helper; without it the name would find this member, which
    // takes no argument.
    QStringList overlayTexts() const { return ::overlayTexts(m_delegate->glassView()); }

    void captureOver(const QStringList &lines, const QString &target)
    {
        UserDefaults::standard().set(SettingsKeys::targetLanguageCode, target);
        m_beneath->setLines(lines);
        // Gives the window time to paint the new lines before the screen is grabbed.
        QTest::qWait(200);
        m_delegate->captureAndTranslate();
        // This relies on isProcessing being true once captureAndTranslate returns; otherwise the
        // wait would end at once and the tests would read the panel too early.
        QVERIFY(
            QTest::qWaitFor([this] { return !m_delegate->glassView()->isProcessing(); }, 30000));
    }

    void saveScreen(const QString &name)
    {
        // Window 0 is the whole screen, so the picture shows the panel together with the text
        // beneath it, cut to that window's area.
        m_delegate->window()
            ->screen()
            ->grabWindow(0, m_beneath->geometry().x(), m_beneath->geometry().y(),
                         m_beneath->width(), m_beneath->height())
            .save(TestEnvironment::artifactsDir() + QLatin1Char('/') + name);
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        TextRecognizer::shared().warmUp();
        UserDefaults &defaults = UserDefaults::standard();
        // The target must not follow the English interface: captureOver chooses it, and one test
        // needs zh-Hant while the messages stay English.
        defaults.set(SettingsKeys::targetLanguageFollowsInterface, false);
        defaults.set(SettingsKeys::triggerMode, 1);

        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->applicationDidFinishLaunching();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
        const QRect panel = m_delegate->window()->frameGeometry();
        // Reaches 200 pixels past the panel left and right and 150 above and below, so there is
        // text behind the whole panel.
        m_beneath
            = std::make_unique<TextWindow>(panel.adjusted(-200, -150, 200, 150), QStringList());
        m_beneath->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_beneath.get()));
        // The window shown last may cover the panel, so the panel is brought back to the front.
        m_delegate->window()->raise();
        QTest::qWait(300);
    }

    void cleanupTestCase()
    {
        m_delegate.reset();
        m_beneath.reset();
    }

    void spanishIsTranslatedOnTheDevice()
    {
        // The English line is already in the target and stays as it is.
        captureOver({QStringLiteral("La casa de mi abuela es grande."),
                     QStringLiteral("Open the settings window"),
                     QStringLiteral("Los gatos juegan en la plaza.")},
                    QStringLiteral("en"));
        // The overlays keep the order of the lines, and the English line between the two Spanish
        // ones passes through unchanged.
        QCOMPARE(overlayTexts(),
                 QStringList({QStringLiteral("The house of my grandmother is big."),
                              QStringLiteral("Open the settings window"),
                              QStringLiteral("The cats play in the square.")}));
        // The hosts of the language groups are gone with their groups.
        QVERIFY(AppleTranslationBridge::shared().hosts().isEmpty());
        QVERIFY(m_delegate->glassView()->findChildren<GroupTranslationView *>().isEmpty());
        saveScreen(QStringLiteral("on-device-road.png"));
    }

    void missingPairIsNamedOnTheCard()
    {
        // What a new user meets first: the default target, and no pair into Chinese.
        captureOver({QStringLiteral("Open the settings window"),
                     QStringLiteral("Translate the whole screen")},
                    QStringLiteral("zh-Hant"));
        saveScreen(QStringLiteral("on-device-missing-pair.png"));
        // Without the pair nothing is painted, not even the untranslated source lines.
        QVERIFY(overlayTexts().isEmpty());
        QVERIFY(panelShows(m_delegate->glassView(),
                           QStringLiteral("No Apertium language pair for en → zh-Hant is installed "
                                          "on this device; you can choose a remote engine in the "
                                          "settings instead.")));
    }
};

QTEST_MAIN(TestOnDeviceRoad)
#include "tst_OnDeviceRoad_x11.moc"
