/*
 * Installs itself as an event filter on the view's parent and recomputes the view's geometry from
 * the parent's size at each resize.
 */
#include "panel/ParentGeometryFollower.h"

#include <QEvent>
#include <QWidget>

ParentGeometryFollower::ParentGeometryFollower(QWidget *view, Frame frame)
    : QObject(view)
    , m_view(view)
    , m_frame(std::move(frame))
{ }

void ParentGeometryFollower::attach(QWidget *view, Frame frame)
{
    // Being a child of the view, the follower is destroyed with it, and Qt then drops the filter
    // from the parent.
    auto *follower = new ParentGeometryFollower(view, std::move(frame));
    if (QWidget *parent = view->parentWidget())
        parent->installEventFilter(follower);
    follower->place();
}

void ParentGeometryFollower::place()
{
    if (const QWidget *parent = m_view->parentWidget())
        m_view->setGeometry(m_frame(parent->size()));
}

bool ParentGeometryFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->parentWidget() && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}
