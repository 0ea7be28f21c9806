/*
 * Drives the glass panel with mouse events, stored settings and posted notifications, then checks
 * the translation count, geometry, border and glass state, and painted pixels. Tests of input
 * build a Panel, which puts a GlassView into a shown TransparentWindow and counts translate
 * requests; tests of the view alone create it directly. Settings live in one shared store that is
 * cleared before each test. A changed opacity or border colour is stored first and then announced
 * through NotificationCenter, because the view reads the store when told to. Desktop options take
 * effect some time after they are set, so the tests wait for them.
 */
#include "localization/LocalizationManager.h"
#include "panel/ControlCapsuleView.h"
#include "panel/GlassView.h"
#include "panel/NeonBorderView.h"
#include "panel/PassThroughHostingView.h"
#include "panel/TransparentWindow.h"
#include "panel/VisualEffectView.h"
#include "platform/AccessibilityOptions.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/DesktopSettings.h"
#include "support/TestEnvironment.h"
#include "widgets/PointFont.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {
UserDefaults &store()
{
    return UserDefaults::standard();
}

// An invalid QVariant stands for an absent key, so one data column can hold both stored values and
// the untouched default. Removing the key, and not just skipping the write, also clears a value
// stored earlier in the same test, as glassOpacity needs after its 0.5.
void setOrRemove(const QString &key, const QVariant &value)
{
    if (value.isValid())
        store().set(key, value);
    else
        store().remove(key);
}

// A panel as the program builds it: the window, the glass view as its content, shown.
struct Panel
{
    Panel()
        : window(std::make_unique<TransparentWindow>(QRect(200, 150, 480, 280)))
        , glass(new GlassView)
    {
        // Panel itself deletes only the window. The glass view is kept as a plain pointer for
        // access.
        window->setContentView(glass);
        // The callback captures this, so a Panel has to stay where it was constructed. The tests
        // keep it in a local variable.
        glass->onTranslateTapped = [this] { ++translations; };
        // Showing comes before any input, because the events are sent to the window's native
        // handle and need it on screen.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QPoint globalCentre() const { return glass->mapToGlobal(glass->rect().center()); }
    QPoint local(const QPoint &global) const { return glass->mapFromGlobal(global); }

    // Input goes through the window, as the platform delivers it: double clicks are detected
    // by the application, not made up by the test.
    QWindow *handle() const { return window->windowHandle(); }
    // The position is mapped anew at each call. Once a drag has moved the window, the same global
    // point has another position inside it, so callers pass global points and leave the conversion
    // to this method.
    QPoint inWindow(const QPoint &global) const { return window->mapFromGlobal(global); }
    void press(const QPoint &global)
    {
        QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(global));
    }
    void moveTo(const QPoint &global) { QTest::mouseMove(handle(), inWindow(global)); }
    void release(const QPoint &global)
    {
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(global));
    }
    void click(const QPoint &global)
    {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, inWindow(global));
    }
    // mouseDClick sends two press and release pairs close together in time, so with the
    // single-click setting the first pair is already enough to translate.
    void doubleClick(const QPoint &global)
    {
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow(global));
    }
    // A press and release afterMs after the previous input, stamped as the platform stamps
    // them (QTest's own clicks are spaced out so that they never make a double click).
    void clickAfter(int afterMs, const QPoint &global)
    {
        // Advances QTest's shared mouse clock without really waiting, and stamps the press with
        // the result. With a last stamp of 5000 and afterMs 100, the press gets 5100 and the
        // release 5101, so another call with 100 presses at 5201.
        const int pressed = QTest::lastMouseTimestamp += afterMs;
        const QPointF at = inWindow(global);
        // The first button argument is the set of buttons held after the event, the second is the
        // button that changed. The press therefore passes LeftButton twice, and the release passes
        // NoButton and then LeftButton.
        qt_handleMouseEvent(handle(), at, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, pressed);
        qt_handleMouseEvent(handle(), at, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, ++QTest::lastMouseTimestamp);
        // Delivers the queued events, so that the caller can check the count as soon as this
        // returns.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TransparentWindow> window;
    GlassView *glass;
    int translations = 0;
};

