/*
 * Sets up a QTreeView for flat lists that sort on a header click and take a custom context menu,
 * and keeps right-button releases from the base handling.
 */
#include "SpecialTreeView.h"

#include "TextWidth.h"

#include <QHeaderView>
#include <QMouseEvent>

SpecialTreeView::SpecialTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setSortingEnabled(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    TextWidth::keepCaptions(header());
}

void SpecialTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    QTreeView::mouseReleaseEvent(event);
}

#include "moc_SpecialTreeView.cpp"
