#include "panel/ViewFade.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace {
const QString fadeName = QStringLiteral("viewFade");
} // namespace

namespace ViewFade {

void fade(QWidget *view, double from, double to, int durationMs, QEasingCurve::Type easing,
          std::function<void()> completion)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    // A fade started earlier on the same view gives way to this one.
    for (auto *running :
         view->findChildren<QPropertyAnimation *>(fadeName, Qt::FindDirectChildrenOnly))
        running->stop();

    auto finish = [view = QPointer<QWidget>(view), to, completion = std::move(completion)] {
        if (!view)
            return;
        // An opacity effect at 1 still renders the view off screen first; drop it.
        if (to >= 1)
            view->setGraphicsEffect(nullptr);
        if (completion)
            completion();
    };
    if (durationMs <= 0) {
        effect->setOpacity(to);
        finish();
        return;
    }
    // Owned by the view, so dropping the effect at the end never deletes a running animation.
    auto *animation = new QPropertyAnimation(effect, "opacity", view);
    animation->setObjectName(fadeName);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(durationMs);
    animation->setEasingCurve(easing);
    QObject::connect(animation, &QPropertyAnimation::finished, view, std::move(finish));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

double opacity(const QWidget *view)
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(view->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace ViewFade
