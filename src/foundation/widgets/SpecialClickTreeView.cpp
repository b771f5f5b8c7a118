/*
 * Sets up a QTreeView for flat lists that sort on a header click and take a custom context menu.
 * It reports every left press through leftClick and keeps right-button releases from the base
 * handling.
 */
#include "SpecialClickTreeView.h"

#include "TextWidth.h"

#include <QHeaderView>
#include <QMouseEvent>

SpecialClickTreeView::SpecialClickTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setSortingEnabled(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    TextWidth::keepCaptions(header());
}

void SpecialClickTreeView::mousePressEvent(QMouseEvent *event)
{
    // The signal goes out before the base handling, so a press below the last row is reported too,
    // with the invalid index that indexAt returns there.
    if (event->button() == Qt::LeftButton)
        emit leftClick(indexAt(event->position().toPoint()));
    QTreeView::mousePressEvent(event);
}

void SpecialClickTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    QTreeView::mouseReleaseEvent(event);
}

#include "moc_SpecialClickTreeView.cpp"