// The high-contrast key of the first schema drives reduceTransparency, and the enable-animations
// key of the second drives reduceMotion when it is false.
const QString a11ySchema = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString interfaceSchema = QStringLiteral("org.gnome.desktop.interface");
} // namespace

// QTest runs a slot once for each row that the slot of the same name ending in _data adds, with
// init and cleanup around every row. State that must not leak from one row to the next belongs in
// those two.
class TestGlassView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    // Runs before each row, so a row that stores nothing really finds the key absent, whatever the
    // previous row stored.
    void init() { TestEnvironment::clearSettings(); }
    // Where the desktop settings cannot be changed, the tests that would change them skip
    // themselves, so nothing needs restoring. Otherwise the reset has to be waited for: the
    // options follow the desktop with a delay, and the next test could start with reduced motion
    // or an opaque glass.
    void cleanup()
    {
        if (!DesktopSettings::canChange())
            return;
        DesktopSettings::reset(a11ySchema, QStringLiteral("high-contrast"));
        DesktopSettings::reset(interfaceSchema, QStringLiteral("enable-animations"));
        QTRY_VERIFY(!AccessibilityOptions::shared().reduceTransparency());
        QTRY_VERIFY(!AccessibilityOptions::shared().reduceMotion());
    }

    // Only a stored 0 selects the single click. An absent key, 1, 2 and -1 all expect the double
    // click, so one click gives no translation there.
    void clickGesture_data()
    {
        QTest::addColumn<QVariant>("gesture");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("translations");
        QTest::newRow("absent, click") << QVariant() << false << 0;
        QTest::newRow("absent, double click") << QVariant() << true << 1;
        QTest::newRow("single, click") << QVariant(0) << false << 1;
        QTest::newRow("single, double click translates on its first press")
            << QVariant(0) << true << 1;
        QTest::newRow("double, click") << QVariant(1) << false << 0;
        QTest::newRow("double, double click") << QVariant(1) << true << 1;
        QTest::newRow("other value 2 means double") << QVariant(2) << true << 1;
        QTest::newRow("other value 2, click") << QVariant(2) << false << 0;
        QTest::newRow("negative means double") << QVariant(-1) << false << 0;
    }
    void clickGesture()
    {
        QFETCH(QVariant, gesture);
        QFETCH(bool, doubleClick);
        QFETCH(int, translations);
        setOrRemove(SettingsKeys::translationClickGesture, gesture);
        Panel panel;
        if (doubleClick)
            panel.doubleClick(panel.globalCentre());
        else
            panel.click(panel.globalCentre());
        QCOMPARE(panel.translations, translations);
    }

    // Quick clicks in one place are one multiple click, counted by the panel: only the count
    // the setting asks for translates, so a triple click is neither a double nor a single.
    void multipleClicks_data()
    {
        // A run translates once, when its count reaches the wanted number. With the double-click
        // setting, four clicks reach 2 once and go on to 3 and 4, so the total is 1 and not two
        // double clicks. With the single-click setting only the first click counts.
        QTest::addColumn<int>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("translations");
        QTest::newRow("double-click setting, triple click") << 1 << 3 << 1;
        QTest::newRow("double-click setting, four clicks") << 1 << 4 << 1;
        QTest::newRow("single-click setting, double click") << 0 << 2 << 1;
        QTest::newRow("single-click setting, triple click") << 0 << 3 << 1;
    }
    void multipleClicks()
    {
        QFETCH(int, gesture);
        QFETCH(int, clicks);
        store().set(SettingsKeys::translationClickGesture, gesture);
        Panel panel;
        const QPoint centre = panel.globalCentre();
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // The first click is stamped later than the double-click interval, so it cannot join
        // clicks made before it, such as those of the previous row. The loop then starts at 1
        // because this click is already made.
        panel.clickAfter(interval + 100, centre);
        for (int i = 1; i < clicks; ++i)
            panel.clickAfter(interval / 4, centre);
        // QTEST compares with the named column of the current row, so that column needs no QFETCH.
        QTEST(panel.translations, "translations");
    }

    void clicksApartAreCountedApart_data()
    {
        QTest::addColumn<int>("pauseMs"); // -1: longer than the double-click interval
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("translations");
        // The smallest offset that is too far. If the allowed distance is 5, far is 6: the row "a
        // little apart" moves by (5, -5), right at the limit on both axes, and "too far apart"
        // moves by (6, 0).
        const int far = QGuiApplication::styleHints()->mouseDoubleClickDistance() + 1;
        QTest::newRow("in one place, quickly") << 0 << QPoint() << 1;
        QTest::newRow("a little apart, quickly") << 0 << QPoint(far - 1, 1 - far) << 1;
        QTest::newRow("too slow") << -1 << QPoint() << 0;
        QTest::newRow("too far apart") << 0 << QPoint(far, 0) << 0;
    }
    void clicksApartAreCountedApart()
    {
        QFETCH(int, pauseMs);
        QFETCH(QPoint, offset);
        store().set(SettingsKeys::translationClickGesture, 1);
        Panel panel;
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const QPoint first = panel.globalCentre();
        panel.clickAfter(interval + 100, first);
        // A pauseMs of 0 still means a quarter of the interval, and -1 means 10 ms more than the
        // whole of it. The interval is a platform setting, so the rows cannot hold fixed times.
        panel.clickAfter(pauseMs < 0 ? interval + 10 : interval / 4, first + offset);
        QTEST(panel.translations, "translations");
    }

    void gestureIsReadAtEveryClick()
    {
        Panel panel;
        store().set(SettingsKeys::translationClickGesture, 0);
        panel.click(panel.globalCentre());
        QCOMPARE(panel.translations, 1);
        store().set(SettingsKeys::translationClickGesture, 1);
        // The second click has to start a count of its own. Joined to the first one it would be
        // click number 2 and translate under the new setting, even though the setting was read
        // correctly.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        panel.click(panel.globalCentre());
        QCOMPARE(panel.translations, 1);
    }

    // The points are offsets from the press position, visited in order. What decides is how far
    // the window ends up from its start, not the way it took: (1, 1) is about 1.4 away and still a
    // click, (2, 0) is a drag, and a long path that returns to (0, 0) is a click again.
    void pressTravel_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<bool>("translates");
        QTest::newRow("still") << QList<QPoint> {} << true;
        QTest::newRow("window within 2 points") << QList<QPoint> {{1, 1}} << true;
        QTest::newRow("window 2 points") << QList<QPoint> {{2, 0}} << false;
        QTest::newRow("drag") << QList<QPoint> {{10, 0}, {40, 25}} << false;
        QTest::newRow("drag that ends where it began")
            << QList<QPoint> {{60, 40}, {-30, 10}, {0, 0}} << true;
    }
    void pressTravel()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(bool, translates);
        store().set(SettingsKeys::translationClickGesture, 0);
        Panel panel;
        QSignalSpy moves(panel.window.get(), &TransparentWindow::didMove);
        // Moves count as the user's once the window is placed.
        QTest::qWait(400);
        // Both starting points are taken after the wait, when the window has its final place. The
        // last position check is relative to them, so a later shift by the platform would look
        // like a drag.
        const QPoint windowStart = panel.window->pos();
        const QPoint start = panel.globalCentre();
        panel.press(start);
        for (const QPoint &offset : path)
            panel.moveTo(start + offset);
        // last() must not be called on an empty list, so a still press ends where it began.
        const QPoint end = start + (path.isEmpty() ? QPoint() : path.last());
        panel.release(end);
        QCOMPARE(panel.translations, translates ? 1 : 0);
        // The window followed the pointer.
        QCOMPARE(panel.window->pos(), windowStart + (end - start));
        // Every movement has to be reported, including (1, 1), which still translates, and the
        // path that ends at its start. Only the press without any movement leaves the spy empty.
        QCOMPARE(moves.isEmpty(), path.isEmpty());
    }

    void pressOnPassThroughHostReachesGlass()
    {
        store().set(SettingsKeys::translationClickGesture, 0);
        Panel panel;
        auto *host = new PassThroughHostingView(new QLabel(QStringLiteral("Overlay")));
        panel.glass->insertBelowCapsule(host);
        host->setGeometry(100, 100, 200, 60);
        const QPoint onHost = host->mapToGlobal(host->rect().center());
        // A null result means that hit testing finds no child at this point, so the click belongs
        // to the glass view although the host covers it.
        QCOMPARE(panel.glass->childAt(panel.local(onHost)), nullptr);
        panel.click(onHost);
        QCOMPARE(panel.translations, 1);
    }

    // The translate button is disabled while processing: a click on it is nobody's, not a
    // click on the glass beneath.
    void clickOnTheDisabledTranslateButtonDoesNothing()
    {
        store().set(SettingsKeys::translationClickGesture, 0);
        Panel panel;
        // Reduced motion is set before processing starts, because the button's position is read
        // immediately afterwards, without waiting for the capsule to settle.
        panel.glass->controlCapsule()->setReduceMotion(true);
        panel.glass->setProcessing(true);
        QWidget *translate
            = panel.glass->controlCapsule()->findChild<QWidget *>(QStringLiteral("translate"));
        QVERIFY(!translate->isEnabled());
        const QPoint onButton = translate->mapToGlobal(translate->rect().center());
        // Makes sure that the click is aimed at the button. If the disabled button let it through,
        // the glass beneath would translate, since one click is enough with this setting.
        QCOMPARE(panel.glass->childAt(panel.local(onButton)), translate);
        panel.click(onButton);
        QCOMPARE(panel.translations, 0);
    }

    void hoverFollowsThePointer()
    {
        // The pointer is placed as a user would move it; the platform reports entering and
        // leaving windows.
        Panel panel;
        QWidget elsewhere;
        // The panel covers 200 to 680 across and 150 to 430 down, so a window starting at (900,
        // 600) does not overlap it and the pointer really leaves the panel.
        elsewhere.setGeometry(900, 600, 200, 200);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        QVERIFY(!panel.glass->isHovering());
        QTest::mouseMove(panel.glass, panel.glass->rect().center());
        QTRY_VERIFY(panel.glass->isHovering());
        // Over the title-bar buttons, which lie above the glass view, it is still the panel.
        WindowControlButton *close
            = panel.window->standardWindowButton(WindowControlButton::Kind::close);
        QTest::mouseMove(close, close->rect().center());
        // Checked without waiting: moving from the glass to a button of the same window must not
        // drop the hover state even for a moment.
        QVERIFY(panel.glass->isHovering());
        QTest::mouseMove(&elsewhere, elsewhere.rect().center());
        QTRY_VERIFY(!panel.glass->isHovering());
        QTest::mouseMove(panel.glass, panel.glass->rect().center());
        QTRY_VERIFY(panel.glass->isHovering());
        // The pointer stays where it is here. Hiding the window has to end the hover state by
        // itself, and at once.
        panel.window->hide();
        QVERIFY(!panel.glass->isHovering());
    }

    // Zero, negative numbers and text that is no number fall back to the default of 0.75, as an
    // absent key does. Values above 1 are capped, so 1.6 gives 1.0.
    void glassOpacity_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("alpha");
        QTest::newRow("absent") << QVariant() << 0.75;
        QTest::newRow("zero") << QVariant(0.0) << 0.75;
        QTest::newRow("negative") << QVariant(-0.3) << 0.75;
        QTest::newRow("not a number") << QVariant(QStringLiteral("clear")) << 0.75;
        QTest::newRow("chosen") << QVariant(0.4) << 0.4;
        QTest::newRow("whole") << QVariant(1.0) << 1.0;
        QTest::newRow("above one is opaque") << QVariant(1.6) << 1.0;
    }
    void glassOpacity()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, alpha);
        setOrRemove(SettingsKeys::glassOpacity, stored);
        GlassView created;
        QCOMPARE(created.visualEffect()->alphaValue(), alpha);

        // A change from the settings arrives through the notification, animated.
        store().set(SettingsKeys::glassOpacity, 0.5);
        GlassView changed;
        setOrRemove(SettingsKeys::glassOpacity, stored);
        NotificationCenter::shared().post(Notifications::updateGlassOpacity);
        // The opacity moves to its target in steps, so the final value has to be waited for. The
        // view created above has its value from the start.
        QTRY_COMPARE(changed.visualEffect()->alphaValue(), alpha);
    }

    void reduceTransparencyMakesTheGlassOpaque()
    {
        if (!DesktopSettings::canChange())
            QSKIP("needs the test session's private settings database");
        store().set(SettingsKeys::glassOpacity, 0.5);
        GlassView glass;
        VisualEffectView *effect = glass.visualEffect();
        QCOMPARE(effect->material(), VisualEffectView::Material::hudWindow);
        QVERIFY(!effect->isDrawnOpaque());

        DesktopSettings::set(a11ySchema, QStringLiteral("high-contrast"), QStringLiteral("true"));
        // Only the material is waited for. Blending mode, state and opacity are then compared
        // directly, so the view has to change them in the same step.
        QTRY_COMPARE(effect->material(), VisualEffectView::Material::windowBackground);
        QCOMPARE(effect->blendingMode(), VisualEffectView::BlendingMode::withinWindow);
        QCOMPARE(effect->state(), VisualEffectView::State::inactive);
        QCOMPARE(effect->alphaValue(), 1.0);
        QVERIFY(effect->isDrawnOpaque());
        // The opacity setting does not make it translucent again.
        NotificationCenter::shared().post(Notifications::updateGlassOpacity);
        // Leaves time for an opacity animation to run. Without the wait, a wrong return to the
        // stored 0.5 could go unnoticed because it had barely begun.
        QTest::qWait(350);
        QCOMPARE(effect->alphaValue(), 1.0);

        DesktopSettings::set(a11ySchema, QStringLiteral("high-contrast"), QStringLiteral("false"));
        QTRY_COMPARE(effect->material(), VisualEffectView::Material::hudWindow);
        QCOMPARE(effect->blendingMode(), VisualEffectView::BlendingMode::behindWindow);
        QCOMPARE(effect->state(), VisualEffectView::State::active);
        // The stored 0.5 was kept all along and applies again together with the translucent
        // material, without another notification.
        QCOMPARE(effect->alphaValue(), 0.5);
    }

    // Names are matched exactly, and whatever is not a known name gives the white style: a missing
    // key, "green", "Blue" with a capital, or a number. "none" is a style of its own with no line
    // and no glow.
    void borderStyle_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("lineWidth");
        QTest::addColumn<double>("glowOpacity");
        const QColor white = QColor::fromRgbF(1, 1, 1, 0.6f);
        const QColor blue = QColor::fromRgbF(0.6f, 0.8f, 1, 0.8f);
        const QColor pink = QColor::fromRgbF(1, 0.7f, 0.8f, 0.8f);
        QTest::newRow("absent") << QVariant() << white << 2.0 << 0.42;
        QTest::newRow("white") << QVariant("white") << white << 2.0 << 0.42;
        QTest::newRow("blue") << QVariant("blue") << blue << 2.0 << 0.42;
        QTest::newRow("pink") << QVariant("pink") << pink << 2.0 << 0.42;
        QTest::newRow("none") << QVariant("none") << QColor(Qt::transparent) << 0.0 << 0.0;
        QTest::newRow("other name") << QVariant("green") << white << 2.0 << 0.42;
        QTest::newRow("names are exact") << QVariant("Blue") << white << 2.0 << 0.42;
        QTest::newRow("not a string") << QVariant(3) << white << 2.0 << 0.42;
    }
    void borderStyle()
    {
        QFETCH(QVariant, stored);
        QFETCH(QColor, color);
        QFETCH(double, lineWidth);
        QFETCH(double, glowOpacity);
        // The border exists before the setting is written, so the style can reach it only through
        // the notification.
        NeonBorderView border;
        setOrRemove(SettingsKeys::neonBorderColor, stored);
        NotificationCenter::shared().post(Notifications::updateNeonBorder);
        const NeonBorderView::NeonShape &shape = border.neonShape();
        QCOMPARE(shape.color, color);
        QCOMPARE(shape.lineWidth, lineWidth);
        QCOMPARE(shape.glowOpacity, glowOpacity);
        // Opacity and glow radius have no column of their own, since they follow from the line
        // width: 2.0 goes with 1.0 and 10.0, and 0.0 goes with 0.0 for both.
        QCOMPARE(shape.opacity, lineWidth > 0 ? 1.0 : 0.0);
        QCOMPARE(shape.glowRadius, lineWidth > 0 ? 10.0 : 0.0);
    }

    void borderFollowsThePanelEdge()
    {
        GlassView glass;
        glass.resize(333, 222);
        glass.show();
        const NeonBorderView::NeonShape &shape = glass.neonBorderView()->neonShape();
        QCOMPARE(glass.neonBorderView()->geometry(), QRect(0, 0, 333, 222));
        // The frame lies half a unit inside the view on each side, so 333 by 222 leaves 332 by
        // 221.
        QCOMPARE(shape.frame, QRectF(0.5, 0.5, 332, 221));
        QCOMPARE(shape.cornerRadius, 15.5);
    }

    void processingPulsesTheBorder()
    {
        GlassView glass;
        NeonBorderView *border = glass.neonBorderView();
        QVERIFY(!border->isPulsing());
        glass.setProcessing(true);
        QVERIFY(glass.isProcessing());
        QVERIFY(border->isProcessing());
        QVERIFY(border->isPulsing());
        QTest::qWait(300);
        // The pulse is sampled at an arbitrary moment, so only its range can be checked, not a
        // single value.
        QVERIFY(border->presentedGlowOpacity() >= 0.35 && border->presentedGlowOpacity() <= 0.9);

        // A new colour while processing keeps the pulse; "none" ends it.
        store().set(SettingsKeys::neonBorderColor, QStringLiteral("pink"));
        NotificationCenter::shared().post(Notifications::updateNeonBorder);
        QVERIFY(border->isPulsing());
        store().set(SettingsKeys::neonBorderColor, QStringLiteral("none"));
        NotificationCenter::shared().post(Notifications::updateNeonBorder);
        QVERIFY(!border->isPulsing());
        QCOMPARE(border->presentedGlowOpacity(), 0.0);
        // Processing is still on at this point. Removing the key brings back the default white
        // border, and the pulse has to resume without another call to setProcessing.
        store().remove(SettingsKeys::neonBorderColor);
        NotificationCenter::shared().post(Notifications::updateNeonBorder);
        QVERIFY(border->isPulsing());

        glass.setProcessing(false);
        QVERIFY(!border->isPulsing());
        // The glow returns to the steady value of the white style, wherever the pulse was when it
        // stopped.
        QCOMPARE(border->presentedGlowOpacity(), 0.42);
    }

    void reduceMotionStopsThePulse()
    {
        if (!DesktopSettings::canChange())
            QSKIP("needs the test session's private settings database");
        GlassView glass;
        NeonBorderView *border = glass.neonBorderView();
        glass.setProcessing(true);
        QVERIFY(border->isPulsing());
        DesktopSettings::set(interfaceSchema, QStringLiteral("enable-animations"),
                             QStringLiteral("false"));
        QTRY_VERIFY(!border->isPulsing());
        QCOMPARE(border->presentedGlowOpacity(), 0.42);
        // Processing again shows the steady glow.
        glass.setProcessing(false);
        // Starting to process while motion is reduced must not start a pulse either; the option is
        // not just applied when it changes.
        glass.setProcessing(true);
        QVERIFY(!border->isPulsing());
        // Processing stays on while animations are allowed again, so the border has to start
        // pulsing because of the option alone.
        DesktopSettings::set(interfaceSchema, QStringLiteral("enable-animations"),
                             QStringLiteral("true"));
        QTRY_VERIFY(border->isPulsing());
    }

    void subviewOrder()
    {
        Panel panel;
        GlassView *glass = panel.glass;
        // The initial hint, shown as the view is set up.
        QWidget *hint = glass->activeHintLabel();
        QVERIFY(hint);
        glass->showErrorCard(QStringLiteral("title"), QStringLiteral("message"),
                             QStringLiteral("retry"), [] {});
        glass->addTranslationOverlay(QStringLiteral("overlay"), QRectF(10, 50, 100, 30), {});
        auto *pane = new QWidget;
        glass->insertBelowCapsule(pane);

        QList<QWidget *> order;
        // For sibling widgets the order of children() is the stacking order, bottom first.
        // Children that are no widgets are skipped, because they take no part in it.
        for (QObject *child : glass->children()) {
            if (auto *view = qobject_cast<QWidget *>(child))
                order.append(view);
        }
        // From the bottom: glass, border, hint, card, overlay, inserted pane, capsule. The capsule
        // stays last although the other views were added after it was created.
        QCOMPARE(order.size(), 7);
        QCOMPARE(order.at(0), glass->visualEffect());
        QCOMPARE(order.at(1), glass->neonBorderView());
        QCOMPARE(order.at(2), hint);
        QCOMPARE(glass->overlayViews().size(), 2);
        QCOMPARE(order.at(3), glass->overlayViews().at(0).data()); // the card
        QCOMPARE(order.at(4), glass->overlayViews().at(1).data()); // the overlay
        QCOMPARE(order.at(5), pane);
        QCOMPARE(order.at(6), glass->controlCapsule());
    }

    // The stacking as it is painted: overlays and cards show over the glass and lie under the
    // capsule.
    void overlaysAndCardsPaintBetweenGlassAndCapsule()
    {
        store().set(SettingsKeys::glassOpacity, 1.0);
        store().set(SettingsKeys::neonBorderColor, QStringLiteral("pink"));
        GlassView glass;
        glass.resize(480, 280);
        glass.show();
        QVERIFY(QTest::qWaitForWindowExposed(&glass));
        ControlCapsuleView *capsule = glass.controlCapsule();
        // The picture named covered is taken right after processing starts, so the capsule must
        // appear without an animation.
        capsule->setReduceMotion(true);
        // The glass alone, without the initial hint.
        glass.dismissInitialHint();
        QTRY_VERIFY(!glass.activeHintLabel());
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A widget released with deleteLater goes away only when its DeferredDelete event is
        // delivered. Sending these events here makes sure that no remains of the hint get into the
        // first picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first of three pictures: bare has no text, hidden has the text but not yet the
        // capsule, and covered has both. The checks below compare them pixel by pixel, so the view
        // must not be resized in between.
        const QImage bare = glass.grab().toImage();

        // Latin capitals under the capsule's bar, and in the middle of the panel.
        const QString text = QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWM");
        // The bar's geometry is relative to the capsule and is shifted into the coordinates of the
        // glass view, which the overlays and pictures use.
        const QRect bar
            = capsule->findChild<VisualEffectView *>()->geometry().translated(capsule->pos());
        glass.addTranslationOverlay(text, QRectF(bar.left(), bar.top(), bar.width(), 28), {});
        glass.addTranslationOverlay(text, QRectF(40, 120, 300, 28), {});
        const QImage hidden = glass.grab().toImage();
        glass.setProcessing(true);
        QVERIFY(capsule->isShown());
        const QImage covered = glass.grab().toImage();

        // Collects the points with a grey level above 200 out of 255. The edges are inclusive,
        // since bottom() and right() of a QRect are the last row and column inside it. Widget
        // coordinates are used as pixel positions, so the area has to lie within the image.
        const auto brightPixels = [](const QImage &image, const QRect &area) {
            QList<QPoint> points;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (qGray(image.pixel(x, y)) > 200)
                        points.append({x, y});
                }
            }
            return points;
        };
        // Above the glass: the text is bright where the glass alone is dark.
        const QRect middle(40, 120, 300, 28);
        QVERIFY(brightPixels(bare, middle).isEmpty());
        QVERIFY(brightPixels(hidden, middle).size() > 50);
        QVERIFY(brightPixels(covered, middle).size() > 50);
        // Below the capsule: most of the text under the bar is dimmed by it.
        const QList<QPoint> barText = brightPixels(hidden, bar);
        // A minimum number of bright points is required first, so that the majority below is not
        // decided by a few stray pixels.
        QVERIFY(barText.size() > 50);
        // A point counts as dimmed when it lost more than 40 grey levels: one that was 230 has to
        // be below 190. Points that stay bright are tolerated as long as they are not half of the
        // text or more.
        const auto dimmed = std::count_if(barText.begin(), barText.end(), [&](const QPoint &p) {
            return qGray(covered.pixel(p)) < qGray(hidden.pixel(p)) - 40;
        });
        QVERIFY2(dimmed > barText.size() / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(dimmed).arg(barText.size())));

        // A card's light title shows over the glass.
        QWidget *card = glass.showErrorCard(QStringLiteral("Translation failed"),
                                            QStringLiteral("message"), QString(), {});
        // The card's area was dark before, so the bright pixels found next come from the card.
        QVERIFY(brightPixels(bare, card->geometry()).isEmpty());
        QVERIFY(!brightPixels(glass.grab().toImage(), card->geometry()).isEmpty());
    }

    void capsuleSitsInTheTopTrailingCorner()
    {
        Panel panel;
        ControlCapsuleView *capsule = panel.glass->controlCapsule();
        capsule->setMinimumSize(120, 30);
        // The right edge of a QRect is left + width - 1, hence the extra 1: with a margin of 16 in
        // a width of 480 the last column is 463. After the resize to 600 it is 583.
        QTRY_COMPARE(capsule->geometry().topRight(), QPoint(480 - 16 - 1, 5));
        panel.window->resize(600, 300);
        QTRY_COMPARE(capsule->geometry().topRight(), QPoint(600 - 16 - 1, 5));
    }

    // The expected rectangle spans the visible buttons, grown by the margin and cut at the view's
    // edge. All three span 6 to 60 across and 6 to 20 down. A margin of 7 would start at -1, which
    // is cut to 0, and end at 67 and 27. Minimize alone is (26, 6, 14, 14), and a margin of 1
    // makes it (25, 5, 16, 16).
    void windowControlExclusion_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<double>("margin");
        QTest::addColumn<QList<QRectF>>("expected");
        QTest::newRow("all shown") << QList<int> {} << 0.0 << QList<QRectF> {{6, 6, 54, 14}};
        QTest::newRow("grown, cut by the bounds")
            << QList<int> {} << 7.0 << QList<QRectF> {{0, 0, 67, 27}};
        QTest::newRow("close hidden") << QList<int> {0} << 0.0 << QList<QRectF> {{26, 6, 34, 14}};
        QTest::newRow("only minimize")
            << QList<int> {0, 2} << 1.0 << QList<QRectF> {{25, 5, 16, 16}};
        QTest::newRow("all hidden") << QList<int> {0, 1, 2} << 7.0 << QList<QRectF> {};
    }
    void windowControlExclusion()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(double, margin);
        QFETCH(QList<QRectF>, expected);
        Panel panel;
        // The numbers are values of WindowControlButton::Kind. Hiding 0 and 2 leaves only
        // minimize.
        for (int kind : hidden)
            panel.window->standardWindowButton(static_cast<WindowControlButton::Kind>(kind))
                ->hide();
        QCOMPARE(panel.glass->windowControlExclusionRects(margin), expected);
    }
    // A view that is not inside a TransparentWindow has no window buttons to keep clear of, so the
    // result is empty despite the margin.
    void windowControlExclusionWithoutPanelWindow()
    {
        GlassView glass;
        glass.resize(480, 280);
        QVERIFY(glass.windowControlExclusionRects(7).isEmpty());
    }

    void windowButtonsAreNamedInTheInterfaceLanguage()
    {
        Panel panel;
        // The button is looked up once and kept, so a change of language has to rename the
        // existing button at once.
        WindowControlButton *zoom
            = panel.window->standardWindowButton(WindowControlButton::Kind::zoom);
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(zoom->accessibleName(), QStringLiteral("Zoom"));
        LocalizationManager::shared().setLanguage(QStringLiteral("ko"));
        QCOMPARE(zoom->accessibleName(), QString::fromUtf8("확대/축소"));
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        QCOMPARE(zoom->accessibleName(), QString::fromUtf8("縮放"));
    }

    // Sizes are rounded to whole pixels, 13.6 to 14, but never below 1: 0.2 would round to 0,
    // which QFont does not accept as a pixel size.
    void pointFontIsSizedInPixels()
    {
        QCOMPARE(pointFont(18).pixelSize(), 18);
        QCOMPARE(pointFont(13.6, QFont::DemiBold).pixelSize(), 14);
        QCOMPARE(pointFont(13.6, QFont::DemiBold).weight(), QFont::DemiBold);
        QCOMPARE(pointFont(0.2).pixelSize(), 1);
    }
};

// The test class is declared in a source file, so its moc output has to be included after it for
// the Q_OBJECT parts to be defined.
QTEST_MAIN(TestGlassView)
#include "tst_GlassView.moc"
