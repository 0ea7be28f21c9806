#include "settingswindow/StatusLine.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

void StatusLine::setTone(QLabel *label, Tone tone)
{
    // The footer's placeholder role paints half transparent; a status line must not.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     tone == Tone::good ? QColor(0x2e, 0x9d, 0x3f) : QColor(0xd9, 0x82, 0x2b));
    label->setPalette(palette);
    label->setForegroundRole(QPalette::WindowText);
}
