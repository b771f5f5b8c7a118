// The buyer directory's printed outputs: all buyers' addresses, and one buyer
// with the animals handed over to it.
#include "AbnehmerDlg.h"

#include "ADRESSE_.h"
#include "AddressHtml.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "TemplateText.h"
#include "WaitCursor.h"

#include <QListWidget>

namespace {
QString separatorRow()
{
    return QStringLiteral("<tr><td colspan=2><hr></td></tr>");
}
} // namespace

QString AbnehmerDlg::adressHtml(const QString &designation)
{
    return AddressHtml::outputBlock(ObjectDataStore::instance().addresses().getAbnehmerByName(designation));
}

QString AbnehmerDlg::listHtml() const
{
    QString html = tr("<html><head><title>Alle Abnehmer</title></head><body><table bgcolor=#FFFFFF width=100%><tr><td "
                      "colspan=2 align=\"center\"><font size=+3>Alle Abnehmerdaten</td></tr>")
                   + separatorRow();
    for (int row = 0; row < m_list->count(); ++row)
        html += adressHtml(m_list->item(row)->text()) + separatorRow();
    return html + QStringLiteral("</table></body></html>");
}

QString AbnehmerDlg::singleHtml() const
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return QString();
    const QString designation = item->text();
    QString html = fillTemplate(tr("<html><head><title>Abnehmer</title></head><body><table bgcolor=#FFFFFF "
                                   "width=100%><tr><td colspan=2 align=\"center\"><font size=+3>Abnehmerdaten für "
                                   "%1</td></tr>"),
                                {designation.toHtmlEscaped()})
                   + separatorRow() + adressHtml(designation) + separatorRow();
    html += tr("<tr bgcolor=#F2F2F2><td colspan=2><font size=+1><b>Abgegebene Tiere</b></font></td></tr>");
    html += QStringLiteral("<tr><td colspan=2><table width=100% border=0 cellpadding=2 cellspacing=2>");
    html += tr("<tr><th><b>Name</b></th><th><b>geboren</b></th><th><b>Rasse/Farbe</b></th><th><b>Abgabe am</b></th>"
               "<th><b>Preis</b></th></tr>");
    html += QStringLiteral("<tr><td colspan=5><hr></td></tr>");
    const QString white = QStringLiteral(
        "<tr><td bgcolor=white>%1</td><td bgcolor=white align=\"center\">%2</td><td bgcolor=white "
        "align=\"center\">%3</td><td bgcolor=white align=\"center\">%4</td><td bgcolor=white "
        "align=\"center\">%5</td></tr>");
    const QString blue = QString(white).replace(QStringLiteral("bgcolor=white"), QStringLiteral("bgcolor=#e2eaff"));
    int shown = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *animal = m_model->item(row, NameColumn);
        if (!animal || !animal->hasChildren())
            continue;
        const auto text = [](const QStandardItem *cell) { return cell ? cell->text().toHtmlEscaped() : QString(); };
        const QStringList values{text(animal), text(m_model->item(row, DateColumn)),
                                 text(animal->child(0, KindColumn)), text(animal->child(0, DateColumn)),
                                 text(animal->child(0, PriceColumn))};
        html += fillTemplate(shown++ % 2 == 0 ? white : blue, values);
    }
    return html + QStringLiteral("</table></td></tr></table></body></html>");
}

void AbnehmerDlg::runOutput(const QString &html)
{
    OP_Dlg output(this, true);
    output.setText(html);
    output.exec();
}

void AbnehmerDlg::doOutputList()
{
    QString html;
    {
        WaitCursor waiting;
        html = listHtml();
    }
    runOutput(html);
}

void AbnehmerDlg::doOutputSingle()
{
    if (!m_list->currentItem())
        return;
    runOutput(singleHtml());
}
