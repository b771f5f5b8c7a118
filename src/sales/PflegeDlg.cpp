/*
 * Shows a PflegeVertrag form with a print button and turns what was entered into a printable care
 * contract. print() first requires valid typed start and end dates. It then has contractHtml()
 * join the form's texts, dates and fee with animalsHtml() and careHtml(), which turn the form's
 * two tables into numbered HTML lists. A QTextBrowser turns that HTML into a document, and
 * PrintedReport previews it on a printer made on the first print and kept for later ones.
 */
#include "PflegeDlg.h"

#include "AlternatingRows.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "HtmlTemplate.h"
#include "HtmlText.h"
#include "MoneyAmount.h"
#include "PflegeVertrag.h"
#include "PrintedReport.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TextPrinter.h"
#include "TextWidth.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A cell without an item reads as empty text, so gaps in the form's tables print as empty cells.
QString pflegeCell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// The text is laid out as a table, in bold when asked; the owner and the keeper are bold, the
// accessories are not.
HtmlFragment pflegeTextTable(const QString &text, bool bold)
{
    return HtmlFragment::textTable(bold ? htmlBoldTable(text) : htmlTable(text));
}

// A table row holding a horizontal line, used to separate the contract's sections.
const QString pflegeRule = QStringLiteral("<tr><td><hr></td></tr>");

} // namespace

PflegeDlg::PflegeDlg(QWidget *parent, const QString &guestId) : QDialog(parent)
{
    setWindowTitle(tr("Pflegevertrag erstellen..."));
    m_form = new PflegeVertrag(this, guestId);
    auto *buttons = new DialogButtons(this);
    // Printing is this button's only job; the cancel button closes the dialog.
    QPushButton *print = buttons->addButton(themeIcon("document-print", QStyle::SP_FileDialogDetailedView),
                                            tr("&Drucken"));
    print->setIconSize(QSize(32, 32));
    TextWidth::fix(print, 100);
    TextWidth::fix(buttons->addCancel(), 100);
    connect(print, &QPushButton::clicked, this, &PflegeDlg::print);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(buttons);
    resize(950, 650);
}

// Row colours alternate; cells without an item print empty.
QString PflegeDlg::animalsHtml() const
{
    // The two templates alternate from row to row. In the animals list one kind of row has a light
    // background, and the other colours its three data cells instead.
    AlternatingRows rows(
        QStringLiteral("<tr bgcolor=#FFFFF9><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>"),
        QStringLiteral(
            "<tr><td>%1</td><td bgcolor=#DDDDFF>%2</td><td bgcolor=#DDDDFF>%3</td><td bgcolor=#DDDDFF>%4</td></tr>"));
    const QTableWidget *table = m_form->animalsTable();
    QString html = QStringLiteral("<table border=0 width=100% cellspacing=5><tr><td width=30><b>%1</b></td><td><b>%2"
                                  "</b></td><td><b>%3</b></td><td><b>%4</b></td></tr>")
                       .arg(tr("Nr."), tr("Name"), tr("Geschlecht"), tr("Rasse/Farbe"));
    // Numbering starts at 1. Columns 0 to 2 of the form's table give name, sex and breed/colour.
    for (int i = 0; i < table->rowCount(); ++i)
        html += rows.next({i + 1, pflegeCell(table, i, 0), pflegeCell(table, i, 1), pflegeCell(table, i, 2)}).html();
    return html + QStringLiteral("<tr><td colspan=4></td></tr></table>");
}

QString PflegeDlg::careHtml() const
{
    AlternatingRows rows(QStringLiteral("<tr bgcolor=#FFFFF9><td>%1</td><td>%2</td><td>%3</td></tr>"),
                         QStringLiteral("<tr bgcolor=#F9F9FF><td>%1</td><td>%2</td><td>%3</td></tr>"));
    const QTableWidget *table = m_form->careTable();
    QString html = QStringLiteral("<table border=0 width=100% cellspacing=5><tr><td width=30><b>%1</b></td><td><b>%2"
                                  "</b></td><td><b>%3</b></td></tr>")
                       .arg(tr("Nr."), tr("Medikation"), tr("Haltungshinweise"));
    // Only columns 0 and 1 are read: medication and care notes.
    for (int i = 0; i < table->rowCount(); ++i)
        html += rows.next({i + 1, pflegeCell(table, i, 0), pflegeCell(table, i, 1)}).html();
    return html + QStringLiteral("<tr><td colspan=3></td></tr></table>");
}

