/*
 * Wraps one ListDocument set up with the sales look and columns, and hands out each added group or
 * data row as a fragment through takeBody(). With numbering on, a number column comes first;
 * m_count feeds it and restartNumbers() resets it. The sum and total rows bypass the ListDocument
 * and come from fixed templates. In those rows, sumCell() fills the number column so the cells
 * line up.
 */
#include "SalesListRows.h"

#include "HtmlTemplate.h"
#include "MoneyAmount.h"

#include <QCoreApplication>

namespace {

ListDocument salesListDocument(bool numbering, const QString &party, const QString &day, const QString &sex)
{
    // Starts from the common sheet look and drops whatever it puts below the head.
    ListDocument::Look look = ListDocument::sheetLook();
    look.belowHead.clear();
    look.table = QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>");
    look.firstColour = QStringLiteral("\"#e2eaff\"");
    look.secondColour = QStringLiteral("white");
    look.rowEnd = QStringLiteral("\n");
    // The year line spans one column more than the table has, as it always did.
    look.groupLine = QStringLiteral("<tr><td bgcolor=\"#FFFFAB\" colspan=") + QString::number(numbering ? 9 : 8) +
                     QStringLiteral(" align=\"center\"><b>%1</b></td></tr>\n");
    using Align = ListDocument::Align;
    QList<ListDocument::Column> columns;
    // The number column comes first and takes no row colour.
    if (numbering)
        columns.append({.caption = QCoreApplication::translate("SalesListRows", "Nr."), .uncoloured = true});
    // The caption order must match the value order in dataRow: party, day, price, name, sex,
    // birth, colour.
    columns += QList<ListDocument::Column>{
        {.caption = party},
        {.caption = day, .noWrap = true},
        {.caption = QCoreApplication::translate("SalesListRows", "Preis"), .align = Align::Right, .noWrap = true},
        {.caption = QCoreApplication::translate("SalesListRows", "Name")},
        {.caption = sex},
        {.caption = QCoreApplication::translate("SalesListRows", "geboren"), .noWrap = true},
        {.caption = QCoreApplication::translate("SalesListRows", "Farbschlag")}};
    return ListDocument(look, columns);
}

} // namespace

SalesListRows::SalesListRows(bool numbering, const QString &party, const QString &day, const QString &sex)
    : m_numbering(numbering), m_list(salesListDocument(numbering, party, day, sex))
{
}

HtmlFragment SalesListRows::sumCell() const
{
    // Empty when numbering is off, so the sum and total rows have one cell fewer.
    return m_numbering ? HtmlTemplate(QStringLiteral("<td bgcolor=white> </td>")).fill() : HtmlFragment();
}

// The colours start again below a group row.
HtmlFragment SalesListRows::groupRow(const QString &label)
{
    m_list.addGroup(label);
    // The group row is taken out at once, so the caller places it between the data rows it
    // returns.
    return m_list.takeBody();
}

HtmlFragment SalesListRows::dataRow(const QString &party, const QString &day, qint64 cents, const QString &name,
                                    const QString &sex, const QString &birth, const QString &colour)
{
    // The price is turned into text here, from whole cents.
    QList<HtmlTemplate::Value> values{party, day, MoneyAmount::text(cents), name, sex, birth, colour};
    // The number is counted up before use, so the first row is 1. Numbers run on across groups
    // until restartNumbers() is called.
    if (m_numbering)
        values.prepend(++m_count);
    m_list.addRow(values);
    return m_list.takeBody();
}

HtmlFragment SalesListRows::sumRow(const QString &label, qint64 cents, bool eightCells) const
{
    const QString seven = QCoreApplication::translate("SalesListRows", "<tr>%1<td bgcolor=white> </td><td bgcolor=#DEFEE3 align=\"right\" style=\"white-space:nowrap\">Summe (%2):"
                                    "</td><td bgcolor=#DEFEE3 align=\"right\" style=\"white-space:nowrap\">%3</td><td bgcolor=white> </td><td "
                                    "bgcolor=white> </td><td bgcolor=white> </td><td bgcolor=white> </td></tr>\n");
    const QString eight = QCoreApplication::translate("SalesListRows", "<tr>%1<td bgcolor=white> </td><td bgcolor=#DEFEE3 align=\"right\" style=\"white-space:nowrap\">Summe (%2):"
                                    "</td><td bgcolor=#DEFEE3 align=\"right\" style=\"white-space:nowrap\">%3</td><td bgcolor=white> </td><td "
                                    "bgcolor=white> </td><td bgcolor=white> </td><td bgcolor=white> </td><td "
                                    "bgcolor=white> </td></tr>\n");
    // eightCells picks the template with one more trailing white cell. Both fill the number cell,
    // the label and the amount.
    return HtmlTemplate(eightCells ? eight : seven).fill({sumCell(), label, MoneyAmount::text(cents)});
}

HtmlFragment SalesListRows::totalRow(qint64 cents) const
{
    // Same layout as the seven-cell sum row, with bold text on a green cell.
    return HtmlTemplate(QCoreApplication::translate("SalesListRows", "<tr>%1<td bgcolor=white> </td><td bgcolor=#D8F8AD align=\"right\" style=\"white-space:nowrap\"><b>Gesamt:</b>"
                                  "</td><td bgcolor=#D8F8AD align=\"right\" style=\"white-space:nowrap\"><b>%2</b></td><td bgcolor=white> </td><td "
                                  "bgcolor=white> </td><td bgcolor=white> </td><td bgcolor=white> </td></tr>\n"))
        .fill({sumCell(), MoneyAmount::text(cents)});
}

qint64 SalesListRows::cents(const QString &price)
{
    // Surrounding spaces are ignored. A text MoneyAmount cannot read counts as 0 cents, so it adds
    // nothing to a sum.
    return MoneyAmount::cents(price.trimmed()).value_or(0);
}
