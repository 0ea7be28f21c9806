#include "panel/TransparentWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
// No end-of-resize event exists on X11: a resize is over once no resize came for this long.
constexpr int resizeSettleMs = 250;
} // namespace

TransparentWindow::TransparentWindow(const QRect &contentRect)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setGeometry(contentRect);
    setWindowTitle(QStringLiteral("Lumivane｜澄影通言"));
    m_resizeSettleTimer.setSingleShot(true);
    m_resizeSettleTimer.setInterval(resizeSettleMs);
    connect(&m_resizeSettleTimer, &QTimer::timeout, this, &TransparentWindow::didEndLiveResize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TransparentWindow::setContentView(QWidget *view)
{
    m_contentView = view;
    layout()->addWidget(view);
}

void TransparentWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The first show and the window manager's placement move the window too; only a change of
    // a visible, already placed window is a move of the user's.
    if (!isVisible() || !m_placed) {
        m_lastKnownPosition = pos();
        return;
    }
    if (pos() == m_lastKnownPosition)
        return;
    m_lastKnownPosition = pos();
    emit didMove();
}

void TransparentWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible() && m_placed)
        m_resizeSettleTimer.start();
}

void TransparentWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_placed = false;
    m_lastKnownPosition = pos();
    // Let the window manager's placement settle before moves count as the user's.
    QTimer::singleShot(resizeSettleMs, this, [this] {
        m_lastKnownPosition = pos();
        m_placed = isVisible();
    });
}

void TransparentWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_placed = false;
    m_resizeSettleTimer.stop();
    emit didHide();
}

void TransparentWindow::closeEvent(QCloseEvent *event)
{
    // The panel is hidden, never closed.
    event->ignore();
    hide();
}

void TransparentWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit didResignKey();
}

void TransparentWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}
