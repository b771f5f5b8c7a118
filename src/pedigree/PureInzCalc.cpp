/*
 * Computes the inbreeding coefficient of a dam–sire pair's offspring and turns it into an HTML
 * report. setPair does all the work at once, and keeps only the coefficient, the listed path
 * pairs, whether the list is complete and the sum of the rest. The report functions only format
 * those kept values, with names read from the parent source. Both report forms share the same
 * pieces: escaped names, a verdict by threshold and a closing note.
 */
#include "PureInzCalc.h"

#include "InbreedingCoefficient.h"
#include "PureInzPaths.h"
#include "StoreParentSource.h"

PureInzCalc::PureInzCalc(const QString &dam, const QString &sire)
    : m_ownSource(std::make_unique<StoreParentSource>()), m_source(*m_ownSource)
{
    setPair(dam, sire);
}

// Only a reference is kept, so the caller's source must outlive this object.
PureInzCalc::PureInzCalc(const QString &dam, const QString &sire, ParentSource &source) : m_source(source)
{
    setPair(dam, sire);
}

PureInzCalc::~PureInzCalc() = default;

void PureInzCalc::setPair(const QString &dam, const QString &sire)
{
    m_dam = dam;
    m_sire = sire;
    // The calculator and the path list are locals; nothing refers to them after this function
    // returns.
    const InbreedingCoefficient coefficient(m_source, dam, sire);
    const PureInzPaths paths(coefficient);
    m_coefficient = coefficient.value();
    m_pairs = paths.pairs();
    m_complete = paths.isComplete();
    m_rest = paths.rest();
}

QString PureInzCalc::numberText(double value)
{
    // Six significant digits. Example: 0.0625 prints as "0.0625", and times 100 as "6.25".
    return QString::number(value, 'g', 6);
}

QString PureInzCalc::verdictText(double coefficient)
{
    // Checked from the highest threshold down. Example: 0.0625 is below 0.125 but not below
    // 0.0225, so it gets the third verdict.
    if (coefficient >= 0.25)
        return tr("man spricht von <b>Inzest-Zucht</b>.");
    if (coefficient >= 0.125)
        return tr("man spricht von <b>Inzucht</b>.");
    if (coefficient >= 0.0225)
        return tr("man spricht von <b>Verwandtenzucht</b>.");
    // Any other non-zero value falls here; only an exact 0 gets the last text.
    if (coefficient != 0)
        return tr("man spricht von <b>Linienzucht</b>.");
    return tr("es liegt <b>keinerlei</b> Inzucht vor.");
}

QString PureInzCalc::displayName(const QString &key) const
{
    const QString name = m_source.name(key);
    // Names are escaped because they go into HTML. The placeholder text is used when the name is
    // empty.
    return name.isEmpty() ? tr("\"Unbenannt\"") : name.toHtmlEscaped();
}

QString PureInzCalc::htmlReport() const
{
    return report(false);
}

QString PureInzCalc::htmlReportShort() const
{
    return report(true);
}

QString PureInzCalc::restText() { return tr("Weitere Pfadpaare sind nicht einzeln aufgeführt; sie ergeben zusammen:"); }

QString PureInzCalc::noteText()
{
    return tr("Der Wert ist natürlich nur so gut wie die Stammbaumtiefe! Sind keine oder nur wenige Vorfahren "
              "bekannt,<br>ist der Inzuchtkoeffizient nicht aussagekräftig.");
}

QString PureInzCalc::summaryRows(bool shortForm) const
{
    const QString summary =
        shortForm ? tr("<tr><td bgcolor=#FDFFEC colspan=4>Der Inzuchtkoeffizient für die Nachkommen von <b>%1</b> und "
                       "<b>%2</b> beträgt <b>%3</b> %4</td></tr><tr><td colspan=4>Das bedeutet %5 % der Gene sind "
                       "wahrscheinlich gleich bzw. homozygot.</td></tr>")
                  : tr("<tr><td bgcolor=#f9ffbe colspan=4>Der Inzuchtkoeffizient für die Nachkommen von</td></tr><tr>"
                       "<td bgcolor=#f9ffbe colspan=4><b>%1</b> und <b>%2</b> beträgt <b>%3</b> %4</td></tr><tr><td "
                       "colspan=4>Das bedeutet %5 % der Gene sind wahrscheinlich gleich bzw. homozygot.</td></tr>");
    // The multi-argument arg() fills all five places in one pass, so a name containing "%2" is not
    // filled again. %5 is the coefficient as a percentage.
    return summary.arg(displayName(m_dam), displayName(m_sire), numberText(m_coefficient), verdictText(m_coefficient),
                       numberText(m_coefficient * 100));
}

