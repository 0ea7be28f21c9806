#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// The capsule's small progress indicator: an arc that turns while the widget is shown.
class ActivitySpinner : public QWidget
{
    Q_OBJECT
public:
    explicit ActivitySpinner(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {30, 30}; }
    // White, for the panel's dark glass, unless a light background asks for another.
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
    QColor m_color = Qt::white;
};
