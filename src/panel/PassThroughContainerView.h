#pragma once

#include <QWidget>

// A plain container that never takes a mouse event: presses on it and on everything inside it
// reach the view beneath (the glass view), so dragging and clicking work anywhere on the panel.
class PassThroughContainerView : public QWidget
{
    Q_OBJECT
public:
    explicit PassThroughContainerView(QWidget *parent = nullptr);
};
