#pragma once

#include <QElapsedTimer>
#include <QObject>

// Installed as an event filter on the panel: notes how long the panel was off the screen the
// last time it hid and came back (a capture hides it for the grab unless a compositor lets it
// read the windows beneath from their own pixmaps). Callers reset it to 0 before a capture.
class OffScreenClock : public QObject
{
public:
    double lastOffMs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_hidden;
};
