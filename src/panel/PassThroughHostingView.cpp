/*
 * A layout without margins stretches the root view over the whole container and makes it the
 * container's child.
 */
#include "panel/PassThroughHostingView.h"

#include <QVBoxLayout>

PassThroughHostingView::PassThroughHostingView(QWidget *rootView, QWidget *parent)
    : PassThroughContainerView(parent)
    , m_rootView(rootView)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rootView);
}
