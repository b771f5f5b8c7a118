/*
 * Turns one StammListRow into the nine cells of the animal list and prepares the tree views that
 * show such rows. The texts are shared by the table model and by QStandardItemModel-based lists.
 * items wraps them in newly made QStandardItems and adds the delegate's roles to the Name cell.
 * Both setUpView overloads end in the same view setup, and the QStandardItemModel one first gives
 * the model its columns and titles.
 */
#include "AnimalListRow.h"
#include "StammListRow.h"

#include "ContentDelegate.h"
#include "SexWords.h"
#include "StringTables.h"

#include <QHeaderView>
#include <QIcon>
#include <QStandardItemModel>
#include <QTreeView>

namespace {
QString statusText(int status)
{
    // A status outside the table of names, -1 for example, shows as an empty cell.
    return status >= 0 && status < int(StatusNames.size()) ? StatusNames[status] : QString();
}

} // namespace

namespace AnimalListRow {

QStringList texts(const StammListRow &row)
{
    return {row.id,
            row.name,
            row.birth.isValid() ? row.birth.toString(QStringLiteral("yyyy/MM/dd")) : QString(),
            row.sex,
            statusText(row.status),
            row.colourNames,
            row.colourCodes,
            row.zuchtgruppe,
            row.becken};
}

QVariant nameData(const StammListRow &row, bool colouring, int role)
{
    switch (role) {
    case ContentDelegate::StatusRole:
        return row.status;
    case ContentDelegate::ColouringRole:
        // The colouring flag travels as 1 or 0, not as a bool.
        return colouring ? 1 : 0;
    case ContentDelegate::FemaleRole:
        return SexWords::isFemale(row.sex);
    default:
        return {};
    }
}

namespace {
void setNameData(QStandardItem &name, const StammListRow &row, bool colouring)
{
    for (int role : {ContentDelegate::StatusRole, ContentDelegate::ColouringRole, ContentDelegate::FemaleRole})
        name.setData(nameData(row, colouring, role), role);
}
} // namespace

QList<QStandardItem *> items(const StammListRow &row, bool colouring)
{
    QList<QStandardItem *> cells;
    cells.reserve(ColumnCount);
    for (const QString &text : texts(row))
        cells.append(new QStandardItem(text));
    // texts always yields nine entries, so the Name cell exists at index 1.
    setNameData(*cells[Name], row, colouring);
    return cells;
}

QStringList titles()
{
    return {QObject::tr("ID"),      QObject::tr(" Name"),       QObject::tr("geboren"),
            QObject::tr("w/m"),     QObject::tr("Status"),      QObject::tr("Rasse/Farbe"),
            QObject::tr("Gencode"), QObject::tr("Zuchtgruppe"), QObject::tr("Käfig")};
}

QIcon nameTitleIcon()
{
    return QIcon::fromTheme(QStringLiteral("view-list-details"));
}

void setTitles(QStandardItemModel &model)
{
    model.setHorizontalHeaderLabels(titles());
    // The header item exists only after the labels are set above, so these two lines cannot swap
    // places.
    model.horizontalHeaderItem(Name)->setIcon(nameTitleIcon());
}

QList<ContentDelegate *> setUpView(QTreeView &view, QStandardItemModel &model)
{
    // Sets nine columns even for an empty model, so the header and the delegates below have all
    // their columns.
    model.setColumnCount(ColumnCount);
    setTitles(model);
    // The cast picks the QAbstractItemModel overload. Without it, this call would resolve to this
    // same function and recurse without end.
    return setUpView(view, static_cast<QAbstractItemModel &>(model));
}

QList<ContentDelegate *> setUpView(QTreeView &view, QAbstractItemModel &model)
{
    view.setModel(&model);
    view.setRootIsDecorated(false);
    view.setColumnHidden(Id, true);
    view.setIconSize(QSize(22, 16));
    view.header()->setSectionResizeMode(Name, QHeaderView::Interactive);
    view.header()->setCascadingSectionResizes(true);
    QList<ContentDelegate *> delegates;
    for (int column = Name; column < ColumnCount; ++column) {
        // Each delegate gets its column number minus one, from 0 for Name to 7 for Cage. The view
        // becomes the delegate's parent.
        auto *delegate = new ContentDelegate(&view, column - 1);
        delegates.append(delegate);
        view.setItemDelegateForColumn(column, delegate);
    }
    return delegates;
}

} // namespace AnimalListRow
