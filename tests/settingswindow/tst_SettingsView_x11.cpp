/*
 * Works the whole settings window through its controls and checks what reaches the settings store,
 * the keyring, the autostart entry and the notifications, and that changes made elsewhere come
 * back to the controls. Controls are found by object name, which for most of them is the settings
 * key. init() drops the old window and resets everything stored; a test then prepares the store
 * and calls openForm(), which builds a window over it. Connection tests go to FakeConnectionTest,
 * which holds the completion until the test calls it, so the states before and after an answer can
 * both be seen.
 */
#include "engines/APIKeys.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "platform/AutostartEntry.h"
#include "platform/KeychainStore.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/APIKeyFields.h"
#include "settingswindow/AboutTab.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/SettingsWindowController.h"
#include "support/KeyboardInput.h"
#include "support/StdoutCapture.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {
// The engine's number is appended, so each remote engine has a consent of its own: engine 4's key
// ends in "engine.4".
const QString consentKeyPrefix = QStringLiteral("privacy.remoteTranslation.v1.engine.");

// Every notification posted while it lives, by name.
struct PostRecorder
{
    // The connection's context. The lambda holds this, and destroying the context ends the
    // connection, so no post can reach a recorder that is gone.
    QObject context;
    QList<QPair<QString, QVariant>> posts;
    PostRecorder()
    {
        // Listens to the centre's own signal and not to chosen names, so an empty list means that
        // nothing at all was posted.
        QObject::connect(&NotificationCenter::shared(), &NotificationCenter::posted, &context,
                         [this](const QString &name, const QVariant &object) {
                             posts.append({name, object});
                         });
    }
    // The objects in the order they were posted; the size of the list is the number of posts under
    // that name.
    QList<QVariant> objectsOf(const QString &name) const
    {
        QList<QVariant> objects;
        for (const auto &post : posts)
            if (post.first == name)
                objects.append(post.second);
        return objects;
    }
};

// A connection test that answers only when the test says so.
struct FakeConnectionTest
{
    int calls = 0;
    // The completion of the latest call. Calling it is the answer; a further call replaces it.
    ConnectionTestCompletion pending;
    ConnectionTest callable()
    {
        // Holds this, so the fake must stay where it is for as long as the view may start a test.
        // That is why it is a member of the test class.
        return [this](ConnectionTestCompletion completion) {
            ++calls;
            pending = std::move(completion);
        };
    }
};

// Counts the wheel turns that reach one widget.
struct WheelCounter : QObject
{
    // Turns null if the widget is destroyed, and then no event matches it.
    QPointer<QWidget> target;
    int turns = 0;
    explicit WheelCounter(QWidget *widget)
        : target(widget)
    {
        // A filter on the application sees an event before its receiver does, so a turn is counted
        // even when the control ignores it.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Counts only deliveries to the control itself. A turn it passes on to the page arrives
        // there as another object's event.
        if (event->type() == QEvent::Wheel && watched == target)
            ++turns;
        // Lets the event go on, so counting does not change what the wheel does.
        return false;
    }
};

// How near the widget's painting comes to a colour: the least distance of any pixel, in RGB.
int nearestDistance(QWidget *widget, const QColor &color)
{
    const QImage image = widget->grab().toImage();
    // Above the greatest possible distance, 3 × 255 = 765. A widget with no pixels therefore
    // returns 1000 and fails every "less than" check.
    int nearest = 1000;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The differences of the three channels added up: (0x30, 0x9a, 0x40) against (0x2e,
            // 0x9d, 0x3f) gives 2 + 3 + 1 = 6.
            const int distance = std::abs(pixel.red() - color.red())
                + std::abs(pixel.green() - color.green()) + std::abs(pixel.blue() - color.blue());
            nearest = std::min(nearest, distance);
        }
    }
    return nearest;
}

// The lightness between the darkest and the lightest pixel a widget paints, 0 to 255.
int lightnessRange(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    // Both start at the wrong end so that the first pixel replaces them. One flat colour gives 0,
    // and a widget without pixels gives -255.
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            darkest = std::min(darkest, lightness);
            lightest = std::max(lightest, lightness);
        }
    }
    return lightest - darkest;
}

// The colours expected of the status and outcome lines. The painted text must come within 24 of
// them, because smoothed glyph edges mix with the background.
const QColor statusGreen(0x2e, 0x9d, 0x3f);
const QColor statusOrange(0xd9, 0x82, 0x2b);

// A key left by one test would change another's status line and whether its connection test can be
// started.
void clearKeychain()
{
    for (const QString &account : APIKeys::all)
        KeychainStore::shared().remove(account);
}
} // namespace

