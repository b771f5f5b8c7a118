// What the reservations tab's context menu does, and its printed list.
#include "ResWidget.h"

#include "AbtierAbDlg.h"
#include "BezahlDlg.h"
#include "ListDocument.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "SaleHandOver.h"
#include "SaleReservation.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

// menuKey gives the key of the row the context menu was opened on; an empty key, with no row under
// the menu, does nothing.
void ResWidget::doMod()
{
    const QString key = menuKey();
    if (key.isEmpty())
        return;
    BezahlDlg dialog(false, this, key, true);
    // Only an accepted dialog moves the current row; on cancel nothing is aimed at.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A new appointment may move the row to another group; it stays current there.
    m_nextCurrent.aimAt(key);
}

void ResWidget::doRemove()
{
    const QString key = menuKey();
    if (key.isEmpty())
        return;
    // The first button, Ja, returns 0; any other answer keeps the reservation.
    if (MessageBoxes::information(this, tr("Entfernen?"), tr("Soll die Reservierung wirklich gelöscht werden?"),
                                  {tr("&Ja"), tr("&Nein")}) != 0)
        return;
    // The neighbour is taken before the delete, while the removed row is still in the view, so the
    // current row can move to it once that row is gone.
    const QString neighbour = m_nextCurrent.neighbourOfCurrent(*m_view);
    if (!SaleReservation(ObjectDataStore::instance()).remove(key))
        return; // told by the store; the tables are as they were
    m_nextCurrent.aimAt(neighbour);
}

void ResWidget::giveAway()
{
    const QString key = menuKey();
    if (key.isEmpty())
        return;
    // The request and the neighbour are read before the dialog runs, from the row as it stands
    // then.
    const QString request = menuCell(BuyerColumn, RequestRole).trimmed();
    const QString neighbour = m_nextCurrent.neighbourOfCurrent(*m_view);
    AbtierAbDlg dialog(this, false, key, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_nextCurrent.aimAt(neighbour);
    // The request question comes only when the row carried a request and the hand-over was
    // accepted; Ja drops the first request whose status is the animal's key.
    if (!request.isEmpty() &&
        MessageBoxes::information(this, tr("Anfrage"),
                                  tr("Das Tier wurde auf eine Anfrage hin reserviert.<br>Soll die dazugehörige "
                                     "Anfrage gelöscht werden?"),
                                  {tr("&Ja"), tr("&Nein")}) == 0)
        SaleHandOver(ObjectDataStore::instance()).dropRequestOf(key);
}

QString ResWidget::listHtml() const
{
    ListDocument list(ListDocument::orderBookLook(),
                      {{.caption = tr("Termin [Tage]")}, {.caption = tr("Status")}, {.caption = tr("Name")},
                       {.caption = tr("abfg. [Tage]")}, {.caption = tr("geboren")}, {.caption = tr("Abnehmer")},
                       {.caption = tr("m/w")}, {.caption = tr("Rasse/Farbe"), .boldCaption = false}});
    list.setHead(tr("Reservierte Tiere"), tr("Reservierte Tiere"));
    // Group rows without children are left out, so the printed list has no empty group headings.
    for (int group = 0; group < m_model->rowCount(); ++group) {
        const QStandardItem *top = m_model->item(group);
        if (top->rowCount() == 0)
            continue;
        list.addGroup(top->text());
        for (int child = 0; child < top->rowCount(); ++child) {
            // The Status column is printed empty; the cells after it are the row's columns from
            // NameColumn to ColourColumn, in model order.
            QList<HtmlTemplate::Value> cells{top->child(child, WhenColumn)->text(), QString()};
            for (int column = NameColumn; column <= ColourColumn; ++column)
                cells.append(top->child(child, column)->text());
            list.addRow(cells);
        }
    }
    return list.html();
}

void ResWidget::outputList()
{
    OP_Dlg output(this, true);
    output.setText(listHtml());
    output.exec();
}
