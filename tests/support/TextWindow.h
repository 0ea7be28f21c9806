#pragma once

#include <QStringList>
#include <QWidget>

// A frameless window of ordinary interface text, one line under another around its middle: the
// screen the user holds the panel over.
class TextWindow : public QWidget
{
public:
    TextWindow(const QRect &geometry, const QStringList &lines);
    void setLines(const QStringList &lines);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QStringList m_lines;
};
