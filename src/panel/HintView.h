#pragma once

#include "panel/PassThroughHostingView.h"

#include <QString>

class QGraphicsDropShadowEffect;
class QFontMetrics;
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

    QString text() const { return m_text; }
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    // The lines as the label breaks them for a width: a hint of two parts joined by " · "
    // that does not fit on one line puts each part on a line of its own, so the line never
    // breaks inside the separator; each part may wrap further on its own.
    static QString brokenText(const QString &text, const QFontMetrics &metrics, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QLabel *makeLabel(const QString &text);
    QLabel *label() const;

    QString m_text;
    double m_opacity = 1;
};
