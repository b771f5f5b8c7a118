#pragma once

#include <QTextBrowser>

// A text browser that follows no link itself: clicked links come through
// anchorClicked, a right click on a table cell through cellClicked with the
// cell's key (its row followed by its column) and the global position.
class CalendarBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CalendarBrowser(QWidget *parent = nullptr);

    // The key of the table cell at a point of the viewport; empty outside a table.
    QString cellKeyAt(const QPoint &viewportPoint) const;

signals:
    void cellClicked(const QString &key, const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
