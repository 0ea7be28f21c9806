#pragma once

#include "panel/PassThroughContainerView.h"

// Hosts one root view that fills it (a hint text, an overlay) and, like its container base,
// lets every mouse event through to the view beneath.
class PassThroughHostingView : public PassThroughContainerView
{
    Q_OBJECT
public:
    explicit PassThroughHostingView(QWidget *rootView, QWidget *parent = nullptr);

    QWidget *rootView() const { return m_rootView; }

private:
    QWidget *m_rootView;
};
