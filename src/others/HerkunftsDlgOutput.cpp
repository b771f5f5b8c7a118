// The origin directory's printed outputs: all addresses, and one origin with
// the animals received from it.
#include "HerkunftsDlg.h"

#include "AddressHtml.h"
#include "HERKUNFT_.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "TemplateText.h"
#include "WaitCursor.h"

#include <QListWidget>

namespace {
QString herkunftSeparatorRow()
{
    return QStringLiteral("<tr><td colspan=2><hr></td></tr>");
}
} // namespace

QString HerkunftsDlg::listHtml() const
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QString html = tr("<html><head><title>Alle Herkunftsdaten</title></head><body><table bgcolor=#FFFFFF "
                      "width=100%><tr><td colspan=2 align=\"center\"><font size=+3>Alle Herkunftsanschriften</td>"
                      "</tr>")
                   + herkunftSeparatorRow();
    for (int row = 0; row < m_list->count(); ++row)
        html += AddressHtml::outputBlock(store.addresses().getHerkunftByName(m_list->item(row)->text())) + herkunftSeparatorRow();
    return html + QStringLiteral("</table></body></html>");
}

QString HerkunftsDlg::singleHtml() const
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return QString();
    const QString designation = item->text();
    QString html = fillTemplate(tr("<html><head><title>Herkunft</title></head><body><table bgcolor=#FFFFFF "
                                   "width=100%><tr><td colspan=2 align=\"center\"><font size=+3>Herkunftsdaten von "
                                   "%1</td></tr>"),
                                {designation.toHtmlEscaped()})
                   + herkunftSeparatorRow();
    html += AddressHtml::outputBlock(ObjectDataStore::instance().addresses().getHerkunftByName(designation)) + herkunftSeparatorRow();
    html += tr("<tr bgcolor=#F2F2F2><td colspan=2><font size=+1><b>Erhaltene Tiere</b></font></td></tr>");
    html += QStringLiteral("<tr><td colspan=2><table width=100% border=0 cellpadding=2 cellspacing=2>");
    html += tr("<tr><th><b>Name</b></th><th><b>geboren</b></th><th><b>Rasse/Farbe</b></th><th><b>m/w</b></th><th>"
               "<b>erhalten am</b></th><th><b>Preis</b></th></tr>");
    html += QStringLiteral("<tr><td colspan=6><hr></td></tr>");
    // The template's markers run from %1 to %6 in the order of the values.
    const QString white = QStringLiteral(
        "<tr><td bgcolor=white>%1</td><td bgcolor=white align=\"center\">%2</td><td bgcolor=white "
        "align=\"center\">%3</td><td bgcolor=white align=\"center\">%4</td><td bgcolor=white "
        "align=\"center\">%5</td><td bgcolor=white align=\"center\">%6</td></tr>");
    const QString blue = QString(white).replace(QStringLiteral("bgcolor=white"), QStringLiteral("bgcolor=#e2eaff"));
    int shown = 0;
    for (int row = 0; row < m_stockModel->rowCount(); ++row) {
        const QStandardItem *animal = m_stockModel->item(row, NameColumn);
        if (!animal || !animal->hasChildren())
            continue;
        const auto text = [](const QStandardItem *item) { return item ? item->text().toHtmlEscaped() : QString(); };
        const QStandardItem *data = animal;
        const QStringList values{text(animal),
                                 text(data->child(0, DateColumn)),
                                 text(data->child(0, DiversColumn)),
                                 text(data->child(0, PriceColumn)),
                                 text(m_stockModel->item(row, DateColumn)),
                                 text(m_stockModel->item(row, PriceColumn))};
        html += fillTemplate(shown++ % 2 == 0 ? white : blue, values);
    }
    return html + QStringLiteral("</table></td></tr></table></body></html>");
}

void HerkunftsDlg::runOutput(const QString &html)
{
    WaitCursor waiting;
    OP_Dlg output(this, true);
    output.setText(html);
    waiting.end();
    output.exec();
}

void HerkunftsDlg::doOutputList()
{
    runOutput(listHtml());
}

void HerkunftsDlg::doOutputSingle()
{
    if (!m_list->currentItem())
        return;
    runOutput(singleHtml());
}
