#pragma once

#include "StammListRow.h"

#include <QList>

class ContentDelegate;
class QStandardItem;
class QTreeView;
class QStandardItemModel;

// The nine cells of an animal-list row: the padded ID, then Name (with the
// status, colouring and sex the delegate reads), birth, sex, status, colour
// names, gene codes, breeding group and cage.
namespace AnimalListRow {

constexpr int ColumnCount = 9;
enum Column { Id, Name, Birth, Sex, Status, Colour, GeneCode, Group, Cage };

QList<QStandardItem *> items(const StammListRow &row, bool colouring);
void rewrite(QStandardItemModel &model, int modelRow, const StammListRow &row, bool colouring);
void setTitles(QStandardItemModel &model);
// The model with its titles in the view: the ID hidden, icons 22 x 16, the Name
// section resizable, a delegate for each column 1-8 (returned in column order).
QList<ContentDelegate *> setUpView(QTreeView &view, QStandardItemModel &model);

} // namespace AnimalListRow
