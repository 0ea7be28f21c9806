/*
 * Floats a translation panel over a colourful background window, drives it through its hints,
 * overlays, error card, processing state and typed-input pane, and saves a screenshot of each.
 * Pixels in the screenshots then show whether the views were really drawn. One panel serves the
 * whole run, and Qt Test calls the slots in the order they are declared, so a test starts from the
 * state the one before it left. Typed text goes to a callback that only stores the completion,
 * which lets a test choose when a translation ends.
 */
#include "localization/LocalizationManager.h"
#include "panel/ControlCapsuleButton.h"
#include "panel/ControlCapsuleView.h"
#include "panel/GlassView.h"
#include "panel/HintView.h"
#include "panel/ManualInputView.h"
#include "panel/ManualInputViewModel.h"
#include "panel/TranslationOverlayView.h"
#include "panel/TransparentWindow.h"
#include "panel/VisualEffectView.h"
#include "platform/Compositor.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QCursor>
#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace {
// Screen coordinates. The panel covers x 260 to 739 and y 180 to 459, so even with the 30 pixel
// margin of grab() it stays inside the 1000 by 640 background window.
const QRect panelRect(260, 180, 480, 280);

// A busy, colourful screen for the panel to float over: a document with source text.
class BackgroundWindow : public QWidget
{
public:
    BackgroundWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(0, 0, 1000, 640);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(0x2f, 0x80, 0xed));
        gradient.setColorAt(0.55, QColor(0x9b, 0x51, 0xe0));
        gradient.setColorAt(1, QColor(0xf2, 0x99, 0x4a));
        painter.fillRect(rect(), gradient);
        painter.setPen(QColor(255, 255, 255, 200));
        QFont font = painter.font();
        font.setPixelSize(18);
        painter.setFont(font);
        const QStringList lines = {"ファイルを開く", "Preferences and settings",
                                   "このアプリケーションは画面上の文字を認識して翻訳します。",
                                   "Save", "Keyboard shortcuts"};
        // Three columns 320 pixels apart, each text 26 pixels below the last: i = 4 draws
        // "Keyboard shortcuts" at (360, 144), and i = 23 ends at y = 638, just inside the window.
        for (int i = 0; i < 24; ++i)
            painter.drawText(QPointF(40 + (i % 3) * 320, 40 + i * 26), lines[i % lines.size()]);
    }
};

// Looks for one nearly white pixel, as light text leaves. The three gradient colours have grey
// values of about 117, 128 and 171, so the bare gradient does not reach 230. QRect's bottom() and
// right() are the last pixels inside, hence <=; an empty area gives false. The area has to lie
// within the image.
bool hasBrightPixels(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 230)
                return true;
        }
    }
    return false;
}
// The red of the colour emoji font's cross mark; without that font the mark is an empty box.
bool hasRedPixels(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // All three limits matter: the orange end of the gradient has red 242, but its green
            // of 153 rules it out.
            if (qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90)
                return true;
        }
    }
    return false;
}
} // namespace

