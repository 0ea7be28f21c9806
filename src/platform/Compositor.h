#pragma once

#include <QObject>
#include <QTimer>

// Whether translucent windows are blended over what lies beneath them. On X11 that needs a
// compositing manager, which owns the selection _NET_WM_CM_S<screen> while it runs and may come
// and go at any time; other platforms always compose.
class Compositor : public QObject
{
    Q_OBJECT
public:
    static Compositor &shared();

    bool isActive() const { return m_active; }

signals:
    void activeChanged(bool active);

private:
    Compositor();
    void poll();

    QTimer m_pollTimer;
    bool m_active = true;
};
