#include "panel/GlassView.h"

#include "panel/ErrorCardView.h"
#include "panel/TranslationOverlayView.h"

GlassView::GlassView(QWidget *parent)
    : QWidget(parent)
{ }

GlassView::~GlassView() = default;

void GlassView::setProcessing(bool processing)
{
    m_isProcessing = processing;
    refreshControlCapsule();
}

void GlassView::setTranslationActionState(TranslationActionState state)
{
    m_translationActionState = state;
}

void GlassView::refreshControlCapsule() { }

void GlassView::insertBelowCapsule(QWidget *view)
{
    view->setParent(this);
    if (m_controlCapsuleHosting)
        view->stackUnder(m_controlCapsuleHosting);
    view->show();
}

void GlassView::clearOverlays()
{
    for (const QPointer<QWidget> &view : std::as_const(m_overlayViews)) {
        if (view)
            view->deleteLater();
    }
    m_overlayViews.clear();
}

QList<QRectF> GlassView::windowControlExclusionRects(double) const
{
    return {};
}

void GlassView::dismissInitialHint() { }

void GlassView::translateTapped()
{
    dismissInitialHint();
    if (onTranslateTapped)
        onTranslateTapped();
}

QWidget *GlassView::showErrorCard(const QString &title, const QString &message,
                                  const QString &actionTitle, std::function<void()> action)
{
    setTranslationActionState(TranslationActionState::retry);
    refreshControlCapsule();
    clearOverlays();
    auto *card = new ErrorCardView(title, message, actionTitle, std::move(action));
    insertBelowCapsule(card);
    card->followParent();
    m_overlayViews.append(card);
    return card;
}

void GlassView::addTranslationOverlay(const QString &text, const QRectF &rect,
                                      std::optional<double> bottomLimit)
{
    TranslationOverlayView *overlay
        = TranslationOverlayView::create(text, rect, bottomLimit, QRectF(QPointF(), size()));
    if (!overlay)
        return;
    insertBelowCapsule(overlay);
    m_overlayViews.append(overlay);
}
