#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QVariantAnimation>

// One 30 × 30 item of the control capsule: a symbol (or a short text label) over a circle that
// lights up while pressed, the whole square taking clicks. Reports the pointer entering and
// leaving so the capsule can show the item's bubble.
class ControlCapsuleButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ControlCapsuleButton(QWidget *parent = nullptr);

    // Changes the symbol; a different symbol replaces the old one by a cross-fade of the given
    // length (0: at once), growing from scaleFrom to full size.
    void setSymbol(const QString &name, int transitionMs = 0, double scaleFrom = 1.0);
    QString symbolName() const { return m_symbolName; }
    // A text label instead of a symbol (the target language's short label).
    void setLabelText(const QString &label);

    QSize sizeHint() const override { return {30, 30}; }

signals:
    void hoverChanged(bool inside);

protected:
    // The capsule's bubble shows the item's label; Qt's own tooltip would show it a second time.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void drawContent(QPainter &painter, const QPixmap &symbol, double opacity, double scale);
    QPixmap symbolPixmap(const QString &name) const;

    QString m_symbolName;
    QPixmap m_symbol;
    QPixmap m_previousSymbol;
    double m_scaleFrom = 1.0;
    QVariantAnimation m_transition;
    QVariantAnimation m_press;
};
