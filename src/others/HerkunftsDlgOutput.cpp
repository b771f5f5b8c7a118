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
// The separator spans both table columns, so it lines up with the two-column address blocks it
// sits between.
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
    // One address block is added per entry, in the list's current order. Each entry is looked up
    // again in the address store by its shown text.
    for (int row = 0; row < m_list->count(); ++row)
        html += AddressHtml::outputBlock(store.addresses().getHerkunftByName(m_list->item(row)->text())) + herkunftSeparatorRow();
    return html + QStringLiteral("</table></body></html>");
}

QString HerkunftsDlg::singleHtml() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // With no selected origin the document is empty. doOutputSingle checks the same thing first,
    // so no empty output dialog opens.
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
    ListDocument animals = AddressHtml::animalList(
        {tr("Name"), tr("geboren"), tr("Rasse/Farbe"), tr("m/w"), tr("erhalten am"), tr("Preis")});
    // Only animal rows have children, so the sum row that fillStock appends last is skipped. Birth
    // date, sex and colour come from the first child (the data row); received date and price come
    // from the top row.
    for (int row = 0; row < m_stockModel->rowCount(); ++row) {
        const QStandardItem *animal = m_stockModel->item(row, NameColumn);
        if (!animal || !animal->hasChildren())
            continue;
        // A missing cell gives empty text instead of a null dereference.
        const auto text = [](const QStandardItem *item) { return item ? item->text() : QString(); };
        animals.addRow({text(animal), text(animal->child(0, DateColumn)), text(animal->child(0, DiversColumn)),
                        text(animal->child(0, PriceColumn)), text(m_stockModel->item(row, DateColumn)),
                        text(m_stockModel->item(row, PriceColumn))});
    }
    return html + animals.html();
}

void HerkunftsDlg::runOutput(const QString &html)
{
    WaitCursor waiting;
    OP_Dlg output(this, true);
    output.setText(html);
    // The wait cursor ends before the modal dialog runs, so it covers only building the output.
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
