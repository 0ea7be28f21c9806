/*
 * Moves the panel, runs a capture through the delegate and reads the outcome off the panel.
 */
#include "support/CaptureRoadDriver.h"

#include "app/AppDelegate.h"
#include "support/PanelText.h"

#include <QTest>

namespace CaptureRoadDriver {

bool showsOneDisplayCardAfterCaptureAt(AppDelegate &delegate, const QPoint &topLeft)
{
    TransparentWindow *window = delegate.window();
    window->move(topLeft);
    // The move may take effect only later, so the capture waits until the geometry reports the new
    // corner; a timeout returns false.
    if (!QTest::qWaitFor([&] { return window->geometry().topLeft() == topLeft; }))
        return false;
    QTest::qWait(100);
    delegate.captureAndTranslate();
    GlassView *view = delegate.glassView();
    if (!QTest::qWaitFor([&] { return !view->isProcessing(); }))
        return false;
    return panelShows(view, QStringLiteral("無法擷取畫面"))
        && panelShows(view, QStringLiteral("請將翻譯視窗完整放在同一個螢幕內再試一次"))
        && view->translationActionState() == TranslationActionState::retry;
}

} // namespace CaptureRoadDriver
