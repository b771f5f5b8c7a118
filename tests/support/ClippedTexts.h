#pragma once

#include <QStringList>

class QWidget;

// The texts of a shown window that do not fit their widgets: labels and
// buttons narrower than their text needs, combo boxes and line edits whose
// text is wider than their field, header captions, and any of them that a
// parent too small for its layout cuts. Each entry names the widget's class,
// its text and the widths needed and given. Widgets inside item views and the
// fields that spin boxes and combo boxes are made of are left to their owners.
QStringList clippedTexts(const QWidget &window);
// The cells of the lists and tables of a shown window that their columns cut,
// in the rows in sight (a tree's open rows too), entered as above.
QStringList clippedCells(const QWidget &window);

// The texts a widget paints itself (its children apart) that a picture it
// paints lies on, or that cross the edge of a rectangle it outlines: each
// entry names the text and the rectangle it meets.
QStringList paintedTextsCovered(QWidget &widget);