class TestPanelScreenshots : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. The language is fixed because hints() compares Traditional
    // Chinese texts word for word.
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        // A compositor makes the panel's translucency real on the test display.
        const QString compositor = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
        // The compositor is optional: without the program the tests run on, and m_compositor stays
        // in the NotRunning state that cleanupTestCase() checks for.
        if (!compositor.isEmpty()) {
            m_compositor.start(compositor, {});
            m_compositor.waitForStarted();
            // A started process has not necessarily taken over the screen yet, so this polls until
            // the compositor is seen as active.
            QTRY_VERIFY_WITH_TIMEOUT(Compositor::shared().isActive(), 10000);
        }
        m_background.show();
        m_window.setContentView(m_glass);
        // Keeps the completion instead of calling it, so the pane stays in its translating state
        // until a test answers through m_answers.
        m_glass->onManualTextSubmit
            = [this](const QString &, std::function<void(const QString &)> completion) {
                  m_answers.append(std::move(completion));
              };
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        m_window.raise();
        // The pointer rests on the panel, so its own capsule shows.
        QCursor::setPos(panelRect.center());
        // The enter event arrives through the event loop some time after the pointer moves, so the
        // state is polled.
        QTRY_VERIFY(m_glass->isHovering());
    }
    void cleanupTestCase()
    {
        m_window.hide();
        m_background.hide();
        if (m_compositor.state() != QProcess::NotRunning) {
            m_compositor.terminate();
            m_compositor.waitForFinished(3000);
        }
    }

    // Each hint in the middle of the panel, over the screen beneath.
    void hints()
    {
        // Checks which hint is up, takes the shot and looks for its text in it. A failed check
        // returns from the lambda only: the test is marked as failed, but the steps after it still
        // run.
        const auto shoot = [this](const QString &fileName, const QString &text) {
            auto *hint = qobject_cast<HintView *>(m_glass->activeHintLabel());
            QVERIFY(hint);
            QCOMPARE(hint->text(), text);
            const QImage shot = grab(fileName);
            // The shot begins 30 pixels above and to the left of the panel, so panel coordinates
            // shift by the margin: a view at (24, 50) is found at (54, 80).
            QVERIFY(hasBrightPixels(shot, hint->geometry().translated(margin, margin)));
        };
        // Has to come before any other action on the panel, since each of the calls below replaces
        // the hint.
        shoot(QStringLiteral("panel-hint-initial.png"),
              QStringLiteral("移動或縮放後自動翻譯・雙擊翻譯"));
        m_glass->translationClickGestureChanged();
        shoot(QStringLiteral("panel-hint-gesture.png"), QStringLiteral("雙擊玻璃板即可翻譯"));
        m_glass->selectTargetLanguage(QStringLiteral("ja"));
        shoot(QStringLiteral("panel-hint-target-language.png"), QStringLiteral("目標語言：日文"));
        m_glass->triggerModeTapped();
        shoot(QStringLiteral("panel-hint-trigger-manual.png"), QStringLiteral("框選翻譯"));
        // The second tap goes back from the manual trigger to the automatic one, so both hints are
        // seen.
        m_glass->triggerModeTapped();
        shoot(QStringLiteral("panel-hint-trigger-automatic.png"), QStringLiteral("自動辨識"));
        m_glass->toggleInputMode();
        shoot(QStringLiteral("panel-hint-manual-input.png"), QStringLiteral("手動輸入"));
        m_glass->toggleInputMode();
        shoot(QStringLiteral("panel-hint-overlay-mode.png"), QStringLiteral("框選翻譯"));
        // The steps above changed the language and the modes. The wait lets the last hint
        // disappear, so that it does not cover the views of the next test.
        TestEnvironment::clearSettings();
        QTRY_VERIFY_WITH_TIMEOUT(m_glass->findChildren<HintView *>().isEmpty(), 5000);
    }

    void overlays()
    {
        m_glass->clearOverlays();
        // Blocks as the recognizer reports them, each limited by the block below it.
        m_glass->addTranslationOverlay(QStringLiteral("開啟檔案"), QRectF(24, 50, 110, 24), 88.0);
        m_glass->addTranslationOverlay(QStringLiteral("偏好設定"), QRectF(260, 50, 110, 24), 88.0);
        m_glass->addTranslationOverlay(
            QStringLiteral("This application recognizes the text on your screen and translates "
                           "it in place, keeping the layout of the original."),
            QRectF(24, 88, 432, 24), 150.0);
        m_glass->addTranslationOverlay(
            QStringLiteral("這個應用程式會辨識畫面上的文字，並在原處顯示翻譯，保留原本的版面。"),
            QRectF(24, 156, 432, 26), 216.0);
        m_glass->addTranslationOverlay(QStringLiteral("儲存"), QRectF(24, 222, 60, 22),
                                       std::nullopt);
        m_glass->addTranslationOverlay(QStringLiteral("Keyboard shortcuts"),
                                       QRectF(150, 224, 140, 20), std::nullopt);
        m_glass->addTranslationOverlay(QStringLiteral("キーボード"), QRectF(372, 224, 90, 20),
                                       std::nullopt);
        // The count is exact only because clearOverlays() ran first: seven calls, seven views.
        QCOMPARE(m_glass->overlayViews().size(), 7);
        hoverCapsuleItem(QStringLiteral("translate"));

        const QImage shot = grab(QStringLiteral("panel-overlays.png"));
        for (const QPointer<QWidget> &view : m_glass->overlayViews()) {
            auto *overlay = qobject_cast<TranslationOverlayView *>(view.data());
            // The list holds QPointers, so a view deleted in the meantime shows up here as null
            // instead of a dangling pointer.
            QVERIFY(overlay);
            QVERIFY2(hasBrightPixels(shot, overlay->geometry().translated(margin, margin)),
                     qPrintable(overlay->text()));
        }
    }

    void errorCard()
    {
        m_glass->showErrorCard(QStringLiteral("翻譯失敗"),
                               QStringLiteral("無法連線到翻譯服務，請檢查網路連線後再試一次。"),
                               QStringLiteral("重試"), [] {});
        // The card switched the capsule's translate button to retry.
        QCOMPARE(capsuleButton(QStringLiteral("translate"))->symbolName(),
                 QStringLiteral("arrow.clockwise.circle"));
        hoverCapsuleItem(QStringLiteral("translate"));
        const QImage shot = grab(QStringLiteral("panel-error-card.png"));
        // value(0) gives a null pointer for an empty list where at(0) would assert, so the absence
        // of a card is reported by the check below.
        QWidget *card = m_glass->overlayViews().value(0);
        QVERIFY(card);
        QVERIFY(hasBrightPixels(shot, card->geometry().translated(margin, margin)));
    }

    void capsuleWhileProcessing()
    {
        // Moves the pointer to (859, 579), off the panel. Once hovering has ended, processing is
        // the only state set here that can keep the capsule visible.
        QCursor::setPos(panelRect.bottomRight() + QPoint(120, 120));
        QTRY_VERIFY(!m_glass->isHovering());
        m_glass->setProcessing(true);
        hoverCapsuleItem(QStringLiteral("manualInput"));
        const QImage shot = grab(QStringLiteral("panel-capsule-processing.png"));
        // Reset before the check, because a failing QVERIFY returns at once and would leave the
        // panel processing for the next test.
        m_glass->setProcessing(false);
        // Shown while processing even with the pointer away.
        QVERIFY(hasBrightPixels(shot,
                                m_glass->controlCapsule()->geometry().translated(margin, margin)));
    }

    // The typed-input pane below the capsule: empty, while translating, with a long result
    // that scrolls, and just after a copy.
    void manualInputPane()
    {
        m_glass->clearOverlays();
        QCursor::setPos(panelRect.center());
        QTRY_VERIFY(m_glass->isHovering());
        // No capsule item is hovered: its bubble would cover the pane's header.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(capsuleButton(QStringLiteral("manualInput")), &leave);
        // The sizes compared below count submissions from here on.
        m_answers.clear();
        m_glass->toggleInputMode();
        ManualInputView *pane = m_glass->inputModeHosting();
        QVERIFY(pane);
        QTRY_VERIFY_WITH_TIMEOUT(m_glass->findChildren<HintView *>().isEmpty(), 5000);
        // The pane begins below the capsule's bar (its hover bubble may lie over the pane).
        ControlCapsuleView *capsule = m_glass->controlCapsule();
        // The bar's geometry is relative to the capsule; adding the capsule's position brings it
        // into the coordinates the pane's geometry uses.
        const QRect bar
            = capsule->findChild<VisualEffectView *>()->geometry().translated(capsule->pos());
        QVERIFY(pane->geometry().top() > bar.bottom());
        grab(QStringLiteral("panel-manual-input-empty.png"));

        ManualInputViewModel *model = m_glass->manualInputModel();
        pane->sourceEditor()->setPlainText(QStringLiteral("Keyboard shortcuts"));
        model->translateNow();
        // The request is now open and stays so until m_answers.first() is called, which gives the
        // next shot its translating state.
        QCOMPARE(m_answers.size(), 1);
        grab(QStringLiteral("panel-manual-input-translating.png"));

        QStringList lines;
        // Twelve lines are meant to be more than the result area can show at once, so that the
        // scroll bar appears.
        for (int i = 1; i <= 12; ++i)
            lines.append(QStringLiteral("鍵盤快速鍵 %1：用按鍵組合執行常用的命令。").arg(i));
        m_answers.first()(lines.join(QLatin1Char('\n')));
        QTRY_VERIFY(!model->isTranslating());
        // The scroll bar shows once the pane has laid the long result out, which a loaded
        // machine may not have done yet.
        QTRY_VERIFY(pane->resultArea()->verticalScrollBar()->isVisible());
        grab(QStringLiteral("panel-manual-input-long-result.png"));

        m_glass->controlCapsule()->onCopyTapped();
        // Checked before the shot, as grab() first waits 600 ms.
        QVERIFY(model->isCopied());
        const QImage shot = grab(QStringLiteral("panel-manual-input-copied.png"));
        QVERIFY(hasBrightPixels(shot, pane->geometry().translated(margin, margin)));

        // A failure text leads with the cross mark, drawn in colour.
        pane->sourceEditor()->setPlainText(QStringLiteral("Keyboard"));
        model->translateNow();
        // The first completion is still in the list, so the new request is the second entry and
        // last() answers it.
        QCOMPARE(m_answers.size(), 2);
        m_answers.last()(QStringLiteral("❌ 翻譯失敗：網路連線中斷"));
        QTRY_VERIFY(!model->isTranslating());
        QWidget *result = pane->resultArea();
        // The result area is nested inside the pane, so its own geometry() would not be in panel
        // coordinates; it is mapped to the window instead.
        const QRect resultArea(result->mapTo(result->window(), QPoint()), result->size());
        // Grabbed again until the pane has repainted with the new text.
        QTRY_VERIFY(hasRedPixels(grab(QStringLiteral("panel-manual-input-failure.png")),
                                 resultArea.translated(margin, margin)));
        // Leaves typed input again, undoing the toggle at the start of the test.
        m_glass->toggleInputMode();
    }

