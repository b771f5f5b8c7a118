/*
 * Builds the HTML rows of one animal's litters from the object store. rows() asks the litter store
 * for the animal's litter ids. For each litter it writes a rule row, then litter(), which nests a
 * table with the date, the partner and the rows from young(). The heading for the parent's role
 * stands only above the first litter. The Wurfsalter setting is read once per call to rows() and
 * decides whether ages at death are written.
 */
#include "ParentLitterRows.h"

#include "AlternatingRows.h"
#include "DateArithmetic.h"
#include "DatePicture.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "WURF_.h"

namespace {

// A table date counts only when its text begins with a digit.
QString presentDate(const QDate &date)
{
    // The text is simplified first, so leading spaces do not hide the digit; any text not starting
    // with a digit yields an empty string.
    const QString text = userDateText(date).simplified();
    return !text.isEmpty() && text.at(0).isDigit() ? text : QString();
}

QDate litterDate(const WURF_ &litter)
{
    // A julian day of zero or below means no litter date and gives a null QDate.
    return litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay) : QDate();
}

QString partnerName(const WURF_ &litter, bool female)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // For a female the partner is the father; for any other animal it is the mother.
    if (!female)
        return store.animals().getTierNameMitJung(litter.mother);
    const QString name = store.animals().getTierNameMitJung(litter.father);
    // When the store has no name for the father, the litter's own father text is shown simplified;
    // the mother has no such fallback.
    return name.isEmpty() ? litter.father.simplified() : name;
}

} // namespace

HtmlFragment ParentLitterRows::rows(const QString &animalId, bool female, const Headings &headings)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Any nonzero value of the setting turns the age on.
    const bool withAge = ProgramSettings::instance().readInt(SettingId::Wurfsalter) != 0;
    HtmlFragment html;
    bool first = true;
    // The flag passed is the negation of female, so a female's litters are fetched with false.
    for (const QString &id : store.litters().getWurfIds(animalId, !female)) {
        html += HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
        // Only the first litter gets the heading, so an animal with no litter gives an empty
        // fragment with no heading at all.
        if (first)
            html += female ? headings.mother : headings.father;
        first = false;
        // Each litter is fetched by id, and its table follows its own rule row.
        html += litter(store.litters().getWurf(id), female, withAge);
    }
    return html;
}

HtmlFragment ParentLitterRows::litter(const WURF_ &litter, bool female, bool withAge)
{
    // withAge adds the age label to the caption of the loss column.
    return HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>")).fill()
           + HtmlTemplate(tr("<tr><td><b>Datum:</b></td><td colspan=8>%1</td></tr><tr><td><b>Partner:</b></td><td "
                             "colspan=8>%3</td></tr>"))
                 .fill({litter.dateText.simplified(), partnerName(litter, female)})
           + HtmlTemplate(tr("<tr><td></td><td><b>Name</b></td><td><b>Geschlecht</b></td><td><b>Farbe</b></td><td><b>"
                             "Abgabedatum</b></td><td><b>Abnehmer</b></td><td><b>Verlust am%1</b></td><td><b>Ursache"
                             "</b></td></tr>"))
                 .fill({withAge ? tr(" (Alter)") : QString()})
           + young(litter, withAge) + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment ParentLitterRows::young(const WURF_ &litter, bool withAge)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QStringList keys = store.litters().getJungtierIds(litter.id);
    // A litter without young gets one row numbered "0." in place of the young rows.
    if (keys.isEmpty())
        return HtmlTemplate(tr("<tr bgcolor=#e2eaff><td bgcolor=#ffffff align=\"right\"><i>0.</i></td><td align=\""
                               "left\" colspan=9 >keine Jungtiere erfasst</td></tr>\n"))
            .fill();
    // Each next() switches between the white-cell and the blue-cell template, so the young rows
    // are striped.
    AlternatingRows rows(tr("<tr><td align=\"right\"><i>%0</i></td><td bgcolor=white>%1</td><td bgcolor=white>%3</td>"
                            "<td bgcolor=white>%4</td><td bgcolor=white>%5</td><td bgcolor=white>%6</td><td bgcolor="
                            "white>%7</td><td bgcolor=white>%8</td></tr>"),
                         tr("<tr><td align=\"right\"><i>%0</i></td><td bgcolor=#e2eaff>%1</td><td bgcolor=#e2eaff>%3"
                            "</td><td bgcolor=#e2eaff>%4</td><td bgcolor=#e2eaff>%5</td><td bgcolor=#e2eaff>%6</td><td "
                            "bgcolor=#e2eaff>%7</td><td bgcolor=#e2eaff>%8</td></tr>"));
    // born may be a null date when the litter has no julian day; it is used only for the age text.
    const QDate born = litterDate(litter);
    HtmlFragment html;
    int number = 0;
    for (const QString &key : keys) {
        const JUNGTIER_ young = store.litters().getJungtier(key);
        QString death = presentDate(young.death);
        // The age is added only when a death date shows and the setting is on; it counts from the
        // litter date to the death date.
        if (!death.isEmpty() && withAge)
            death += ageText(DatePicture::fromDate(born), DatePicture::fromDate(young.death));
        // Numbers restart at 1 for each litter; three young give "1.", "2.", "3.".
        html += rows.next({QString::number(++number) + QLatin1Char('.'), young.name.simplified(),
                           young.sex.simplified(), young.colorNames, presentDate(young.handOver),
                           young.abnehmer.simplified(), death, young.cause.simplified()});
    }
    return html;
}
