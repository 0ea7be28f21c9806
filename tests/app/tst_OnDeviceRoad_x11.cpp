#include "app/AppDelegate.h"
#include "engines/AppleTranslationBridge.h"
#include "localization/LocalizationManager.h"
#include "panel/ErrorCardView.h"
#include "panel/GlassView.h"
#include "recognition/TextRecognizer.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/TranslationTab.h"
#include "support/PanelOverTextWindow.h"
#include "support/PanelText.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The overlay road with the default engine, all of it real: the grab, Tesseract, CLD2 and
// Apertium's Spanish-English pair.
class TestOnDeviceRoad : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PanelOverTextWindow> m_road;

    void captureOver(const QStringList &lines, const QString &target)
    {
        UserDefaults::standard().set(SettingsKeys::targetLanguageCode, target);
        m_road->beneath().setLines(lines);
        QTest::qWait(200);
        m_road->delegate().captureAndTranslate();
        QVERIFY(QTest::qWaitFor([this] { return !m_road->delegate().glassView()->isProcessing(); },
                                30000));
    }

    static QWidget *visibleSettingsWindow()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("settings") && window->isVisible())
                return window;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        TextRecognizer::shared().warmUp();
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::targetLanguageFollowsInterface, false);
        defaults.set(SettingsKeys::triggerMode, 1);
        m_road = std::make_unique<PanelOverTextWindow>();
        m_road->launch({});
    }

    void cleanupTestCase() { m_road.reset(); }

    void spanishIsTranslatedOnTheDevice()
    {
        // The English line is already in the target and stays as it is.
        captureOver({QStringLiteral("La casa de mi abuela es grande."),
                     QStringLiteral("Open the settings window"),
                     QStringLiteral("Los gatos juegan en la plaza.")},
                    QStringLiteral("en"));
        QCOMPARE(m_road->overlayTexts(),
                 QStringList({QStringLiteral("The house of my grandmother is big."),
                              QStringLiteral("Open the settings window"),
                              QStringLiteral("The cats play in the square.")}));
        // The hosts of the language groups are gone with their groups.
        QVERIFY(AppleTranslationBridge::shared().hosts().isEmpty());
        QVERIFY(m_road->delegate().glassView()->findChildren<GroupTranslationView *>().isEmpty());
        m_road->saveScreen(QStringLiteral("on-device-road.png"));
    }

    // Buttons and short labels, too short for the detector alone, are judged with the rest of
    // the capture and the installed pairs.
    void shortSpanishLabelsAreTranslated()
    {
        captureOver({QStringLiteral("Guardar cambios"), QStringLiteral("Cancelar"),
                     QStringLiteral("Buscar")},
                    QStringLiteral("en"));
        QCOMPARE(m_road->overlayTexts(),
                 QStringList({QStringLiteral("Save changes"), QStringLiteral("Cancel"),
                              QStringLiteral("Look for")}));
    }

    void missingPairIsNamedOnTheCard()
    {
        // What a new user meets first: the default target, and no pair into Chinese.
        captureOver({QStringLiteral("Open the settings window"),
                     QStringLiteral("Translate the whole screen")},
                    QStringLiteral("zh-Hant"));
        m_road->saveScreen(QStringLiteral("on-device-missing-pair.png"));
        QVERIFY(m_road->overlayTexts().isEmpty());
        QVERIFY(panelShows(m_road->delegate().glassView(),
                           QStringLiteral("No Apertium language pair for en → zh-Hant is installed "
                                          "on this device; you can choose a remote engine in the "
                                          "settings instead.")));

        // Retrying cannot help: the card's button opens the settings at the Translation tab.
        const auto *card = m_road->delegate().glassView()->findChild<ErrorCardView *>();
        QVERIFY(card && card->actionButton());
        QCOMPARE(card->actionButton()->text(), QStringLiteral("Open Settings"));
        card->actionButton()->click();
        QWidget *settings = nullptr;
        QTRY_VERIFY((settings = visibleSettingsWindow()));
        const auto *tabs = settings->findChild<QTabWidget *>();
        QVERIFY(tabs->currentWidget()->findChild<TranslationTab *>());
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QTest::qWait(300);
        m_road->saveScreen(QStringLiteral("on-device-missing-pair-settings.png"));
        settings->close();
        QVERIFY(!m_road->delegate().glassView()->isProcessing());
    }
};

QTEST_MAIN(TestOnDeviceRoad)
#include "tst_OnDeviceRoad_x11.moc"
