#pragma once

#include <QEasingCurve>

#include <functional>

class QWidget;

// Fades a whole view (with its children) between two opacities: through the view's own
// "opacity" property when it has one, otherwise through an opacity effect. A duration of 0
// sets the end opacity at once. The completion runs on the main thread when the fade ends, unless
// the view is gone by then. At full opacity the view is drawn without the effect again.
namespace ViewFade {
void fade(QWidget *view, double from, double to, int durationMs, QEasingCurve::Type easing,
          std::function<void()> completion = {});
// The view's current opacity (1 when it is not being faded).
double opacity(const QWidget *view);
} // namespace ViewFade
