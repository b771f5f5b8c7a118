#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// A list the program paints on paper itself instead of laying it out as rich
// text, for lists of thousands of rows (PaintedListPages): a title in a grey
// band, the column captions in bold and the rows of plain texts, cell by cell
// in the two row colours by turns. It looks like the program's HTML lists.
struct PaintedList
{
    QString title;
    QStringList captions;
    QList<QStringList> rows; // each as many cells as there are captions
    QFont font;              // the body font; the title is half as big again
    QColor firstRowColour = QColor(0xe2, 0xea, 0xff);
    QColor secondRowColour = Qt::white;
};
