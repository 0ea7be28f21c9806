#pragma once

#include <QWidget>

// A frosted surface: the panel's glass and the capsule's background. X11 has no general blur of
// what lies behind a window, so a material is a tinted translucent fill with a faint sheen; it
// is opaque for the window-background material, and for a surface blended behind the window
// while no compositor could show what is behind. It never takes mouse events.
class VisualEffectView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double alphaValue READ alphaValue WRITE setAlphaValue)
public:
    enum class Material { hudWindow, popover, windowBackground };
    enum class BlendingMode { behindWindow, withinWindow };
    enum class State { active, inactive };

    explicit VisualEffectView(QWidget *parent = nullptr);

    Material material() const { return m_material; }
    void setMaterial(Material material);
    BlendingMode blendingMode() const { return m_blendingMode; }
    void setBlendingMode(BlendingMode mode);
    State state() const { return m_state; }
    void setState(State state);
    // The opacity of the whole surface, 0 to 1; larger values count as 1.
    double alphaValue() const { return m_alphaValue; }
    void setAlphaValue(double alpha);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    bool isDrawnOpaque() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Material m_material = Material::hudWindow;
    BlendingMode m_blendingMode = BlendingMode::behindWindow;
    State m_state = State::active;
    double m_alphaValue = 1.0;
    double m_cornerRadius = 0.0;
};