QString PureInzCalc::report(bool shortForm) const
{
    // Closes both the table and the html element, so it must come last in either form.
    const QString note = QStringLiteral("<tr><td colspan=4>") + noteText() + QStringLiteral("</td></tr></table></html>");
    // With no path pairs, the text shows a fixed 0.00 instead of the stored coefficient.
    if (m_pairs.isEmpty()) {
        const QString empty =
            shortForm ? tr("<table width=100% border=0 cellpadding=6><tr><td colspan=4 bgcolor=#FDFFEC>Der "
                           "Inzuchtkoeffizient für die Nachkommen von <b>%1</b> und <b>%2</b> liegt bei "
                           "<b>0.00</b>.</td></tr><tr><td colspan=4><hr></td></tr>")
                      : tr("<table width=100% border=0 cellpadding=6><tr><td colspan=4><h2><center>Inzuchtkoeffizient"
                           "</center></h2></td></tr><tr><td colspan=4><hr></td></tr><tr><td colspan=4 "
                           "bgcolor=#f9ffbe>Der Inzuchtkoeffizient für die Nachkommen von <b>%1</b> und <b>%2</b> "
                           "liegt bei <b>0.00</b>.</td></tr><tr><td colspan=4><hr></td></tr>");
        return empty.arg(displayName(m_dam), displayName(m_sire)) + note;
    }

    // The short form lists the sire's line before the dam's, and the long form the reverse; the
    // row loop below follows the same order.
    QString html = shortForm
                       ? tr("<html><table border=0 cellpadding=6><tr><td colspan=4><table width=100% border=0 "
                            "bgcolor=#FFFFFF cellpadding=4 cellspacing=1><tr><td><b>Gemeinsamer Vorfahre</b></td><td>"
                            "<b>Vaterlinie</b></td><td><b>Mutterlinie</b></td><td><b>Koeffizient</b></td></tr>")
                       : tr("<html><table border=0 cellpadding=6><tr><td colspan=4><h2><center>Inzuchtkoeffizient"
                            "</center></h2></td></tr><tr><td colspan=4><hr></td></tr><tr><td colspan=4><table "
                            "width=100% border=1 bgcolor=#FFE6D9 cellpadding=4 cellspacing=1><tr><th><b>Gemeinsamer "
                            "Vorfahre</b></th><th><b>Mutterlinie</b></th><th><b>Vaterlinie</b></th><th><b>Koeffizient"
                            "</b></th></tr>");
    const QString row = tr("<tr><td><a href=\"AB:%0\">%1</a></td><td align=\"center\">%2</td><td "
                           "align=\"center\">%3</td><td align=\"center\">%4</td></tr>");
    for (const InzPathPair &pair : m_pairs) {
        const QString &first = shortForm ? pair.sirePath : pair.damPath;
        const QString &second = shortForm ? pair.damPath : pair.sirePath;
        // Key and name are escaped. The paths and the coefficient go in as they are.
        html += row.arg(pair.ancestor.toHtmlEscaped(), m_source.name(pair.ancestor).toHtmlEscaped(), first, second,
                        numberText(pair.coefficient));
    }
    // When not every pair is listed, one extra row gives the summed coefficient of the unlisted
    // ones.
    if (!m_complete)
        html += QStringLiteral("<tr><td colspan=3><i>") + restText()
                + QStringLiteral("</i></td><td align=\"center\">%1</td></tr>").arg(numberText(m_rest));
    // Closes the inner table of path pairs before the summary rows.
    html += QStringLiteral("</table></td></tr><tr><td colspan=4><hr></td></tr>");
    return html + summaryRows(shortForm) + note;
}

#include "moc_PureInzCalc.cpp"
