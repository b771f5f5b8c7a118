#include "SalesListRows.h"

#include "HtmlTemplate.h"
#include "MoneyAmount.h"

#include <QCoreApplication>

SalesListRows::SalesListRows(bool numbering)
    : m_numbering(numbering),
      m_rows(QCoreApplication::translate("SalesListRows", "<tr>%1<td bgcolor=\"#e2eaff\">%2</td><td bgcolor=\"#e2eaff\" style=\"white-space:nowrap\">%3</td><td bgcolor=\"#e2eaff\" "
                       "align=\"right\" style=\"white-space:nowrap\">%4</td><td bgcolor=\"#e2eaff\">%5</td><td bgcolor=\"#e2eaff\">%6</td><td "
                       "bgcolor=\"#e2eaff\" style=\"white-space:nowrap\">%7</td><td bgcolor=\"#e2eaff\">%8</td></tr>\n"),
             QCoreApplication::translate("SalesListRows", "<tr>%1<td bgcolor=white>%2</td><td bgcolor=white style=\"white-space:nowrap\">%3</td><td bgcolor=white align=\"right\" style=\"white-space:nowrap\">%4"
                       "</td><td bgcolor=white>%5</td><td bgcolor=white>%6</td><td bgcolor=white style=\"white-space:nowrap\">%7</td><td "
                       "bgcolor=white>%8</td></tr>\n"))
{
}

HtmlFragment SalesListRows::headerCell() const
{
    return m_numbering ? HtmlTemplate(QCoreApplication::translate("SalesListRows", "<td><b>Nr.</b></td>")).fill() : HtmlFragment();
}

HtmlFragment SalesListRows::sumCell() const
{
    return m_numbering ? HtmlTemplate(QStringLiteral("<td bgcolor=white> </td>")).fill() : HtmlFragment();
}

// The colours start again below a group row.
HtmlFragment SalesListRows::groupRow(const QString &label)
{
    m_rows.restart();
    return HtmlTemplate(QCoreApplication::translate("SalesListRows", "<tr><td bgcolor=\"#FFFFAB\" colspan=%1 align=\"center\"><b>%2</b></td></tr>\n"))
        .fill({m_numbering ? 9 : 8, label});
}

HtmlFragment SalesListRows::dataRow(const QString &party, const QString &day, qint64 cents, const QString &name,
                                    const QString &sex, const QString &birth, const QString &colour)
{
    ++m_count;
    const HtmlFragment number =
        m_numbering ? HtmlTemplate(QStringLiteral("<td>%1</td>")).fill({m_count}) : HtmlFragment();
    return m_rows.next({number, party, day, MoneyAmount::text(cents), name, sex, birth, colour});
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
    return HtmlTemplate(eightCells ? eight : seven).fill({sumCell(), label, MoneyAmount::text(cents)});
}

HtmlFragment SalesListRows::totalRow(qint64 cents) const
{
    return HtmlTemplate(QCoreApplication::translate("SalesListRows", "<tr>%1<td bgcolor=white> </td><td bgcolor=#D8F8AD align=\"right\" style=\"white-space:nowrap\"><b>Gesamt:</b>"
                                  "</td><td bgcolor=#D8F8AD align=\"right\" style=\"white-space:nowrap\"><b>%2</b></td><td bgcolor=white> </td><td "
                                  "bgcolor=white> </td><td bgcolor=white> </td><td bgcolor=white> </td></tr>\n"))
        .fill({sumCell(), MoneyAmount::text(cents)});
}

qint64 SalesListRows::cents(const QString &price)
{
    return MoneyAmount::cents(price.trimmed()).value_or(0);
}
