// The calculation printed or saved: the page's rows as the user sees them,
// with the totals and, in the income-surplus statement, the gain or loss.
#include "CalcWidget.h"

#include "BookingPeriod.h"
#include "Clock.h"
#include "DateEdit.h"
#include "HtmlTemplate.h"
#include "KassenAmount.h"
#include "KassenListOutput.h"
#include "PeriodChoice.h"
#include "SpecialItemModel.h"


QString CalcWidget::periodLine() const
{
    const QDate today = Clock::today();
    const auto month = [](int number) { return QStringLiteral("%1").arg(number, 2); };
    switch (m_period->choice()) {
    case BookingPeriod::ThisYear:
        return tr("für das Jahr %1").arg(today.year());
    case BookingPeriod::LastYear:
        return tr("für das Jahr %1").arg(today.year() - 1);
    case BookingPeriod::ThisMonth:
        return tr("für %1/%2").arg(month(today.month()), QString::number(today.year()));
    case BookingPeriod::LastMonth:
        return today.month() == 1 ? tr("für %1/%2").arg(month(12), QString::number(today.year() - 1))
                                  : tr("für %1/%2").arg(month(today.month() - 1), QString::number(today.year()));
    case BookingPeriod::UserDefined:
        return tr("für den Zeitraum %1 bis %2")
            .arg(m_period->fromField()->dateText(), m_period->toField()->dateText());
    default:
        return QString();
    }
}

KassenListDocument CalcWidget::document() const
{
    const bool surplus = m_kind == 1;
    const QString title = surplus ? tr("Einahme/Überschuß-Rechnung") : tr("Einnahme * Ausgabe * eigener Verbrauch");
    KassenListDocument list;
    list.head = HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>%1</title>"
                                "</head><body><table width=100%><tr><td><table bgcolor=#FFFFFF border=0 "
                                "width=100%><tr><td align=\"center\"><font size=+4>%1</td></tr><tr><td><table "
                                "bgcolor=#FFFFFF border=0 width=100%><tr><td align=\"center\"><font "
                                "size=+2>%2</td></tr></table></td></tr>"))
                    .fill({title, periodLine()});
    QString head = QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr "
                                  "bgcolor=#F9FACF><td><b>Datum</b></td><td><b>Kategorie</b></td><td><b>Artikel/"
                                  "Posten</b></td><td><b>Menge</b></td><td><b>Einnahmen</b></td><td><b>Ausgaben</b>"
                                  "</td>");
    head += surplus ? QStringLiteral("</tr>") : QStringLiteral("<td><b>Verbrauch</b></td></tr>");
    list.headerRow = HtmlTemplate(head).fill();
    list.tail = HtmlTemplate(QStringLiteral("<hr><p>  </p>")).fill();
    if (m_model->rowCount() == 0)
        return list;

    const QString cells =
        QStringLiteral("<td bgcolor=%0>%1</td><td bgcolor=%0>%2</td><td bgcolor=%0>%3</td><td bgcolor=%0>%4</td>"
                       "<td bgcolor=%0><font color=#1C1FA6>%5</font></td><td bgcolor=%0><font "
                       "color=red>%6</font></td>");
    const QString own = QStringLiteral("<td bgcolor=%0><font color=#126B20>%7</font></td>");
    const QString pattern = QStringLiteral("<tr>") + cells + (surplus ? QString() : own) + QStringLiteral("</tr>\n");
    AlternatingRows rows(QString(pattern).replace(QStringLiteral("%0"), QStringLiteral("white")),
                         QString(pattern).replace(QStringLiteral("%0"), QStringLiteral("\"#e2eaff\"")));
    const int printed = surplus ? Verbrauch : Idd;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QList<HtmlTemplate::Value> values;
        for (int column = Datum; column < printed; ++column)
            values.append(m_model->index(row, column).data().toString());
        list.rows.append(rows.next(values));
    }

    const HtmlFragment income = totalHtml(Einnahmen, m_income);
    const HtmlFragment expense = totalHtml(Ausgaben, m_expense);
    if (surplus) {
        const qint64 result = m_income - m_expense;
        list.rows.append(HtmlTemplate(QStringLiteral("<tr bgcolor=#D7D7D7><td><b>Ergebnis:</b></td><td></td><td></td>"
                                                     "<td></td><td>%1</td><td>%2</td></tr>\n"))
                             .fill({income, expense}));
        list.rows.append(HtmlTemplate(QStringLiteral("<tr><td bgcolor=white></td><td bgcolor=white></td><td "
                                                     "bgcolor=white colspan=2 bgcolor=#F1F89E align=\"center\"><b>%1"
                                                     "</b></td><td bgcolor=white></td><td bgcolor=white></td></tr>\n"))
                             .fill({resultHtml(result)}));
    } else {
        const HtmlFragment consumption = totalHtml(Verbrauch, m_consumption);
        list.rows.append(HtmlTemplate(QStringLiteral("<tr bgcolor=#D7D7D7><td><b>Ergebnis:</b></td><td></td><td></td>"
                                                     "<td></td><td>%1</td><td>%2</td><td>%3</td></tr>\n"))
                             .fill({income, expense, consumption}));
    }
    return list;
}

void CalcWidget::writeList(bool print)
{
    KassenListOutput::writeList(this, [this] { return document(); }, print);
}
