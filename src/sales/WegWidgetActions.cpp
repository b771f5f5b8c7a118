// The hand-overs tab's context menu and its printed list.
#include "WegWidget.h"

#include "ListDocument.h"
#include "OP_Dlg.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

// Group rows (the year's and the months') keep no animal key.
bool WegWidget::isAnimalRow(const QModelIndex &index) const
{
    // A key cell holding only spaces counts as empty, so that row is treated as a group row.
    return index.isValid() && !index.siblingAtColumn(KeyColumn).data().toString().trimmed().isEmpty();
}

void WegWidget::popTheContextMenu(const QPoint &position)
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // Kept as a persistent index, so it follows its row if the model changes while the menu is
    // open.
    m_menuIndex = current;
    const bool animal = isAnimalRow(current);
    m_actions[GoToTierAction]->setEnabled(animal);
    // Going to the buyer needs an animal row whose buyer cell has non-blank text.
    m_actions[GoToAbAction]->setEnabled(animal &&
                                        !current.siblingAtColumn(BuyerColumn).data().toString().simplified().isEmpty());
    // The position is taken in the viewport's coordinates and mapped to the screen for the popup.
    m_menu->popup(m_view->viewport()->mapToGlobal(position));
}

void WegWidget::goToTier()
{
    const QModelIndex current = m_view->currentIndex();
    if (isAnimalRow(current))
        emit goToJungTier(current.siblingAtColumn(KeyColumn).data().toString());
}

void WegWidget::goToAbnehmer()
{
    const QModelIndex current = m_view->currentIndex();
    if (isAnimalRow(current))
        emit showTheAbnehmer(current.siblingAtColumn(BuyerColumn).data(ValueRole).toString(), 2);
}

QString WegWidget::listHtml() const
{
    // Year-box index 0 is the undated choice. There the animals hang directly under the top item,
    // with no month groups, so the list gets no group headings.
    const bool unknown = m_years->currentIndex() == 0;
    ListDocument list(ListDocument::orderBookLook(),
                      {{.caption = tr("Name")}, {.caption = tr("Abnehmer")}, {.caption = tr("Preis")},
                       {.caption = tr("Abgabe am")}, {.caption = tr("m/w")}, {.caption = tr("Rasse/Farbe")},
                       {.caption = tr("geboren")}});
    list.setHead(tr("Abgegebene Tiere"),
                 tr("Abgegebene Tiere - %1").arg(unknown ? tr("keine Angabe") : m_years->currentText()));
    const HtmlTemplate sumLine(tr("<tr bgcolor=#FFE4CA><td><b>%1<b></td><td></td><td><font><b>%2</b></font></td>"
                                  "<td colspan=4></td></tr>"));
    QList<const QStandardItem *> groups;
    // With no top item, the list has only its head.
    if (const QStandardItem *top = m_model->item(0)) {
        if (unknown)
            groups.append(top);
        for (int month = 0; !unknown && month < top->rowCount(); ++month)
            groups.append(top->child(month));
    }
    for (const QStandardItem *group : groups) {
        // Empty months get neither a heading nor a sum line.
        if (group->rowCount() == 0)
            continue;
        if (!unknown)
            list.addGroup(group->text());
        for (int child = 0; child < group->rowCount(); ++child) {
            QList<HtmlTemplate::Value> cells;
            // Columns NameColumn to BirthColumn are seven cells, one for each caption above.
            for (int column = NameColumn; column <= BirthColumn; ++column)
                cells.append(group->child(child, column)->text());
            list.addRow(cells);
        }
        // A group's totals are in the Name and Price cells of its own row, which are children of
        // its parent. The top item has no parent, so its row is found under the invisible root.
        const QStandardItem *parent = group->parent() ? group->parent() : m_model->invisibleRootItem();
        list.addLine(sumLine.fill({parent->child(group->row(), NameColumn)->text(),
                                   parent->child(group->row(), PriceColumn)->text()}));
    }
    return list.html();
}

void WegWidget::outputList()
{
    OP_Dlg output(this, false);
    {
        // The wait cursor lasts only while the HTML is built and is gone before the modal dialog
        // opens.
        const WaitCursor busy;
        output.setText(listHtml());
    }
    output.exec();
}
