/*
 * Wraps a PureInzCalc and turns its last pair into the HTML inbreeding block: a table with one row
 * per path pair, an optional row that sums the pairs not listed, then a highlighted sentence with
 * the coefficient, its verdict and its percentage. Both constructors and calculate hand the pair
 * to the wrapped calculator. htmlReport and nameOf only read from it, so after a new pair is set
 * the report reflects that pair.
 */
#include "InzCalc.h"

#include "AnimalKey.h"
#include "ParentSource.h"

// Without a source argument, where the parents come from is left to PureInzCalc.
InzCalc::InzCalc(const QString &dam, const QString &sire) : m_calc(dam, sire) {}

InzCalc::InzCalc(const QString &dam, const QString &sire, ParentSource &source) : m_calc(dam, sire, source) {}

InzCalc::~InzCalc() = default;

void InzCalc::calculate(const QString &dam, const QString &sire)
{
    // Only replaces the pair in the wrapped calculator; coefficient and htmlReport read the
    // results that follow from it.
    m_calc.setPair(dam, sire);
}

// The verdicts and their thresholds are those of the inbreeding dialog.
QString InzCalc::verdictText(double coefficient)
{
    return PureInzCalc::verdictText(coefficient);
}

QString InzCalc::nameOf(const QString &key) const
{
    const QString name = m_calc.source().name(key);
    // An unnamed young animal of the own stock shows a placeholder. Other animals without a name
    // keep the empty string.
    if (name.isEmpty() && AnimalKey::isYoung(key) && !AnimalKey::isForeign(key))
        return tr("\"unbenannt\"");
    // The name is escaped because it goes straight into the report's markup.
    return name.toHtmlEscaped();
}

QString InzCalc::htmlReport() const
{
    const QString sireName = nameOf(m_calc.sire());
    const QString damName = nameOf(m_calc.dam());
    // With no path pairs, the report is the single sentence that gives 0 as the coefficient.
    if (m_calc.pairs().isEmpty())
        return tr("<table width=100%><tr><td bgcolor=#f9ffbe>Der Inzuchtkoeffizient für die Nachkommen von <b>%1</b> "
                  "und <b>%2</b> liegt bei <b>0.</b></td></tr></table></qt>")
            .arg(sireName, damName);

    QString html = QStringLiteral("<table border=0 width=100%><tr><td>");
    html += tr("<table border=1 bgcolor=#ffffff width=100%><tr><th><b>Gemeinsamer Vorfahre</b></th><th><b>Vaterlinie"
               "</b></th><th><b>Mutterlinie</b></th><th><b>Koeffizient</b></th></tr>");
    const QString row =
        tr("<tr><td>%1</td><td align=\"center\">%2</td><td align=\"center\">%3</td><td>%4</td></tr>");
    // The row template has the sire's path before the dam's, so they fall under the Vaterlinie and
    // Mutterlinie headings in that order.
    for (const InzPathPair &pair : m_calc.pairs())
        html += row.arg(nameOf(pair.ancestor), pair.sirePath, pair.damPath, PureInzCalc::numberText(pair.coefficient));
    // When the calculator did not list every pair, rest() gives the combined share of the unlisted
    // ones, in one row under the listed ones.
    if (!m_calc.isComplete())
        html += tr("<tr><td colspan=3><i>Weitere Pfadpaare sind nicht einzeln aufgeführt; sie ergeben zusammen:</i>"
                   "</td><td>%1</td></tr>")
                    .arg(PureInzCalc::numberText(m_calc.rest()));
    html += QStringLiteral("</table></td></tr><tr><td>");
    // The last argument is the coefficient times 100; for example, 0.0625 is passed as 6.25 for
    // the percentage of genes.
    html += tr("<table width=100%><tr><th colspan=3>Der Inzuchtkoeffizient für dieses Jungtier als Nachkomme von</th>"
               "</tr><tr><td bgcolor=#f9ffbe colspan=3><b>%1</b> und <b>%2</b> beträgt <b>%3</b> %4. Das bedeutet %5 "
               "% der Gene sind wahrscheinlich gleich bzw. homozygot.</td></tr></table>")
                .arg(sireName, damName, PureInzCalc::numberText(m_calc.coefficient()), verdictText(m_calc.coefficient()),
                     PureInzCalc::numberText(m_calc.coefficient() * 100));
    html += QStringLiteral("</td></tr></table>");
    return html;
}
