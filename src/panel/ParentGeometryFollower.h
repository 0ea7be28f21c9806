#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Keeps a view at a frame computed from its parent's size, now and after every resize of the
// parent: the hints fill the panel, the typed-input pane fills the strip below the capsule.
class ParentGeometryFollower : public QObject
{
    Q_OBJECT
public:
    using Frame = std::function<QRect(const QSize &parentSize)>;
    // The follower belongs to the view; call it once the view has its parent.
    static void attach(QWidget *view, Frame frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ParentGeometryFollower(QWidget *view, Frame frame);
    void place();

    QWidget *m_view;
    Frame m_frame;
};