private:
    static constexpr int margin = 30;

    // Looks the button up by its object name; an unknown name gives null.
    ControlCapsuleButton *capsuleButton(const QString &name) const
    {
        return m_glass->controlCapsule()->findChild<ControlCapsuleButton *>(name);
    }

    // Sends the events straight to the button, so the pointer stays where it is and the panel's
    // own hover state is not driven by it. The leave comes first so that the enter is a change
    // even for an item already hovered, as "translate" is when errorCard() asks for it after
    // overlays().
    void hoverCapsuleItem(const QString &name)
    {
        QWidget *item = capsuleButton(name);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(item, &leave);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(item, &enter);
    }

    // The screen around the panel, as the user sees it.
    QImage grab(const QString &fileName)
    {
        // Runs the event loop meanwhile, which gives repaints and animations time to reach the
        // screen.
        QTest::qWait(600);
        // 540 by 340 pixels starting at (230, 150). Window 0 below means the whole screen, so the
        // compositor's blend of panel and background is captured. A repeated file name overwrites
        // the earlier picture.
        const QRect area = panelRect.adjusted(-margin, -margin, margin, margin);
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                .toImage();
        shot.save(TestEnvironment::artifactsDir() + QLatin1Char('/') + fileName);
        return shot;
    }

    QProcess m_compositor;
    BackgroundWindow m_background;
    TransparentWindow m_window {panelRect};
    GlassView *m_glass = new GlassView;
    // Completions of submitted texts, oldest first; an entry stays after it has been called.
    QList<std::function<void(const QString &)>> m_answers;
};

// Creates the application object before the test object, whose member windows need one to exist.
QTEST_MAIN(TestPanelScreenshots)
#include "tst_PanelScreenshots_x11.moc"
