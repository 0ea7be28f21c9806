#pragma once

#include "panel/WindowControlButton.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

// The floating panel window: frameless, translucent, above other windows and on every virtual
// desktop. It draws its own close, minimize and zoom buttons at the top left, resizes from its
// edges, hides on Escape and on its close button (it is never destroyed by either), and reports
// what the application delegate reacts to: a real move, the end of a resize, losing activation,
// hiding, being shown again.
class TransparentWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TransparentWindow(const QRect &contentRect);

    void setContentView(QWidget *view);
    QWidget *contentView() const { return m_contentView; }
    // Null once a button is gone; callers also check that it is shown.
    WindowControlButton *standardWindowButton(WindowControlButton::Kind kind) const;

    static constexpr double cornerRadius = 16;

    // The screen grab hides the panel for a few milliseconds and shows it again. That hide and
    // show are not the user's: the placement and a resize under way carry on as they were.
    void setHiddenForGrab(bool hidden) { m_hiddenForGrab = hidden; }

signals:
    void didMove();
    void didEndLiveResize();
    void didResignKey();
    void didHide();
    // Shown and handed to the window manager, which has dropped the states set before the
    // window was last hidden.
    void didMap();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupWindowControls();
    void updateAccessibleNames();
    bool handleResizeEvent(QEvent *event);
    Qt::Edges resizeEdgesAt(const QPoint &position) const;
    void updateWindowShape();

    QWidget *m_contentView = nullptr;
    QWidget *m_windowControls = nullptr;
    std::array<QPointer<WindowControlButton>, 3> m_buttons;
    QTimer m_resizeSettleTimer;
    QTimer m_placementSettleTimer;
    QPoint m_lastKnownPosition;
    bool m_placed = false;
    bool m_watchesNativeWindow = false;
    bool m_showsResizeCursor = false;
    bool m_hiddenForGrab = false;
    // What the settle timers had left when the grab hid the panel; -1 when one was not running.
    int m_resizeSettleLeftMs = -1;
    int m_placementSettleLeftMs = -1;
};
