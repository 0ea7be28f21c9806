#pragma once

#include <QElapsedTimer>
#include <QObject>

// Installed as an event filter on the panel: notes how long the panel was off the screen the
// last time it hid and came back (a capture hides it for the grab).
class OffScreenClock : public QObject
{
public:
    double lastOffMs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_hidden;
};
