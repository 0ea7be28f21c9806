#pragma once

#include <QVariantAnimation>
#include <QWidget>

// The small dark bubble under the capsule's bar that repeats the label of the item under the
// pointer. It fades in sliding down from the strip's top and growing from 0.9, and out again.
class CapsuleTooltipBubble : public QWidget
{
    Q_OBJECT
public:
    explicit CapsuleTooltipBubble(QWidget *parent = nullptr);

    // An empty text hides the bubble; topRight is where its top-right corner goes.
    void setText(const QString &text, const QPoint &topRight, bool animated);
    QString text() const { return m_text; }
    bool isShowingText() const { return !m_text.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QString m_drawnText; // kept while the bubble fades out
    QVariantAnimation m_appearance;
};
