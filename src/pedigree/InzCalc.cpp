#include "InzCalc.h"

#include "InbreedingCoefficient.h"
#include "PureInzCalc.h"
#include "PureInzPaths.h"
#include "StoreParentSource.h"

InzCalc::InzCalc(const QString &dam, const QString &sire)
    : m_ownSource(std::make_unique<StoreParentSource>()), m_source(*m_ownSource)
{
    calculate(dam, sire);
}

InzCalc::InzCalc(const QString &dam, const QString &sire, ParentSource &source) : m_source(source)
{
    calculate(dam, sire);
}

InzCalc::~InzCalc() = default;

void InzCalc::calculate(const QString &dam, const QString &sire)
{
    m_dam = dam;
    m_sire = sire;
    const InbreedingCoefficient coefficient(m_source, dam, sire);
    const PureInzPaths paths(coefficient);
    m_coefficient = coefficient.value();
    m_pairs = paths.pairs();
    m_complete = paths.isComplete();
    m_rest = paths.rest();
}

// The verdicts and their thresholds are those of the inbreeding dialog.
QString InzCalc::verdictText(double coefficient)
{
    return PureInzCalc::verdictText(coefficient);
}

QString InzCalc::nameOf(const QString &key) const
{
    const QString name = m_source.name(key);
    if (name.isEmpty() && key.contains(QLatin1Char('j')) && !key.startsWith(QLatin1Char('u')))
        return tr("\"unbenannt\"");
    return name.toHtmlEscaped();
}

QString InzCalc::htmlReport() const
{
    const QString sireName = nameOf(m_sire);
    const QString damName = nameOf(m_dam);
    if (m_pairs.isEmpty())
        return tr("<table width=100%><tr><td bgcolor=#f9ffbe>Der Inzuchtkoeffizient für die Nachkommen von <b>%1</b> "
                  "und <b>%2</b> liegt bei <b>0.</b></td></tr></table></qt>")
            .arg(sireName, damName);

    QString html = QStringLiteral("<table border=0 width=100%><tr><td>");
    html += tr("<table border=1 bgcolor=#ffffff width=100%><tr><th><b>Gemeinsamer Vorfahre</b></th><th><b>Vaterlinie"
               "</b></th><th><b>Mutterlinie</b></th><th><b>Koeffizient</b></th></tr>");
    const QString row =
        tr("<tr><td>%1</td><td align=\"center\">%2</td><td align=\"center\">%3</td><td>%4</td></tr>");
    for (const InzPathPair &pair : m_pairs)
        html += row.arg(nameOf(pair.ancestor), pair.sirePath, pair.damPath, PureInzCalc::numberText(pair.coefficient));
    if (!m_complete)
        html += tr("<tr><td colspan=3><i>Weitere Pfadpaare sind nicht einzeln aufgeführt; sie ergeben zusammen:</i>"
                   "</td><td>%1</td></tr>")
                    .arg(PureInzCalc::numberText(m_rest));
    html += QStringLiteral("</table></td></tr><tr><td>");
    html += tr("<table width=100%><tr><th colspan=3>Der Inzuchtkoeffizient für dieses Jungtier als Nachkomme von</th>"
               "</tr><tr><td bgcolor=#f9ffbe colspan=3><b>%1</b> und <b>%2</b> beträgt <b>%3</b> %4. Das bedeutet %5 "
               "% der Gene sind wahrscheinlich gleich bzw. homozygot.</td></tr></table>")
                .arg(sireName, damName, PureInzCalc::numberText(m_coefficient), verdictText(m_coefficient),
                     PureInzCalc::numberText(m_coefficient * 100));
    html += QStringLiteral("</td></tr></table>");
    return html;
}
