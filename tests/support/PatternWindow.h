#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QWidget>

// A frameless window that shows a known picture: every pixel of it differs from its
// neighbours, with a line of text over it, so a screenshot of any part of it can be checked
// pixel by pixel against pattern().
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(const QRect &geometry);
    const QImage &pattern() const { return m_pattern; }
    // The part of the picture that lies under globalRect, at 1x.
    QImage expectedContent(const QRect &globalRect) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_pattern;
};

// expected with the panel's title-bar buttons painted out as the capture paints them: rects in
// the glass view's coordinates, the image covering the view inset by 2 points at scale 1.
QImage withPanelControlsMasked(const QImage &expected, const QList<QRectF> &rects);

// The share of pixels of actual that differ from expected by more than a small tolerance per
// channel; 1 when the sizes differ.
double differingShare(const QImage &actual, const QImage &expected);
