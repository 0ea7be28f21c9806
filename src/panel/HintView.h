#pragma once

#include "panel/PassThroughHostingView.h"

#include <QString>

class QGraphicsDropShadowEffect;
class QLabel;

// A short hint in the middle of the panel, shown as given (already in the interface
// language). Fills its parent and lets every mouse event through. Fades through its own
// opacity: a shadowed text cannot sit inside a second graphics effect.
class HintView : public PassThroughHostingView
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    explicit HintView(const QString &text, QWidget *parent = nullptr);

    QString text() const;
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

private:
    static QLabel *makeLabel(const QString &text);
    QLabel *label() const;

    double m_opacity = 1;
};
