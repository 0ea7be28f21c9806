#include "panel/TransparentWindow.h"

#include "localization/LocalizedString.h"
#include "platform/Compositor.h"
#include "platform/WindowManagerHints.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {
// No end-of-resize event exists on X11: a resize is over once no resize came for this long.
constexpr int resizeSettleMs = 250;
// The grab zones of the frameless window's edges, its corners and the resize grip.
constexpr int edgeMargin = 5;
constexpr int cornerReach = 14;
constexpr int gripReach = 20;
// Where the desktop's title-bar buttons would sit: the first dot's centre 13 points from the
// top and the left, 20 points between centres.
constexpr int controlsInset = 6;
constexpr int controlsSpacing = 20 - WindowControlButton::diameter - 2;

// The time a running single-shot timer had left (-1 when it was not running); it stops.
int pauseTimer(QTimer &timer)
{
    const int left = timer.isActive() ? std::max(0, timer.remainingTime()) : -1;
    timer.stop();
    return left;
}

void resumeTimer(QTimer &timer, int leftMs)
{
    if (leftMs >= 0)
        timer.start(leftMs);
}

int indexOf(WindowControlButton::Kind kind)
{
    return static_cast<int>(kind);
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool mainDiagonal
            = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}
} // namespace

TransparentWindow::TransparentWindow(const QRect &contentRect)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setGeometry(contentRect);
    setWindowTitle(QStringLiteral("Lumivane｜澄影通言"));
    m_resizeSettleTimer.setSingleShot(true);
    connect(&m_resizeSettleTimer, &QTimer::timeout, this, &TransparentWindow::didEndLiveResize);
    m_placementSettleTimer.setSingleShot(true);
    connect(&m_placementSettleTimer, &QTimer::timeout, this, [this] {
        m_lastKnownPosition = pos();
        m_placed = isVisible();
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setupWindowControls();
    connect(&Compositor::shared(), &Compositor::activeChanged, this,
            &TransparentWindow::updateWindowShape);
    NotificationCenter::shared().addObserver(Notifications::appLanguageDidChange, this,
                                             [this](const QVariant &) { updateAccessibleNames(); });
}

void TransparentWindow::setupWindowControls()
{
    m_windowControls = new QWidget(this);
    auto *row = new QHBoxLayout(m_windowControls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(controlsSpacing);
    using Kind = WindowControlButton::Kind;
    for (Kind kind : {Kind::close, Kind::minimize, Kind::zoom}) {
        auto *button = new WindowControlButton(kind, m_windowControls);
        row->addWidget(button);
        m_buttons[indexOf(kind)] = button;
    }
    connect(m_buttons[indexOf(Kind::close)], &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_buttons[indexOf(Kind::minimize)], &QAbstractButton::clicked, this,
            &QWidget::showMinimized);
    connect(m_buttons[indexOf(Kind::zoom)], &QAbstractButton::clicked, this,
            [this] { isMaximized() ? showNormal() : showMaximized(); });
    m_windowControls->move(controlsInset, controlsInset);
    m_windowControls->adjustSize();
    m_windowControls->installEventFilter(this);
    updateAccessibleNames();
}

void TransparentWindow::updateAccessibleNames()
{
    using Kind = WindowControlButton::Kind;
    const std::pair<Kind, const char *> names[]
        = {{Kind::close, "關閉"}, {Kind::minimize, "最小化"}, {Kind::zoom, "縮放"}};
    for (const auto &[kind, key] : names) {
        if (WindowControlButton *button = m_buttons[indexOf(kind)])
            button->setAccessibleName(localizedString(QString::fromUtf8(key)));
    }
}

WindowControlButton *TransparentWindow::standardWindowButton(WindowControlButton::Kind kind) const
{
    return m_buttons[indexOf(kind)];
}

void TransparentWindow::setContentView(QWidget *view)
{
    m_contentView = view;
    layout()->addWidget(view);
    m_windowControls->raise();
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
    updateWindowShape();
    if (isVisible() && m_placed)
        m_resizeSettleTimer.start(resizeSettleMs);
}

void TransparentWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_watchesNativeWindow && windowHandle()) {
        windowHandle()->installEventFilter(this);
        m_watchesNativeWindow = true;
    }
    updateWindowShape();
    // The window is mapped once control returns to the event loop; only then does the window
    // manager take the state (it drops it whenever the window is unmapped).
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        WindowManagerHints::setSticky(this, true);
        emit didMap();
    });
    if (m_hiddenForGrab) {
        resumeTimer(m_resizeSettleTimer, m_resizeSettleLeftMs);
        resumeTimer(m_placementSettleTimer, m_placementSettleLeftMs);
        return;
    }
    m_placed = false;
    m_lastKnownPosition = pos();
    // Let the window manager's placement settle before moves count as the user's; a show soon
    // after another restarts the wait.
    m_placementSettleTimer.start(resizeSettleMs);
}

void TransparentWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_hiddenForGrab) {
        // Held while hidden, so neither runs out unseen during the grab.
        m_resizeSettleLeftMs = pauseTimer(m_resizeSettleTimer);
        m_placementSettleLeftMs = pauseTimer(m_placementSettleTimer);
        return;
    }
    m_placed = false;
    m_placementSettleTimer.stop();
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
    if (event->type() == QEvent::ActivationChange) {
        m_windowControls->update();
        for (WindowControlButton *button : m_buttons) {
            if (button)
                button->update();
        }
        if (!isActiveWindow())
            emit didResignKey();
    }
}

void TransparentWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TransparentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_windowControls
        && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        for (WindowControlButton *button : m_buttons) {
            if (button)
                button->setShowsSymbol(event->type() == QEvent::Enter);
        }
    } else if (watched == windowHandle() && handleResizeEvent(event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TransparentWindow::handleResizeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() != Qt::NoButton)
            return false;
        const Qt::Edges edges = resizeEdgesAt(mouse->position().toPoint());
        if (edges) {
            setCursor(cursorFor(edges));
            m_showsResizeCursor = true;
        } else if (m_showsResizeCursor) {
            unsetCursor();
            m_showsResizeCursor = false;
        }
        return false;
    }
    case QEvent::Leave:
        if (m_showsResizeCursor) {
            unsetCursor();
            m_showsResizeCursor = false;
        }
        return false;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const Qt::Edges edges = resizeEdgesAt(mouse->position().toPoint());
        // The window manager runs the resize; where it cannot, the press stays the panel's.
        return mouse->button() == Qt::LeftButton && edges
            && windowHandle()->startSystemResize(edges);
    }
    default:
        return false;
    }
}

Qt::Edges TransparentWindow::resizeEdgesAt(const QPoint &p) const
{
    if (isMaximized() || isFullScreen())
        return {};
    const int w = width();
    const int h = height();
    if (p.x() >= w - gripReach && p.y() >= h - gripReach)
        return Qt::BottomEdge | Qt::RightEdge;
    Qt::Edges edges;
    const bool nearLeft = p.x() < edgeMargin;
    const bool nearRight = p.x() >= w - edgeMargin;
    const bool nearTop = p.y() < edgeMargin;
    const bool nearBottom = p.y() >= h - edgeMargin;
    if (nearLeft || ((nearTop || nearBottom) && p.x() < cornerReach))
        edges |= Qt::LeftEdge;
    if (nearRight || ((nearTop || nearBottom) && p.x() >= w - cornerReach))
        edges |= Qt::RightEdge;
    if (nearTop || ((nearLeft || nearRight) && p.y() < cornerReach))
        edges |= Qt::TopEdge;
    if (nearBottom || ((nearLeft || nearRight) && p.y() >= h - cornerReach))
        edges |= Qt::BottomEdge;
    return edges;
}

void TransparentWindow::updateWindowShape()
{
    // Without a compositor the translucent corners would show black: cut them off instead.
    if (Compositor::shared().isActive()) {
        clearMask();
        return;
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}
