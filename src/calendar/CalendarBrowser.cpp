#include "CalendarBrowser.h"

#include <QContextMenuEvent>
#include <QTextCursor>
#include <QTextTable>

// A full sheet holds thousands of short names in Latin script: shaped one by
// one, they were half of its layout. Scripts that need shaping still get it.
CalendarBrowser::CalendarBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    QFont sheet = font();
    sheet.setStyleStrategy(QFont::StyleStrategy(sheet.styleStrategy() | QFont::PreferNoShaping));
    setFont(sheet);
}

QString CalendarBrowser::cellKeyAt(const QPoint &viewportPoint) const
{
    const QTextCursor cursor = cursorForPosition(viewportPoint);
    const QTextTable *table = cursor.currentTable();
    if (!table)
        return {};
    const QTextTableCell cell = table->cellAt(cursor);
    if (!cell.isValid())
        return {};
    return tr("%1%2").arg(QString::number(cell.row()), QString::number(cell.column()));
}

void CalendarBrowser::contextMenuEvent(QContextMenuEvent *event)
{
    // The scroll area passes the position on in the viewport's coordinates.
    const QString key = cellKeyAt(event->pos());
    if (!key.isEmpty())
        emit cellClicked(key, event->globalPos());
    event->accept();
}

#include "moc_CalendarBrowser.cpp"