QString PflegeDlg::contractHtml() const
{
    // The templates are built once and shared by every call. Each one opens a nested table that
    // the `close` string ends after it is filled.
    static const HtmlTemplate parties(QStringLiteral(
        "<tr><td><table border=0 width=100% cellpadding=8 cellspacing=3><tr><td colspan=2>%1</td></tr><tr><td "
        "width=10%></td><td width=90%>%2</td></tr>"));
    static const HtmlTemplate listing(QStringLiteral(
        "<tr><td><table border=0 width=100% cellpadding=3 cellspacing=3><tr><td>%1</td></tr><tr><td>%2</td></tr>"));
    static const HtmlTemplate accessories(QStringLiteral(
        "<tr><td><table width=100% cellpadding=3 cellspacing=3><tr><td>%1</td></tr><tr><td>%2</td></tr>"));
    static const HtmlTemplate period(QStringLiteral(
        "<tr><td><table cellpadding=3 cellspacing=3><tr><td>%1</td><td><b>%2</b></td><td>%3</td><td><b>%4</b>."
        "</td></tr>"));
    static const HtmlTemplate fee(QStringLiteral(
        "<tr><td><table cellpadding=3 cellspacing=3><tr><td>%1</td><td><b>%2</b> %3/Tag.</td></tr>"));
    // Ends a nested table together with the outer cell and row that hold it.
    const QString close = QStringLiteral("</table></td></tr>");
    QString html = QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><body><table width=100% "
                                  "border=0 bgcolor=#FFFFFF cellpadding=20 cellspacing=5>");
    html += QStringLiteral("<tr><td><table bgcolor=#FFFFFF border=0 width=100% alignment=\"center\" cellpadding=8 "
                           "cellspacing=3><tr><th bgcolor=#E3E3E3><center><font size=+3>%1</font></center></th></tr>"
                           "</table></td></tr>")
                .arg(tr("PFLEGEVERTRAG")) +
            pflegeRule;
    // After the owner comes an empty row, not a rule, so owner and keeper read as one block; the
    // rule follows the keeper.
    html += parties.fill({tr("Dieser Pflegevertrag wird geschlossen zwischen dem Halter des Tieres:"),
                          pflegeTextTable(m_form->ownerText()->toPlainText(), true)})
                .html() +
            close + QStringLiteral("<tr><td></td></tr>");
    html += parties.fill({tr("und dem Pfleger/Betreuer:"), pflegeTextTable(m_form->keeperText()->toPlainText(), true)})
                .html() +
            close + pflegeRule;
    html += listing.fill({tr("Der Pflegevertrag umfasst folgende Tiere:"), HtmlFragment::textTable(animalsHtml())})
                .html() +
            close;
    html += listing.fill({tr("Vorgaben und Hinweise des Tierhalters zu den Tieren:"),
                          HtmlFragment::textTable(careHtml())})
                .html() +
            close + pflegeRule;
    html += accessories.fill({tr("Folgendes Zubehör/Futter wurde mitgegeben:"),
                              pflegeTextTable(m_form->accessoriesText()->toPlainText(), false)})
                .html() +
            close + pflegeRule;
    html += period.fill({tr("Der Betreuungszeitraum  beginnt am "), m_form->startDate()->dateText(),
                         tr(" und endet am "), m_form->endDate()->dateText()})
                .html() +
            close;
    // The fee text is formatted by MoneyAmount::shown, and the currency comes from the Curry
    // setting.
    html += fee.fill({tr("Das Entgelt beträgt "), MoneyAmount::shown(m_form->fee()->text()),
                      ProgramSettings::instance().readString(SettingId::Curry)})
                .html() +
            close + pflegeRule;
    html += QStringLiteral("<tr><td>") + htmlTable(m_form->generalText()->toPlainText()) +
            QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td><table cellpadding=8 cellspacing=3><tr><td>___________________________________________"
                           "</td></tr><tr><td><center>%1</center></td></tr>")
                .arg(tr("(Ort, Datum)")) +
            close;
    html += QStringLiteral("<tr><td><table width=100% cellpadding=8 cellspacing=3><tr><td width=40%>"
                           "___________________________________________</td><td width=20%></td><td width=40%>"
                           "___________________________________________</td></tr><tr><td><center>%1</center></td>"
                           "<td></td><td><center>%2</center></td></tr>")
                .arg(tr("(Tierhalter)"), tr("(Pfleger/Betreuer)")) +
            close;
    return html + QStringLiteral("</table></qt>");
}

void PflegeDlg::print()
{
    // When either typed date is not accepted, nothing is built or printed.
    if (!DateEdit::acceptTyped({m_form->startDate(), m_form->endDate()}))
        return;
    WaitCursor wait;
    // The browser is only used to turn the HTML into a QTextDocument for the preview. It lives
    // until preview() returns.
    QTextBrowser browser;
    browser.setHtml(contractHtml());
    // The printer is made on the first print and kept, so later prints from this dialog use the
    // same printer.
    if (!m_printer) {
        m_printer = PrintedReport::make(this);
    }
    PrintedReport::preview(*m_printer, browser.document());
}

#include "moc_PflegeDlg.cpp"
