#pragma once

#include <QColor>
#include <QRectF>
#include <QSequentialAnimationGroup>
#include <QWidget>

// The panel's rounded border with a soft glow in the user's colour ("neonBorderColor"); the
// glow pulses while a capture and translation is under way. It never takes mouse events.
class NeonBorderView : public QWidget
{
    Q_OBJECT
public:
    // The outline and its glow, as they are drawn.
    struct NeonShape
    {
        QColor color;
        double lineWidth = 2;
        double glowRadius = 10;
        double opacity = 1; // of outline and glow together
        double glowOpacity = 0.42; // the steady value; the pulse swings around it
        QRectF frame;
        double cornerRadius = 16;
    };

    explicit NeonBorderView(QWidget *parent = nullptr);

    bool isProcessing() const { return m_isProcessing; }
    // Only records the state; the owner calls updatePulseAnimation right after.
    void setProcessing(bool processing) { m_isProcessing = processing; }

    void updateColor();
    void accessibilityDisplayOptionsChanged();
    void updatePulseAnimation();

    const NeonShape &neonShape() const { return m_neonShape; }
    bool isPulsing() const;
    // The glow opacity on screen: the steady value, or the pulse's current one.
    double presentedGlowOpacity() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateGlowBand();

    NeonShape m_neonShape;
    bool m_isProcessing = false;
    QSequentialAnimationGroup m_neonPulse;
    double m_pulseGlowOpacity = 0;
};
