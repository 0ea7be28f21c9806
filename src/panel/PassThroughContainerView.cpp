/*
 * One widget attribute makes Qt leave this widget and its children out of mouse delivery.
 */
#include "panel/PassThroughContainerView.h"

PassThroughContainerView::PassThroughContainerView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