class TestSettingsView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsWindowController> m_controller;
    FakeConnectionTest m_fakeTest;

    // A new window over the store as it is now, shown like the user opens it.
    SettingsView &openForm()
    {
        m_controller = std::make_unique<SettingsWindowController>();
        // Drops the calls and the held completion of an earlier test. The object keeps its
        // address, which the callable handed out next relies on.
        m_fakeTest = {};
        // Set before the window is shown, so no press of the button can start the real connection
        // test.
        m_controller->view()->testConnection = m_fakeTest.callable();
        m_controller->showWindow();
        return *m_controller->view();
    }
    // Finds a control by name and type on any tab. When there is none, it warns with the name and
    // returns null, so the log says which control a failing test was after.
    template<typename Widget> Widget *control(const QString &name)
    {
        auto *widget = m_controller->window()->findChild<Widget *>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }
    // Shown on its tab, whichever tab is in front.
    static bool isShownOnItsTab(QWidget *widget)
    {
        QWidget *page = widget;
        // Climbs to the tab's page, the widget whose parent is the tab widget's internal stack.
        // Visibility is then asked relative to that page: plain isVisible() is false for
        // everything on a tab that is not in front.
        while (page->parentWidget() && !qobject_cast<QStackedWidget *>(page->parentWidget()))
            page = page->parentWidget();
        return widget->isVisibleTo(page);
    }
    bool isShown(const QString &name)
    {
        // A control that does not exist counts as not shown.
        QWidget *widget = control<QWidget>(name);
        return widget && isShownOnItsTab(widget);
    }
    QPushButton *testButton()
    {
        return control<QPushButton>(QStringLiteral("testConnectionButton"));
    }
    QString outcomeLine()
    {
        QLabel *label = control<QLabel>(QStringLiteral("connectionTestMessage"));
        // A hidden label may still hold its old text, so hidden is reported as an empty string.
        return isShownOnItsTab(label) ? label->text() : QString();
    }
    void selectEngine(int engine)
    {
        auto *picker = control<QComboBox>(SettingsKeys::translationEngine);
        // Looks the item up by its data, so the order of the list does not matter. A number with
        // no item gives -1, which deselects.
        picker->setCurrentIndex(picker->findData(qint64(engine)));
    }
    QString shownStatusLine(int engine)
    {
        // Searches only inside this engine's section, because the label's name does not say which
        // engine it belongs to. A section without such a label, or with a hidden one, gives an
        // empty string.
        const auto labels = control<QWidget>(QStringLiteral("engineSection%1").arg(engine))
                                ->findChildren<QLabel *>(QStringLiteral("apiKeyStatus"));
        if (labels.isEmpty() || !isShownOnItsTab(labels.first()))
            return {};
        return labels.first()->text();
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }
    void init()
    {
        // The old window goes first: its controls follow the store and would react to the resets
        // below.
        m_controller.reset();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        TestEnvironment::clearSettings();
        clearKeychain();
        // The entry is a file of its own; one left behind would show launch at login as on.
        QFile::remove(AutostartEntry::filePath());
    }
    void cleanupTestCase()
    {
        m_controller.reset();
        clearKeychain();
    }

    void emptyStoreShowsEveryDefaultAndWritesNothing()
    {
        // The language was chosen in init(); a new user has nothing stored at all.
        TestEnvironment::clearSettings();
        // Listens before the form is built, so a post made during its construction is caught too.
        PostRecorder recorder;
        SettingsView &view = openForm();
        QVERIFY(QTest::qWaitForWindowExposed(m_controller->window()));
        // Brings each tab to the front and lets events run, so that anything written only on
        // showing a page, or a little later, is in the store before the final check.
        for (int tab = 0; tab < view.tabs()->count(); ++tab) {
            view.tabs()->setCurrentIndex(tab);
            QTest::qWait(20);
        }
        const auto pickerValue
            = [this](const QString &key) { return control<QComboBox>(key)->currentData(); };
        QCOMPARE(pickerValue(SettingsKeys::appLanguage), QVariant(QStringLiteral("system")));
        QCOMPARE(pickerValue(SettingsKeys::translationEngine), QVariant(qint64(0)));
        QCOMPARE(pickerValue(SettingsKeys::targetLanguageCode),
                 QVariant(QStringLiteral("zh-Hant")));
        QCOMPARE(pickerValue(SettingsKeys::triggerMode), QVariant(qint64(0)));
        QCOMPARE(pickerValue(SettingsKeys::translationClickGesture), QVariant(qint64(1)));
        QCOMPARE(pickerValue(SettingsKeys::neonBorderColor), QVariant(QStringLiteral("white")));
        QVERIFY(control<QCheckBox>(SettingsKeys::targetLanguageFollowsInterface)->isChecked());
        // While the target follows the interface language, it cannot be picked by hand.
        QVERIFY(!control<QComboBox>(SettingsKeys::targetLanguageCode)->isEnabled());
        QVERIFY(!control<QCheckBox>(SettingsKeys::autoHide)->isChecked());
        QVERIFY(!control<QCheckBox>(SettingsKeys::autoCopy)->isChecked());
        QVERIFY(control<QCheckBox>(SettingsKeys::showInDock)->isChecked());
        QVERIFY(control<QCheckBox>(SettingsKeys::isFontSizeAuto)->isChecked());
        QVERIFY(!control<QCheckBox>(QStringLiteral("launchAtLogin"))->isChecked());
        // One slider step is 0.05 of opacity: 15 × 0.05 = 0.75, which the line shows as 75%.
        QCOMPARE(control<QSlider>(SettingsKeys::glassOpacity)->value(), 15);
        QCOMPARE(control<QLabel>(SettingsKeys::glassOpacity + QStringLiteral("Line"))->text(),
                 QStringLiteral("玻璃透明度：75%"));
        QCOMPARE(control<QSlider>(SettingsKeys::fontSize)->value(), 20);
        QCOMPARE(control<QLineEdit>(SettingsKeys::microsoftApiRegion)->text(),
                 SettingsKeys::defaultMicrosoftApiRegion);
        QCOMPARE(control<QLineEdit>(SettingsKeys::openAIModel)->text(),
                 SettingsKeys::defaultOpenAIModel);
        QCOMPARE(control<QLineEdit>(SettingsKeys::anthropicModel)->text(),
                 SettingsKeys::defaultAnthropicModel);
        QCOMPARE(control<QLineEdit>(SettingsKeys::compatibleBaseURL)->text(),
                 SettingsKeys::defaultCompatibleBaseURL);
        QCOMPARE(control<QLineEdit>(SettingsKeys::compatibleModel)->text(),
                 SettingsKeys::defaultCompatibleModel);
        QCOMPARE(control<QPushButton>(QStringLiteral("hotkeyRecorder"))->text(),
                 QStringLiteral("Alt+T"));
        // Showing a default must not store it; otherwise an untouched setting could no longer be
        // told from a chosen one.
        QCOMPARE(UserDefaults::standard().storedKeys(), QStringList());
        QVERIFY(recorder.posts.isEmpty());
    }

    void sectionsAndTestAvailability_data()
    {
        QTest::addColumn<QVariant>("engine");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QString>("key");
        // Extra settings stored before the form opens, used to empty a field that otherwise has a
        // default.
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<bool>("privacyShown");
        QTest::addColumn<int>("engineSection");
        QTest::addColumn<QString>("statusLine");
        QTest::addColumn<bool>("canTest");
        const QString free = QStringLiteral("✓ 將使用 Google 免費版（有流量與請求頻率限制）");
        const QString empty = QStringLiteral("⚠️ API Key 為空，將無法進行翻譯！");
        const QVariantMap none;
        // The on-device engine has no privacy section and can be tested without consent or key.
        QTest::newRow("on-device")
            << QVariant(0) << false << "" << none << false << 0 << "" << true;
        QTest::newRow("google, consent, no key: free endpoint")
            << QVariant(1) << true << "" << none << true << 1 << free << true;
        // The status line speaks of the key alone and does not change with the missing consent;
        // only the test button does.
        QTest::newRow("google without consent")
            << QVariant(1) << false << "" << none << true << 1 << free << false;
        // An empty region does not block the test, unlike the emptied model and base URL further
        // down.
        QTest::newRow("microsoft, key, empty region")
            << QVariant(2) << true << "k" << QVariantMap {{SettingsKeys::microsoftApiRegion, ""}}
            << true << 2 << "" << true;
        QTest::newRow("microsoft without key")
            << QVariant(2) << true << "" << none << true << 2 << empty << false;
        // Two different checks meet here. The warning looks for an empty key, and three spaces are
        // not empty; the test button treats a blank key as no key.
        QTest::newRow("gemini, key of spaces: no warning, no test")
            << QVariant(3) << true << "   " << none << true << 3 << "" << false;
        QTest::newRow("deepl with key")
            << QVariant(4) << true << "k:fx" << none << true << 4 << "" << true;
        QTest::newRow("deepl, key, no consent")
            << QVariant(4) << false << "k:fx" << none << true << 4 << "" << false;
        QTest::newRow("openai, key, emptied model")
            << QVariant(5) << true << "k" << QVariantMap {{SettingsKeys::openAIModel, " "}} << true
            << 5 << "" << false;
        QTest::newRow("claude with key and default model")
            << QVariant(6) << true << "k" << none << true << 6 << "" << true;
        QTest::newRow("compatible, emptied base URL")
            << QVariant(7) << true << "k" << QVariantMap {{SettingsKeys::compatibleBaseURL, ""}}
            << true << 7 << "" << false;
        QTest::newRow("compatible, key, base URL, model")
            << QVariant(7) << true << "k" << none << true << 7 << "" << true;
        // A number outside 0 to 7 falls back to the on-device section but is not treated as that
        // engine: there is nothing to test, even though on-device itself can be tested.
        QTest::newRow("stored 9: on-device section, nothing to test")
            << QVariant(9) << true << "" << none << false << 0 << "" << false;
        QTest::newRow("stored -1")
            << QVariant(-1) << true << "" << none << false << 0 << "" << false;
    }
    void sectionsAndTestAvailability()
    {
        QFETCH(QVariant, engine);
        QFETCH(bool, consent);
        QFETCH(QString, key);
        QFETCH(QVariantMap, settings);
        QFETCH(int, engineSection);
        UserDefaults &store = UserDefaults::standard();
        // Stored as it comes, without a range check, so that 9 and -1 reach the form as a damaged
        // store would give them.
        store.set(SettingsKeys::translationEngine, engine);
        // Every remote engine gets the same consent, so the row does not depend on which engine it
        // picks.
        for (int raw = 1; raw <= 7; ++raw)
            store.set(consentKeyPrefix + QString::number(raw), consent);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            store.set(it.key(), it.value());
        // The range check keeps 9 and -1, which name no engine, from saving a key. Keys go in
        // before openForm(), because the form reads them when it opens.
        if (const auto account = APIKeyFields::account(TranslationEngine(engine.toInt()));
            account && engine.toInt() >= 1 && engine.toInt() <= 7 && !key.isEmpty())
            QVERIFY(KeychainStore::shared().save(key, *account));

        openForm();
        QTEST(isShown(QStringLiteral("privacySection")), "privacyShown");
        // Goes through all eight sections, so exactly one may be shown, and it must be the
        // expected one.
        for (int raw = 0; raw < 8; ++raw)
            QCOMPARE(isShown(QStringLiteral("engineSection%1").arg(raw)), raw == engineSection);
        QTEST(shownStatusLine(engineSection), "statusLine");
        QTEST(testButton()->isEnabled(), "canTest");
        // The engine picker selects nothing for a value that names no engine.
        if (engine.toInt() < 0 || engine.toInt() > 7)
            QCOMPARE(control<QComboBox>(SettingsKeys::translationEngine)->currentIndex(), -1);
    }

    void keyFieldsAreSavedToTheKeyringAndMoveLegacyCopies()
    {
        UserDefaults &store = UserDefaults::standard();
        // The old copy lies in the plain settings under the same name that the keyring uses for
        // the account.
        store.set(APIKeys::deeplApiKey, QStringLiteral("legacy-key:fx"));
        store.set(SettingsKeys::translationEngine, 4);
        openForm();
        // Opening the form moved the legacy copy into the keyring.
        QVERIFY(!store.contains(APIKeys::deeplApiKey));
        QCOMPARE(KeychainStore::shared().read(APIKeys::deeplApiKey),
                 QStringLiteral("legacy-key:fx"));
        auto *field = control<QLineEdit>(APIKeys::deeplApiKey);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QCOMPARE(field->text(), QStringLiteral("legacy-key:fx"));

        // Typing does not wait for the keyring; the pause after it saves.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("new key "));
        // Retries while events run, since the save comes only after the pause. The trailing space
        // is expected back: keys are stored as typed, not trimmed.
        QTRY_COMPARE(KeychainStore::shared().read(APIKeys::deeplApiKey),
                     QStringLiteral("new key "));

        // Closing the window saves what was typed just before.
        store.set(APIKeys::deeplApiKey, QStringLiteral("stale legacy copy"));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("x"));
        m_controller->window()->close();
        // Checked at once, without retries: closing must save before it returns and not leave it
        // to the pause.
        QCOMPARE(KeychainStore::shared().read(APIKeys::deeplApiKey), QStringLiteral("new key x"));
        QVERIFY(!store.contains(APIKeys::deeplApiKey));

        // Emptying the field deletes the item.
        m_controller->showWindow();
        field->clear();
        // clear() changes the text from code, for which Qt sends no textEdited, so the signal is
        // sent by hand as if the user had deleted the text.
        emit field->textEdited(QString());
        m_controller->view()->apiKeys().flush();
        // notFound, and not an item with an empty value: an emptied field must leave nothing in
        // the keyring.
        QCOMPARE(KeychainStore::shared().lookup(APIKeys::deeplApiKey).status,
                 KeychainStore::ReadStatus::notFound);

        // Reopening keeps the field as it was left.
        m_controller->window()->close();
        m_controller->showWindow();
        // The pointer from before is still good, because closing hides the window and keeps its
        // controls.
        QCOMPARE(field->text(), QString());
    }

    void connectionTestShowsItsProgressAndOutcome_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("line");
        QTest::newRow("success") << true << QStringLiteral("連線成功：你好");
        QTest::newRow("failure") << false << QStringLiteral("連線失敗：服務無法使用");
    }
    void connectionTestShowsItsProgressAndOutcome()
    {
        QFETCH(bool, succeeds);
        SettingsView &view = openForm();
        // With an empty store the engine is on-device, so the button works without consent or key.
        QVERIFY(testButton()->isEnabled());
        QTest::mouseClick(testButton(), Qt::LeftButton);
        // The fake holds the answer, so the window stays in its running state for the next two
        // checks: button off, progress shown.
        QCOMPARE(m_fakeTest.calls, 1);
        QVERIFY(!testButton()->isEnabled());
        QVERIFY(isShown(QStringLiteral("testConnectionProgress")));
        // The outcome is either the translated text or an error, and the line puts its own prefix
        // before it: "你好" becomes "連線成功：你好".
        m_fakeTest.pending(succeeds ? ConnectionTestOutcome(QStringLiteral("你好"))
                                    : ConnectionTestOutcome(AppError {
                                        QStringLiteral("t"), 1, QStringLiteral("服務無法使用")}));
        QTEST(outcomeLine(), "line");
        QCOMPARE(view.connectionTestSucceeded(), succeeds);
        QVERIFY(testButton()->isEnabled());
        QVERIFY(!isShown(QStringLiteral("testConnectionProgress")));

        // Closing and reopening keeps the line; the next press clears it until its outcome.
        m_controller->window()->close();
        m_controller->showWindow();
        QTEST(outcomeLine(), "line");
        QTest::mouseClick(testButton(), Qt::LeftButton);
        // The second test has not been answered yet, so the old outcome must not stand beside a
        // running test.
        QCOMPARE(outcomeLine(), QString());
    }

    // The spinner is seen on the light button; an outcome of three lines shows whole, and in
    // its colour at full strength.
    void connectionTestProgressAndALongOutcomeAreSeen()
    {
        openForm();
        QVERIFY(QTest::qWaitForWindowExposed(m_controller->window()));
        // The checks below need real painting and visibility, so the translation tab must be in
        // front.
        m_controller->view()->tabs()->setCurrentIndex(1);
        QTest::mouseClick(testButton(), Qt::LeftButton);
        auto *spinner = control<QWidget>(QStringLiteral("testConnectionProgress"));
        // A spinner in nearly the colour of its background would give a small range; more than 100
        // of 255 can be seen.
        QVERIFY(lightnessRange(spinner) > 100);

        const QString longMessage = QStringLiteral(
            "Apertium 沒有這個語言組合的離線翻譯；請安裝對應的語言組合套件，或在設定中改用"
            "其他翻譯引擎。這段說明夠長，在設定視窗的寬度下一定會排成三行以上。");
        m_fakeTest.pending(ConnectionTestOutcome(AppError {QStringLiteral("t"), 1, longMessage}));
        auto *outcome = control<QLabel>(QStringLiteral("connectionTestMessage"));
        QTRY_VERIFY(outcome->isVisible());
        const int lineSpacing = QFontMetrics(outcome->font()).lineSpacing();
        // Makes sure that the message does wrap to three lines at this width; without that, the
        // height check below would prove little.
        QVERIFY(outcome->heightForWidth(outcome->width()) >= 3 * lineSpacing);
        // heightForWidth() is the height the wrapped text needs, and a lower label would cut its
        // last line. The layout catches up later, hence the retry.
        QTRY_VERIFY(outcome->height() >= outcome->heightForWidth(outcome->width()));
        // Text drawn half transparent would have no pixel this near to the full colour.
        QVERIFY(nearestDistance(outcome, statusOrange) < 24);
    }

    void keyStatusLinesAreAtFullStrength_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QColor>("color");
        QTest::newRow("free Google endpoint, green") << 1 << statusGreen;
        // No consent is stored for either row; the status line appears without it.
        QTest::newRow("DeepL without a key, orange") << 4 << statusOrange;
    }
    void keyStatusLinesAreAtFullStrength()
    {
        QFETCH(int, engine);
        QFETCH(QColor, color);
        UserDefaults::standard().set(SettingsKeys::translationEngine, qint64(engine));
        openForm();
        QVERIFY(QTest::qWaitForWindowExposed(m_controller->window()));
        m_controller->view()->tabs()->setCurrentIndex(1);
        const auto labels = control<QWidget>(QStringLiteral("engineSection%1").arg(engine))
                                ->findChildren<QLabel *>(QStringLiteral("apiKeyStatus"));
        // A second label with this name would make it unclear which one is measured.
        QCOMPARE(labels.size(), 1);
        QVERIFY(!labels.first()->text().isEmpty());
        QVERIFY(nearestDistance(labels.first(), color) < 24);
    }

    void aTestWhoseSettingsChangedShowsNoOutcome_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("engine") << "engine";
        QTest::newRow("consent") << "consent";
        QTest::newRow("key") << "key";
    }
    void aTestWhoseSettingsChangedShowsNoOutcome()
    {
        QFETCH(QString, change);
        UserDefaults &store = UserDefaults::standard();
        // A remote engine with consent: the test can start, and engine, consent and key are all
        // there to be changed.
        store.set(SettingsKeys::translationEngine, 1);
        store.set(consentKeyPrefix + QStringLiteral("1"), true);
        SettingsView &view = openForm();
        QTest::mouseClick(testButton(), Qt::LeftButton);
        QVERIFY(view.isTestingConnection());
        if (change == QLatin1String("engine"))
            selectEngine(4);
        else if (change == QLatin1String("consent"))
            control<QCheckBox>(QStringLiteral("remoteTranslationConsent"))->setChecked(false);
        else
            QTest::keyClicks(control<QLineEdit>(APIKeys::googleApiKey), QStringLiteral("k"));
        // The change itself ends the test, before any answer has come.
        QVERIFY(!view.isTestingConnection());
        // The answer still comes, as a slow service's would. It belongs to the old settings, so it
        // must neither show a line nor bring the test back.
        m_fakeTest.pending(ConnectionTestOutcome(QStringLiteral("old answer")));
        QCOMPARE(outcomeLine(), QString());
        QVERIFY(!view.isTestingConnection());
    }

    void engineAndConsentChangesClearTheOutcomeAndStoreOnlyTheirKey()
    {
        UserDefaults &store = UserDefaults::standard();
        store.set(SettingsKeys::translationEngine, 1);
        store.set(consentKeyPrefix + QStringLiteral("1"), true);
        PostRecorder recorder;
        int capsuleRefreshes = 0;
        SettingsView &view = openForm();
        // Set after the form is open, so refreshes made while opening are not counted.
        view.refreshGlassPanelControlsOnMain = [&] { ++capsuleRefreshes; };
        QTest::mouseClick(testButton(), Qt::LeftButton);
        m_fakeTest.pending(ConnectionTestOutcome(QStringLiteral("ok")));
        QVERIFY(!outcomeLine().isEmpty());

        selectEngine(4);
        QCOMPARE(outcomeLine(), QString());
        auto *consent = control<QCheckBox>(QStringLiteral("remoteTranslationConsent"));
        // Engine 4 has no stored consent; the tick given to engine 1 must not carry over.
        QVERIFY(!consent->isChecked());
        QVERIFY(!testButton()->isEnabled());
        // The capsule follows one turn of the event loop later.
        QCOMPARE(capsuleRefreshes, 0);
        // The refresh is put off, so the count is 0 right after the change and is awaited here.
        QTRY_COMPARE(capsuleRefreshes, 1);

        consent->setChecked(true);
        QCOMPARE(store.object(consentKeyPrefix + QStringLiteral("4")), QVariant(true));
        consent->setChecked(false);
        // Withdrawn consent is stored as false and not removed; engine 1's consent stays as it
        // was.
        QCOMPARE(store.object(consentKeyPrefix + QStringLiteral("4")), QVariant(false));
        QCOMPARE(store.object(consentKeyPrefix + QStringLiteral("1")), QVariant(true));
        for (const int other : {2, 3, 5, 6, 7})
            QVERIFY(!store.contains(consentKeyPrefix + QString::number(other)));
        // Engine and consent changes reach the capsule through the hook alone and post no
        // notification.
        QVERIFY(recorder.posts.isEmpty());

        // Back to an engine whose consent is stored shows that consent.
        selectEngine(1);
        QVERIFY(consent->isChecked());
    }

    void languageTargetGestureAndModePickers()
    {
        UserDefaults &store = UserDefaults::standard();
        PostRecorder recorder;
        int capsuleRefreshes = 0;
        SettingsView &view = openForm();
        view.refreshGlassPanelControlsOnMain = [&] { ++capsuleRefreshes; };
        auto *language = control<QComboBox>(SettingsKeys::appLanguage);
        language->setCurrentIndex(language->findData(QStringLiteral("ja")));
        QCOMPARE(store.string(SettingsKeys::appLanguage), QStringLiteral("ja"));
        QCOMPARE(recorder.objectsOf(Notifications::appLanguageDidChange).size(), 1);
        // The follow toggle is on by default, so choosing the interface language also stores the
        // target and announces it.
        QCOMPARE(store.string(SettingsKeys::targetLanguageCode), QStringLiteral("ja"));
        QVERIFY(recorder.objectsOf(Notifications::targetLanguageChanged)
                    .contains(QVariant(QStringLiteral("ja"))));
        // The whole form and the window title follow the language.
        QCOMPARE(view.tabs()->tabText(0), QStringLiteral("一般"));
        QCOMPARE(view.tabs()->tabText(1), QStringLiteral("翻訳"));

        // With the follow toggle off, only the interface language changes.
        control<QCheckBox>(SettingsKeys::targetLanguageFollowsInterface)->setChecked(false);
        auto *target = control<QComboBox>(SettingsKeys::targetLanguageCode);
        QVERIFY(target->isEnabled());
        // Emptied before each step, so the checks that follow see only that step's posts.
        recorder.posts.clear();
        language->setCurrentIndex(language->findData(QStringLiteral("en")));
        QCOMPARE(store.string(SettingsKeys::targetLanguageCode), QStringLiteral("ja"));
        QVERIFY(recorder.objectsOf(Notifications::targetLanguageChanged).isEmpty());
        QCOMPARE(recorder.objectsOf(Notifications::appLanguageDidChange).size(), 1);

        recorder.posts.clear();
        target->setCurrentIndex(target->findData(QStringLiteral("ko")));
        // Exactly one post, carrying the new code; a second would make the lists differ.
        QCOMPARE(recorder.objectsOf(Notifications::targetLanguageChanged),
                 QList<QVariant> {QStringLiteral("ko")});

        // Turning the follow toggle on again stores the interface language's target.
        recorder.posts.clear();
        control<QCheckBox>(SettingsKeys::targetLanguageFollowsInterface)->setChecked(true);
        QCOMPARE(store.string(SettingsKeys::targetLanguageCode), QStringLiteral("en"));
        QVERIFY(!recorder.objectsOf(Notifications::targetLanguageChanged).isEmpty());
        // The number of posts is left open here, but none may carry another language, such as the
        // "ko" chosen before.
        for (const QVariant &code : recorder.objectsOf(Notifications::targetLanguageChanged))
            QCOMPARE(code, QVariant(QStringLiteral("en")));

        recorder.posts.clear();
        auto *gesture = control<QComboBox>(SettingsKeys::translationClickGesture);
        gesture->setCurrentIndex(gesture->findData(qint64(0)));
        // The post carries the chosen value itself, so an observer need not read the store.
        QCOMPARE(recorder.objectsOf(Notifications::translationClickGestureChanged),
                 QList<QVariant> {qint64(0)});

        recorder.posts.clear();
        auto *mode = control<QComboBox>(SettingsKeys::triggerMode);
        mode->setCurrentIndex(mode->findData(qint64(1)));
        QCOMPARE(store.integer(SettingsKeys::triggerMode), 1);
        // The trigger mode posts nothing; the capsule learns of it through the refresh hook, which
        // runs a little later.
        QVERIFY(recorder.posts.isEmpty());
        QTRY_COMPARE(capsuleRefreshes, 1);
    }

    // A control shows its key's value as soon as anyone writes it: another part of the program
    // (the panel's capsule writes the trigger mode and posts nothing) or another program.
    void controlsFollowEveryWriter_data()
    {
        QTest::addColumn<bool>("byAnotherProgram");
        QTest::newRow("the program's own write") << false;
        QTest::newRow("another program's write") << true;
    }
    void controlsFollowEveryWriter()
    {
        QFETCH(bool, byAnotherProgram);
        UserDefaults &store = UserDefaults::standard();
        openForm();
        QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
        auto *mode = control<QComboBox>(SettingsKeys::triggerMode);
        auto *copy = control<QCheckBox>(SettingsKeys::autoCopy);
        QCOMPARE(mode->currentData(), QVariant(qint64(0)));
        QVERIFY(!copy->isChecked());
        if (byAnotherProgram) {
            QTest::qWait(50); // a file time of its own, so the store sees the change
            // QSaveFile puts the new file in place of the old one in a single step, so the store
            // never reads half of it.
            QSaveFile file(store.filePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"triggerMode": 1, "autoCopy": true})");
            QVERIFY(file.commit());
            // A change from outside is noticed only once events run, so it is awaited. The
            // program's own write, in the other branch, must show at once.
            QTRY_COMPARE(mode->currentData(), QVariant(qint64(1)));
        } else {
            store.set(SettingsKeys::triggerMode, qint64(1));
            store.set(SettingsKeys::autoCopy, true);
            QCOMPARE(mode->currentData(), QVariant(qint64(1)));
        }
        // Both keys changed in the same write, so once the first control has followed, the second
        // must have too.
        QVERIFY(copy->isChecked());
    }

    // With the real pointer over a picker or slider, the wheel scrolls the page and changes
    // nothing; once the control has the keyboard focus, the wheel is the control's.
    void theWheelIsAControlsOnlyWithFocus_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key");
        QTest::newRow("engine") << 1 << SettingsKeys::translationEngine;
        QTest::newRow("gesture") << 1 << SettingsKeys::translationClickGesture;
        QTest::newRow("trigger mode") << 1 << SettingsKeys::triggerMode;
        QTest::newRow("opacity slider") << 2 << SettingsKeys::glassOpacity;
    }
    void theWheelIsAControlsOnlyWithFocus()
    {
        QFETCH(int, tab);
        QFETCH(QString, key);
        SettingsView &view = openForm();
        QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
        view.tabs()->setCurrentIndex(tab);
        auto *page = qobject_cast<QScrollArea *>(view.tabs()->currentWidget());
        // Found as a plain QWidget, because the rows name both pickers and sliders.
        auto *control = m_controller->window()->findChild<QWidget *>(key);
        QVERIFY(page && control);
        // The real pointer can only be put over a control that is scrolled into view.
        page->ensureWidgetVisible(control);
        QScrollBar *bar = page->verticalScrollBar();
        // One number for both kinds: the picker's index or the slider's value.
        const auto value = [control] {
            if (auto *picker = qobject_cast<QComboBox *>(control))
                return picker->currentIndex();
            return qobject_cast<QSlider *>(control)->value();
        };
        const auto turnWheelOver = [control](bool down) {
            WheelCounter counter(control);
            // The window manager may still be placing the window: the pointer is moved again
            // until the control itself is under it.
            QVERIFY(QTest::qWaitFor([control] {
                const QPoint at = control->mapToGlobal(control->rect().center());
                KeyboardInput::xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                                        QString::number(at.y())});
                return QTest::qWaitFor([control] { return control->underMouse(); }, 500);
            }));
            // X11 reports the wheel as mouse buttons: 4 is a turn up, 5 a turn down.
            KeyboardInput::xdotool({QStringLiteral("click"), down ? "5" : "4"});
            // The turn comes back through the X server, so it is awaited. Without this, "the value
            // did not change" could pass merely because the turn had not arrived yet.
            QTRY_VERIFY(counter.turns > 0);
        };

        QVERIFY(!control->hasFocus());
        const int before = value();
        const int scrolledBefore = bar->value();
        // Turns towards where the page can still scroll: down, or up if it is already at its end.
        turnWheelOver(bar->value() < bar->maximum());
        QCOMPARE(value(), before);
        // An unfocused control must not even store the value it already shows.
        QVERIFY(!UserDefaults::standard().contains(key));
        // A page that fits its viewport has nothing to scroll and stays where it is.
        if (bar->maximum() > 0)
            QVERIFY(bar->value() != scrolledBefore);

        control->setFocus(Qt::TabFocusReason);
        page->ensureWidgetVisible(control);
        QTRY_VERIFY(control->hasFocus());
        // Whether the value is at its upper end, where only one direction can still change it.
        const bool atEnd = qobject_cast<QComboBox *>(control)
            ? value() == qobject_cast<QComboBox *>(control)->count() - 1
            : value() == qobject_cast<QSlider *>(control)->maximum();
        // On a slider the wheel's down turn lowers the value, on a picker it picks the next.
        turnWheelOver(qobject_cast<QComboBox *>(control) ? !atEnd : atEnd);
        QVERIFY(value() != before);
        QVERIFY(UserDefaults::standard().contains(key));
    }

    void appearanceControlsPostTheirNotifications()
    {
        UserDefaults &store = UserDefaults::standard();
        PostRecorder recorder;
        openForm();
        auto *border = control<QComboBox>(SettingsKeys::neonBorderColor);
        border->setCurrentIndex(border->findData(QStringLiteral("none")));
        QCOMPARE(store.string(SettingsKeys::neonBorderColor), QStringLiteral("none"));
        QCOMPARE(recorder.objectsOf(Notifications::updateNeonBorder).size(), 1);

        auto *opacity = control<QSlider>(SettingsKeys::glassOpacity);
        // From the default 15 this sets 14, 13, 12, 11 and 10: five changes, and so the five posts
        // expected below, one for each.
        for (int step = opacity->value() - 1; step >= 10; --step)
            opacity->setValue(step);
        // Step 10 × 0.05 = 0.5.
        QCOMPARE(store.doubleValue(SettingsKeys::glassOpacity), 0.5);
        QCOMPARE(recorder.objectsOf(Notifications::updateGlassOpacity).size(), 5);
        QCOMPARE(control<QLabel>(SettingsKeys::glassOpacity + QStringLiteral("Line"))->text(),
                 QStringLiteral("玻璃透明度：50%"));
        opacity->setValue(opacity->minimum());
        // The slider's lowest step still stores 0.1, so the glass cannot be set to fully clear.
        QCOMPARE(store.doubleValue(SettingsKeys::glassOpacity), 0.1);

        // The size slider is shown only when the automatic size is off.
        QVERIFY(!isShown(SettingsKeys::fontSize));
        control<QCheckBox>(SettingsKeys::isFontSizeAuto)->setChecked(false);
        QVERIFY(isShown(SettingsKeys::fontSize));
        recorder.posts.clear();
        control<QSlider>(SettingsKeys::fontSize)->setValue(31);
        QCOMPARE(store.doubleValue(SettingsKeys::fontSize), 31.0);
        QCOMPARE(control<QLabel>(SettingsKeys::fontSize + QStringLiteral("Line"))->text(),
                 QStringLiteral("自訂文字大小：31 pt"));
        // Unlike border and opacity, a new font size is stored without a post.
        QVERIFY(recorder.posts.isEmpty());
        // With the automatic size off, the overlay's size is the stored one.
        QCOMPARE(Settings::overlayFontSize(store), 31.0);
    }

    void launchAtLoginWritesTheEntryAndUndoesAFailure()
    {
        openForm();
        auto *toggle = control<QCheckBox>(QStringLiteral("launchAtLogin"));
        toggle->setChecked(true);
        QVERIFY(AutostartEntry::isEnabled(QCoreApplication::applicationFilePath()));
        toggle->setChecked(false);
        QVERIFY(!AutostartEntry::isEnabled(QCoreApplication::applicationFilePath()));

        // A file where the autostart folder belongs makes the write fail.
        const QString folder = QFileInfo(AutostartEntry::filePath()).absolutePath();
        // The folder has to go before a plain file can take its name; no entry can then be written
        // below that path.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Captures only what is printed during this one change, so the single line must come from
        // the failed write.
        const QStringList lines = capturedStdout([&] { toggle->setChecked(true); });
        // Removed before the checks, so a check that fails does not leave the blocked path to
        // later tests.
        QFile::remove(folder);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(QStringLiteral("SMAppService failed: ")));
        QVERIFY(toggle->isChecked());
        // The toggle is still on straight after the failure and goes back once the event loop has
        // run.
        QTRY_VERIFY(!toggle->isChecked());
        QVERIFY(!AutostartEntry::isEnabled(QCoreApplication::applicationFilePath()));
    }

    // An entry the desktop turned off shows the toggle off; turning it on writes ours.
    void launchAtLoginTurnedOffByTheDesktopShowsOff()
    {
        const QString program = QCoreApplication::applicationFilePath();
        QVERIFY(AutostartEntry::enable(program).succeeded);
        QFile entry(AutostartEntry::filePath());
        QVERIFY(entry.open(QIODevice::Append));
        // In a desktop entry, Hidden=true means that the entry counts as deleted. It is appended
        // to the one just enabled, so the file is there, complete, and yet off.
        entry.write("Hidden=true\n");
        entry.close();
        openForm();
        auto *toggle = control<QCheckBox>(QStringLiteral("launchAtLogin"));
        QVERIFY(!toggle->isChecked());
        toggle->setChecked(true);
        QVERIFY(AutostartEntry::isEnabled(program));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // Turning the toggle on must write the entry anew; a Hidden line left in it would keep it
        // off.
        QVERIFY(!entry.readAll().contains("Hidden"));
    }

    void aRefreshWhileRecordingKeepsThePrompt()
    {
        SettingsView &view = openForm();
        view.tabs()->setCurrentIndex(3);
        auto *recorder = control<QPushButton>(QStringLiteral("hotkeyRecorder"));
        QTest::mouseClick(recorder, Qt::LeftButton);
        const QString promptKey = QStringLiteral("請按下組合鍵... (按 ESC 取消)");
        QCOMPARE(recorder->text(), localizedString(promptKey));
        // A refresh and a change of language both set the form's texts again. Neither may put the
        // stored hot key over the prompt while recording goes on.
        view.refresh();
        LocalizationManager::shared().setLanguage(QStringLiteral("ko"));
        QCOMPARE(recorder->text(), localizedString(promptKey));
        // Shows that the prompt really changed to Korean, since the key is the Chinese text
        // itself.
        QVERIFY(recorder->text() != promptKey);
    }

    void aboutShowsTheVersionAndOnlyAValidMailLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("link");
        QTest::newRow("valid") << "support@qorvel.com"
                               << "mailto:support@qorvel.com";
        QTest::newRow("none configured") << ""
                                         << "";
        QTest::newRow("no domain dot") << "support@localhost"
                                       << "";
        // A "?" or "&" would start further fields in a mailto link, so an address holding one
        // gives no link at all.
        QTest::newRow("extra recipients") << "a@b.com?cc=c@d.com"
                                          << "";
        QTest::newRow("header injection") << "a@b.com&body=x"
                                          << "";
        QTest::newRow("spaces") << "a b@c.com"
                                << "";
    }
    void aboutShowsTheVersionAndOnlyAValidMailLink()
    {
        QFETCH(QString, address);
        QFETCH(QString, link);
        SettingsView &view = openForm();
        // Replaces the source of the version; the refresh below is needed for the line to read it.
        view.programVersion = [] {
            return ProgramVersion {QStringLiteral("1.2"), QStringLiteral("34")};
        };
        view.refresh();
        QCOMPARE(control<QLabel>(QStringLiteral("versionLine"))->text(),
                 QStringLiteral("1.2 (Build 34)"));
        auto *about = m_controller->window()->findChild<AboutTab *>();
        // Set on the open tab, which must show or hide the link without being built again.
        about->setSupportMailAddress(address);
        QCOMPARE(AboutTab::mailLink(address), link);
        // No valid link means no visible line, not a line with an empty link.
        QCOMPARE(isShown(QStringLiteral("mailLink")), !link.isEmpty());
        if (!link.isEmpty())
            QVERIFY(control<QLabel>(QStringLiteral("mailLink"))->text().contains(link));
    }

    void windowIsMadeOnceAndRetitled()
    {
        openForm();
        QCOMPARE(m_controller->window()->windowTitle(), QStringLiteral("Lumivane｜澄影通言 設定"));
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        // The same window takes a new title when the language changes; it is not opened again.
        QVERIFY(m_controller->window()->windowTitle() != QStringLiteral("Lumivane｜澄影通言 設定"));
        QCOMPARE(m_controller->view()->tabs()->tabText(0), QStringLiteral("General"));
    }
};

// Creates the QApplication that widgets need and runs the private slots. The .moc include after it
// is needed because a class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestSettingsView)
#include "tst_SettingsView_x11.moc"
