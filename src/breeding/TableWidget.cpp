/*
 * Turns each right click into a signal with the global position and the cell under the mouse.
 */
#include "TableWidget.h"

#include <QContextMenuEvent>

TableWidget::TableWidget(QWidget *parent)
    : QTableWidget(parent)
{
}

void TableWidget::contextMenuEvent(QContextMenuEvent *event)
{
    emit contextMenuPopper(event->globalPos(), itemAt(event->pos()));
}

#include "moc_TableWidget.cpp"
