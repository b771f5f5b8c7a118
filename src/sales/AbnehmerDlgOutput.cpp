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
// The horizontal rule row spanning both columns; both outputs put it after the title and after
// each address block.
QString separatorRow()
{
    return QStringLiteral("<tr><td colspan=2><hr></td></tr>");
}
} // namespace

// Finds the buyer by its shown designation and lets AddressHtml build the address rows, so the
// list and the single output show an address the same way.
QString AbnehmerDlg::adressHtml(const QString &designation)
{
    return AddressHtml::outputBlock(ObjectDataStore::instance().addresses().getAbnehmerByName(designation));
}

QString AbnehmerDlg::listHtml() const
{
    QString html = tr("<html><head><title>Alle Abnehmer</title></head><body><table bgcolor=#FFFFFF width=100%><tr><td "
                      "colspan=2 align=\"center\"><font size=+3>Alle Abnehmerdaten</td></tr>")
                   + separatorRow();
    // Follows the list widget's row order, so the printed order matches what the user sees; an
    // empty list yields only the title row, one rule and the closing tags.
    for (int row = 0; row < m_list->count(); ++row)
        html += adressHtml(m_list->item(row)->text()) + separatorRow();
    return html + QStringLiteral("</table></body></html>");
}

QString AbnehmerDlg::singleHtml() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // With no buyer selected the single output is an empty string; doOutputSingle checks this
    // before opening the output.
    if (!item)
        return QString();
    const QString designation = item->text();
    // The designation is HTML-escaped before it fills the title, so a name holding "<" or "&"
    // cannot break the markup.
    QString html = fillTemplate(tr("<html><head><title>Abnehmer</title></head><body><table bgcolor=#FFFFFF "
                                   "width=100%><tr><td colspan=2 align=\"center\"><font size=+3>Abnehmerdaten für "
                                   "%1</td></tr>"),
                                {designation.toHtmlEscaped()})
                   + separatorRow() + adressHtml(designation) + separatorRow();
    html += tr("<tr bgcolor=#F2F2F2><td colspan=2><font size=+1><b>Abgegebene Tiere</b></font></td></tr>");
    ListDocument animals =
        AddressHtml::animalList({tr("Name"), tr("geboren"), tr("Rasse/Farbe"), tr("Abgabe am"), tr("Preis")});
    // Reads the tree that showAbnehmer built: top rows without children are skipped, which drops
    // the summary row, and each animal's first child is its hand-over or Ex-Abgabe row, giving the
    // colour, hand-over date and price columns.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *animal = m_model->item(row, NameColumn);
        if (!animal || !animal->hasChildren())
            continue;
        // A missing cell reads as empty text, so a short row still gives five columns.
        const auto text = [](const QStandardItem *cell) { return cell ? cell->text() : QString(); };
        animals.addRow({text(animal), text(m_model->item(row, DateColumn)), text(animal->child(0, KindColumn)),
                        text(animal->child(0, DateColumn)), text(animal->child(0, PriceColumn))});
    }
    return html + animals.html();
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
        // The busy cursor is scoped to building the document and ends before the output dialog
        // opens and waits for the user.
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
