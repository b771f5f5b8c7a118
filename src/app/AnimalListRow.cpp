#include "AnimalListRow.h"
#include "StammListRow.h"

#include "ContentDelegate.h"
#include "NameItem.h"
#include "SexWords.h"
#include "StringTables.h"

#include <QHeaderView>
#include <QIcon>
#include <QStandardItemModel>
#include <QTreeView>

namespace {
QString statusText(int status)
{
    return status >= 0 && status < int(StatusNames.size()) ? StatusNames[status] : QString();
}

QStringList cellTexts(const StammListRow &row)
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

void setNameData(QStandardItem &name, const StammListRow &row, bool colouring)
{
    name.setData(row.status, ContentDelegate::StatusRole);
    name.setData(colouring ? 1 : 0, ContentDelegate::ColouringRole);
    name.setData(SexWords::isFemale(row.sex), ContentDelegate::FemaleRole);
}
} // namespace

namespace AnimalListRow {

QList<QStandardItem *> items(const StammListRow &row, bool colouring)
{
    QList<QStandardItem *> cells;
    cells.reserve(ColumnCount);
    const QStringList texts = cellTexts(row);
    for (int column = Id; column < ColumnCount; ++column)
        cells.append(column == Name ? new NameItem(texts[column]) : new QStandardItem(texts[column]));
    setNameData(*cells[Name], row, colouring);
    return cells;
}

void rewrite(QStandardItemModel &model, int modelRow, const StammListRow &row, bool colouring)
{
    const QStringList texts = cellTexts(row);
    for (int column = Name; column < ColumnCount; ++column)
        model.item(modelRow, column)->setText(texts[column]);
    setNameData(*model.item(modelRow, Name), row, colouring);
}

void setTitles(QStandardItemModel &model)
{
    model.setHorizontalHeaderLabels({QObject::tr("ID"), QObject::tr(" Name"), QObject::tr("geboren"),
                                     QObject::tr("w/m"), QObject::tr("Status"), QObject::tr("Rasse/Farbe"),
                                     QObject::tr("Gencode"), QObject::tr("Zuchtgruppe"), QObject::tr("Käfig")});
    model.horizontalHeaderItem(Name)->setIcon(QIcon::fromTheme(QStringLiteral("view-list-details")));
}

QList<ContentDelegate *> setUpView(QTreeView &view, QStandardItemModel &model)
{
    model.setColumnCount(ColumnCount);
    setTitles(model);
    view.setModel(&model);
    view.setRootIsDecorated(false);
    view.setColumnHidden(Id, true);
    view.setIconSize(QSize(22, 16));
    view.header()->setSectionResizeMode(Name, QHeaderView::Interactive);
    view.header()->setCascadingSectionResizes(true);
    QList<ContentDelegate *> delegates;
    for (int column = Name; column < ColumnCount; ++column) {
        auto *delegate = new ContentDelegate(&view, column - 1);
        delegates.append(delegate);
        view.setItemDelegateForColumn(column, delegate);
    }
    return delegates;
}

} // namespace AnimalListRow
