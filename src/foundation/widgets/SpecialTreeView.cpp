#include "SpecialTreeView.h"

#include <QMouseEvent>

SpecialTreeView::SpecialTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setSortingEnabled(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void SpecialTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    QTreeView::mouseReleaseEvent(event);
}
