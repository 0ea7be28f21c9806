/*
 * Starts a timer when the watched object hides and reads it at the next show, passing both events
 * on.
 */
#include "support/OffScreenClock.h"

#include <QEvent>

bool OffScreenClock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        m_hidden.start();
    else if (event->type() == QEvent::Show && m_hidden.isValid())
        lastOffMs = m_hidden.nsecsElapsed() / 1e6;
    return QObject::eventFilter(watched, event);
}
