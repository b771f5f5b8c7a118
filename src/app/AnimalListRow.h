#pragma once

#include "StammListRow.h"

#include <QList>
#include <QStringList>

class ContentDelegate;
class QAbstractItemModel;
class QIcon;
class QStandardItem;
class QVariant;
class QTreeView;
class QStandardItemModel;

// The nine cells of an animal-list row: the padded ID, then Name (with the
// status, colouring and sex the delegate reads), birth, sex, status, colour
// names, gene codes, breeding group and cage.
namespace AnimalListRow {

constexpr int ColumnCount = 9;
enum Column { Id, Name, Birth, Sex, Status, Colour, GeneCode, Group, Cage };

// The texts of the nine cells.
QStringList texts(const StammListRow &row);
// What the Name cell holds under the delegate's status, colouring and sex roles.
QVariant nameData(const StammListRow &row, bool colouring, int role);
QStringList titles();
QIcon nameTitleIcon();

QList<QStandardItem *> items(const StammListRow &row, bool colouring);
void setTitles(QStandardItemModel &model);
// The model with its titles in the view: the ID hidden, icons 22 x 16, the Name
// section resizable, a delegate for each column 1-8 (returned in column order).
QList<ContentDelegate *> setUpView(QTreeView &view, QStandardItemModel &model);
// The same for a model that brings its own columns and titles.
QList<ContentDelegate *> setUpView(QTreeView &view, QAbstractItemModel &model);

} // namespace AnimalListRow
