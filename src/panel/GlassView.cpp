#include "panel/GlassView.h"

#include <QLabel>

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

QWidget *GlassView::showErrorCard(const QString &title, const QString &message, const QString &,
                                  std::function<void()>)
{
    clearOverlays();
    m_translationActionState = TranslationActionState::retry;
    auto *card = new QLabel(title + QLatin1Char('\n') + message);
    insertBelowCapsule(card);
    m_overlayViews.append(card);
    refreshControlCapsule();
    return card;
}

void GlassView::addTranslationOverlay(const QString &text, const QRectF &rect,
                                      std::optional<double>)
{
    auto *label = new QLabel(text);
    label->setGeometry(rect.toRect());
    insertBelowCapsule(label);
    m_overlayViews.append(label);
}
