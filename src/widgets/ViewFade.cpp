#include "widgets/ViewFade.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace {
const QString fadeName = QStringLiteral("viewFade");
const char *const opacityProperty = "opacity";

// A view may fade through an opacity of its own; any other gets an opacity effect.
bool hasOwnOpacity(const QWidget *view)
{
    return view->metaObject()->indexOfProperty(opacityProperty) >= 0;
}
} // namespace

namespace ViewFade {

void fade(QWidget *view, double from, double to, int durationMs, QEasingCurve::Type easing,
          std::function<void()> completion)
{
    QObject *target = view;
    if (!hasOwnOpacity(view)) {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(view);
            view->setGraphicsEffect(effect);
        }
        target = effect;
    }
    // A fade started earlier on the same view gives way to this one.
    for (auto *running :
         view->findChildren<QPropertyAnimation *>(fadeName, Qt::FindDirectChildrenOnly))
        running->stop();

    auto finish = [view = QPointer<QWidget>(view), to, completion = std::move(completion)] {
        if (!view)
            return;
        // An opacity effect at 1 still renders the view off screen first; drop it.
        if (to >= 1 && !hasOwnOpacity(view))
            view->setGraphicsEffect(nullptr);
        if (completion)
            completion();
    };
    if (durationMs <= 0) {
        target->setProperty(opacityProperty, to);
        finish();
        return;
    }
    // Owned by the view, so dropping the effect at the end never deletes a running animation.
    auto *animation = new QPropertyAnimation(target, opacityProperty, view);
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
    if (hasOwnOpacity(view))
        return view->property(opacityProperty).toDouble();
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(view->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace ViewFade
