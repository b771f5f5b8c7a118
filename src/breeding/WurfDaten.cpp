/*
 * Shows two animals' breeding records side by side in a read-only browser, with the mother's
 * column left and the father's right. animalHtml gathers an animal's litters from the store,
 * counts the litters per partner and feeds each litter to a tally. From these it builds one HTML
 * table. Partner names become AZ: links; clicks reach openLink and are emitted as openMaeuser for
 * the owner to handle.
 */
#include "WurfDaten.h"

#include "AnimalKey.h"
#include "LitterTally.h"
#include "ObjectDataStore.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "TemplateText.h"
#include "WURF_.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

WurfDaten::WurfDaten(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_browser = new QTextBrowser(this);
    m_browser->setReadOnly(true);
    m_browser->setMinimumHeight(230);
    // Link clicks are not followed inside the browser but go only to anchorClicked, and so to
    // openLink.
    m_browser->setOpenLinks(false);
    layout->addWidget(m_browser);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &WurfDaten::openLink);
}

QString WurfDaten::animalHtml(const QString &key, bool asFather)
{
    // A young animal gets a fixed block without statistics and is never looked up in the store.
    if (AnimalKey::isYoung(key)) {
        return tr("<table cellpadding=3 cellspacing=0><tr bgcolor=#FFF1D5><td colspan=10 "
                  "align=\"center\"><b>JUNGTIER</b></td></tr><tr><td colspan=10><b><hr></b></td></tr><tr><td "
                  "colspan=10><b>keine Daten verfügbar...</b></td></tr><tr><td colspan=10><b><hr></b></td></tr></"
                  "table>");
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    LitterTally tally;
    QStringList partners;
    QList<int> littersWith;
    // asFather selects the litters where the key is the father; the partner is then the mother,
    // and the other way round.
    for (const QString &litterId : store.litters().getWurfIds(key, asFather)) {
        const WURF_ litter = store.litters().getWurf(litterId.trimmed());
        const QString partner = (asFather ? litter.mother : litter.father).trimmed();
        // partners and littersWith are parallel lists in first-seen order; litters with A, B, A
        // give partners [A, B] and counts [2, 1].
        const qsizetype at = partners.indexOf(partner);
        if (at < 0) {
            partners.append(partner);
            littersWith.append(1);
        } else {
            ++littersWith[at];
        }
        // Every litter is tallied, whichever partner it has.
        tally.addLitter(litterId);
    }

    QString html = QStringLiteral("<table cellpadding=3 cellspacing=0>");
    // The heading says Nachkommen for a father and Würfe for a mother.
    html += fillTemplate(
        tr("<tr bgcolor=#FFF1D5><td colspan=10 align=\"center\"><b>%1 von <b>%2</b></b></td></tr><tr><td "
           "colspan=10><b><hr></b></td></tr><tr><td colspan=2 bgcolor=#D5EAEA><b>Würfe:</b></td><td "
           "align=\"right\">Ges.</td><td><b>%3</b></td><td align=\"right\"></td><td><b></b></td><td "
           "align=\"right\"></td><td><b></b></td><td colspan=2></td></tr><tr><td colspan=10><b><hr></b></td></"
           "tr><tr><td colspan=2 bgcolor=#D5EAEA><b>Stärke:</b></td><td align=\"right\">max.</td><td><b>%4</b></"
           "td><td align=\"right\">min.</td><td><b>%5</b></td><td align=\"right\">p.Wurf</td><td><b>%6</b></"
           "td><td colspan=2></td></tr><tr><td colspan=10><b><hr></b></td></tr><tr><td colspan=2 "
           "bgcolor=#D5EAEA><b>Jungtiere:</b></td><td align=\"right\">Gesamt</td><td><b>%7</b></td><td "
           "colspan=6></td></tr>"),
        {asFather ? tr("Nachkommen") : tr("Würfe"), store.animals().getTierNameMitJung(key).toHtmlEscaped(),
         QString::number(tally.litters), QString::number(tally.largest), QString::number(tally.smallest),
         tally.perLitterText(), QString::number(tally.young)});
    html += tally.sexBlock() + tally.statusBlock();
    html += fillTemplate(tr("<tr><td colspan=10><b><hr></b></td></tr><tr><td colspan=2 "
                            "bgcolor=#D5EAEA><b>Jungtiersterblichkeit:</b></td><td colspan=3 align=\"right\"><b>%1 "
                            "%</b></td></tr><tr><td colspan=2 bgcolor=#D5EAEA><b>Abgabealter "
                            "erreicht:</b></td><td colspan=3 align=\"right\"><b>%2 %</b></td></tr>"),
                         {tally.mortalityText(false), tally.handOverAgeText(false)});
    for (qsizetype i = 0; i < partners.size(); ++i) {
        // Only the first partner row carries the Würfe/Partner label; later rows leave that cell
        // empty.
        const QString row =
            i == 0 ? tr("<tr><td colspan=10><b><hr></b></td></tr><tr><td colspan=2 "
                        "bgcolor=#D5EAEA><b>Würfe/Partner:</b></td><td></td><td>%1</td><td "
                        "align=\"right\">mit</td><td colspan=4 align=\"left\"><b><a href=\"AZ:%3\">%2</a></b></td></tr>")
                   : tr("<tr><td colspan=2></td><td></td><td>%1</td><td align=\"right\">mit</td><td colspan=4 "
                        "align=\"left\"><b><a href=\"AZ:%3\">%2</a></b></td></tr>");
        html += fillTemplate(row, {QString::number(littersWith[i]),
                                   store.animals().getTierNameMitJung(partners[i]).toHtmlEscaped(),
                                   QString::fromLatin1(QUrl::toPercentEncoding(partners[i]))});
    }
    return html + QStringLiteral("</table>");
}

bool WurfDaten::loadParents(const QString &mother, const QString &father)
{
    // The mother is built with asFather false and the father with true, each in a half-width cell
    // of one row.
    m_browser->setHtml(QStringLiteral("<html><table>") +
                       fillTemplate(QStringLiteral("<tr><td width=50%>%1</td>"), {animalHtml(mother, false)}) +
                       fillTemplate(QStringLiteral("<td width=50%>%1</td></tr>"), {animalHtml(father, true)}) +
                       QStringLiteral("</table></html>"));
    return true;
}

void WurfDaten::clearText() { m_browser->clear(); }

void WurfDaten::openLink(const QUrl &url) { emit openMaeuser(url); }

#include "moc_WurfDaten.cpp"
