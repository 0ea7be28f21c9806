#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>

// The floating panel window: frameless, translucent, above other windows. It reports what the
// application delegate reacts to: a real move, the end of a resize, losing activation, closing.
class TransparentWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TransparentWindow(const QRect &contentRect);

    void setContentView(QWidget *view);
    QWidget *contentView() const { return m_contentView; }

signals:
    void didMove();
    void didEndLiveResize();
    void didResignKey();
    void didHide();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *m_contentView = nullptr;
    QTimer m_resizeSettleTimer;
    QPoint m_lastKnownPosition;
    bool m_placed = false;
};
