/*
 * Shows the joint litter statistics of one mother and one father in a read-only browser. pairHtml
 * feeds every litter of the pair into a LitterTally and builds the HTML table from it, so it can
 * also be used without the widget.
 */
#include "WurfWerte.h"

#include "LitterTally.h"
#include "ObjectDataStore.h"
#include "StoreLitters.h"
#include "TemplateText.h"

#include <QTextBrowser>
#include <QVBoxLayout>

WurfWerte::WurfWerte(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_browser = new QTextBrowser(this);
    m_browser->setReadOnly(true);
    m_browser->setMinimumHeight(230);
    layout->addWidget(m_browser);
}

QString WurfWerte::pairHtml(const QString &mother, const QString &father)
{
    LitterTally tally;
    // Every litter of the pair is tallied, in store order.
    for (const QString &litter : ObjectDataStore::instance().litters().getWurfIdsOfPaar(mother, father))
        tally.addLitter(litter);
    // The placeholders are matched by number, not by position in the text: %5, the per-litter
    // value, appears before %4, the young total, and the list gives %4 as young and %5 as
    // per-litter.
    const QString header = fillTemplate(
        tr("<tr bgcolor=#FFF1D5><td colspan=3><b>Gemeinsame Würfe:</b></td><td><b>%1</b></td><td "
           "colspan=6></td></tr><tr><td colspan=10><b><hr></b></td></tr><tr><td colspan=2 "
           "bgcolor=#D5EAEA><b>Stärke:</b></td><td align=\"right\">max.</td><td><b>%2</b></td><td "
           "align=\"right\">min.</td><td><b>%3</b></td><td align=\"right\">p.Wurf</td><td><b>%5</b></td><td "
           "colspan=2></td></tr><tr><td colspan=10><b><hr></b></td></tr><tr><td colspan=2 "
           "bgcolor=#D5EAEA><b>Jungtiere:</b></td><td align=\"right\">Gesamt</td><td><b>%4</b></td><td "
           "colspan=6></td></tr>"),
        {QString::number(tally.litters), QString::number(tally.largest), QString::number(tally.smallest),
         QString::number(tally.young), tally.perLitterText()});
    // The tally is given true here, while the single-animal view in WurfDaten passes false.
    const QString losses = fillTemplate(
        tr("<tr><td colspan=10><b><hr></b></td></tr><tr><td colspan=2 "
           "bgcolor=#D5EAEA><b>Jungtiersterblichkeit:</b></td><td colspan=2 align=\"right\"><b>%1 "
           "%</b></td><td></td></tr><tr><td colspan=2 bgcolor=#D5EAEA><b>Abgabealter erreicht:</b></td><td "
           "colspan=2 align=\"right\"><b>%2 %</b></td><td></td></tr>"),
        {tally.mortalityText(true), tally.handOverAgeText(true)});
    return QStringLiteral("<qt><table cellpadding=6 cellspacing=0>") + header + tally.sexBlock() +
           tally.statusBlock() + losses + QStringLiteral("</table>");
}

bool WurfWerte::loadPair(const QString &mother, const QString &father)
{
    // The HTML is rebuilt from the store on every call; nothing is cached.
    m_browser->setHtml(pairHtml(mother, father));
    return true;
}

void WurfWerte::clearText() { m_browser->clear(); }

#include "moc_WurfWerte.cpp"
