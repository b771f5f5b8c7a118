#pragma once

#include <QTableWidget>

// A table that reports a right click with the cell under the mouse (null
// outside the cells), so that the owner can offer a menu for that cell.
class TableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit TableWidget(QWidget *parent = nullptr);

signals:
    void contextMenuPopper(const QPoint &globalPos, QTableWidgetItem *item);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
