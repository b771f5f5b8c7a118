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


// Gives the period line under the title in the same wording as the combo's choice; Undated and any
// other choice give no line.
QString CalcWidget::periodLine() const
{
    const QDate today = Clock::today();
    // Pads the month to width 2 with a space, so month 3 shows as " 3" and the line reads "für
    // 3/…".
    const auto month = [](int number) { return QStringLiteral("%1").arg(number, 2); };
    switch (m_period->choice()) {
    case BookingPeriod::ThisYear:
        return tr("für das Jahr %1").arg(today.year());
    case BookingPeriod::LastYear:
        return tr("für das Jahr %1").arg(today.year() - 1);
    case BookingPeriod::ThisMonth:
        return tr("für %1/%2").arg(month(today.month()), QString::number(today.year()));
    case BookingPeriod::LastMonth:
        // In January the previous month is shown as December of the year before.
        return today.month() == 1 ? tr("für %1/%2").arg(month(12), QString::number(today.year() - 1))
                                  : tr("für %1/%2").arg(month(today.month() - 1), QString::number(today.year()));
    case BookingPeriod::UserDefined:
        return tr("für den Zeitraum %1 bis %2")
            .arg(m_period->fromField()->dateText(), m_period->toField()->dateText());
    default:
        return QString();
    }
}

// The statement's columns, as many as it prints; the amounts in their colours.
ListDocument CalcWidget::document() const
{
    // m_kind 1 selects the income-surplus statement, which has no consumption column.
    const bool surplus = m_kind == 1;
    QList<ListDocument::Column> columns{{.caption = tr("Datum")},
                                        {.caption = tr("Kategorie")},
                                        {.caption = tr("Artikel/Posten")},
                                        {.caption = tr("Menge")},
                                        {.caption = tr("Einnahmen"), .textColour = QStringLiteral("#1C1FA6")},
                                        {.caption = tr("Ausgaben"), .textColour = QStringLiteral("red")}};
    if (!surplus)
        columns.append({.caption = tr("Verbrauch"), .textColour = QStringLiteral("#126B20")});
    ListDocument list(ListDocument::cashBookLook(), columns);
    const QString title = surplus ? tr("Einahme/Überschuß-Rechnung") : tr("Einnahme * Ausgabe * eigener Verbrauch");
    list.setHead(title, title, {periodLine()});
    list.setTail(HtmlTemplate(QStringLiteral("<hr><p>  </p>")).fill());
    // With no rows only the head and tail are printed, so an empty period shows no totals line.
    if (m_model->rowCount() == 0)
        return list;

    for (int row = 0; row < m_model->rowCount(); ++row) {
        QList<HtmlTemplate::Value> values;
        // Cells are copied column by column from Datum, as many as the document has, so the
        // model's columns from Datum on must be in the document's column order.
        for (int column = Datum; column < Datum + list.columnCount(); ++column)
            values.append(m_model->index(row, column).data().toString());
        list.addRow(values);
    }

    // The totals are taken from the members, not summed from the model, so they are what the rows
    // were loaded with.
    const HtmlFragment income = totalHtml(Einnahmen, m_income);
    const HtmlFragment expense = totalHtml(Ausgaben, m_expense);
    if (surplus) {
        // The result leaves consumption out: income minus expense only, for example 50000 − 32000
        // hundredths gives 18000.
        const qint64 result = m_income - m_expense;
        list.addLine(HtmlTemplate(QStringLiteral("<tr bgcolor=#D7D7D7><td><b>Ergebnis:</b></td><td></td><td></td>"
                                                 "<td></td><td>%1</td><td>%2</td></tr>\n"))
                         .fill({income, expense}));
        list.addLine(HtmlTemplate(QStringLiteral("<tr><td bgcolor=white></td><td bgcolor=white></td><td "
                                                 "bgcolor=white colspan=2 bgcolor=#F1F89E align=\"center\"><b>%1"
                                                 "</b></td><td bgcolor=white></td><td bgcolor=white></td></tr>\n"))
                         .fill({resultHtml(result)}));
    } else {
        // The consumption total takes the extra column that only this statement prints.
        const HtmlFragment consumption = totalHtml(Verbrauch, m_consumption);
        list.addLine(HtmlTemplate(QStringLiteral("<tr bgcolor=#D7D7D7><td><b>Ergebnis:</b></td><td></td><td></td>"
                                                 "<td></td><td>%1</td><td>%2</td><td>%3</td></tr>\n"))
                         .fill({income, expense, consumption}));
    }
    return list;
}

void CalcWidget::writeList(bool print)
{
    // document is passed as a callback, so the list is built only when the output is written.
    KassenListOutput::writeList(this, [this] { return document(); }, print);
}
