// What the reservations tab's context menu does, and its printed list.
#include "ResWidget.h"

#include "AbtierAbDlg.h"
#include "BezahlDlg.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "SaleHandOver.h"
#include "SaleReservation.h"
#include "SalesListHtml.h"
#include "SpecialItemModel.h"

void ResWidget::doMod()
{
    const QString key = menuKey();
    if (key.isEmpty())
        return;
    BezahlDlg dialog(false, this, key, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    updateRow(key);
    emit reloadTierEintraege(key);
}

void ResWidget::doRemove()
{
    const QString key = menuKey();
    if (key.isEmpty())
        return;
    if (MessageBoxes::information(this, tr("Entfernen?"), tr("Soll die Reservierung wirklich gelöscht werden?"),
                                  {tr("&Ja"), tr("&Nein")}) != 0)
        return;
    if (!SaleReservation(ObjectDataStore::instance()).remove(key))
        return; // told by the store; the tables are as they were
    removeAnimal(key);
    emit reloadTierEintraege(key);
}

void ResWidget::giveAway()
{
    const QString key = menuKey();
    if (key.isEmpty())
        return;
    const QString request = menuCell(BuyerColumn, RequestRole).trimmed();
    AbtierAbDlg dialog(this, false, key, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!request.isEmpty() &&
        MessageBoxes::information(this, tr("Anfrage"),
                                  tr("Das Tier wurde auf eine Anfrage hin reserviert.<br>Soll die dazugehörige "
                                     "Anfrage gelöscht werden?"),
                                  {tr("&Ja"), tr("&Nein")}) == 0)
        SaleHandOver(ObjectDataStore::instance()).dropRequestOf(key);
    removeAnimal(key);
    emit tierAbgegeben(key);
}

QString ResWidget::listHtml() const
{
    QString html = tr("<html><head><title>Reservierte Tiere</title></head><body><table bgcolor=#FFFFFF width=100%>"
                      "<tr><td align=\"center\"><font size=+3>Reservierte Tiere</td></tr><tr><td><hr></td></tr>");
    html += SalesListHtml::tableStart(
        tr("<tr><th><b>Termin [Tage]</b></th><th><b>Status</b></th><th><b>Name</b></th><th><b>abfg. [Tage]</b></th>"
           "<th><b>geboren</b></th><th><b>Abnehmer</b></th><th><b>m/w</b></th><th>Rasse/Farbe</th></tr>"),
        8);
    for (int group = 0; group < m_model->rowCount(); ++group) {
        const QStandardItem *top = m_model->item(group);
        if (top->rowCount() == 0)
            continue;
        html += SalesListHtml::groupLine(top->text().toHtmlEscaped());
        QList<QStringList> rows;
        for (int child = 0; child < top->rowCount(); ++child) {
            QStringList cells{top->child(child, WhenColumn)->text(), QString()};
            for (int column = NameColumn; column <= ColourColumn; ++column)
                cells.append(top->child(child, column)->text());
            rows.append(cells);
        }
        SalesListHtml::appendRows(html, 8, SalesListHtml::escaped(rows));
    }
    return html + SalesListHtml::closing();
}

void ResWidget::outputList()
{
    OP_Dlg output(this, true);
    output.setText(listHtml());
    output.exec();
}
