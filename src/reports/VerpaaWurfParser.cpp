/*
 * Builds the mating and litter sheet of one stock animal. head prints the animal's name, section 0
 * prints its matings and section 1 its litters. The two section builders are static and take the
 * animal key, so they can be called without an instance. Both take the animal's role from its sex
 * field through isFemale. matingRows reads the animal's breeding pairs and, for each pair, names
 * the partner with partnerName and fills the litter and strength cells with litterCell. litterRows
 * passes its work to ParentLitterRows.
 */
#include "VerpaaWurfParser.h"

#include "AlternatingRows.h"
#include "AnimalKey.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "ParentLitterRows.h"
#include "SexWords.h"
#include "StammField.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "VERPAARUNG_.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "ZUCHTPAAR_.h"

// The key is stored before build(), because the overridden sections read it while build() runs.
VerpaaWurfParser::VerpaaWurfParser(int width, const QString &animalId) : ReportSheet(width), m_animalId(animalId)
{
    build();
}

bool VerpaaWurfParser::isFemale(const QString &animalId)
{
    return SexWords::isFemale(ObjectDataStore::instance().stock().getStammField(animalId, StammField::Sex));
}

HtmlFragment VerpaaWurfParser::head()
{
    const QString name = ObjectDataStore::instance().stock().getStammField(m_animalId, StammField::Name).simplified();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Verpaarungen/Würfe"
                           "</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor="
                           "#FFFFFF border=0 width=100%><tr><td bgcolor=#F1F1F8 align=\"center\"><font size=+2>"
                           "Verpaarungen und Würfe</font> für %2</td></tr></table></td></tr>"))
               .fill({widthText(width()), name})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

HtmlFragment VerpaaWurfParser::section(int index)
{
    // Index 0 gives the matings; any other index gives the litters.
    return index == 0 ? matingRows(m_animalId) : litterRows(m_animalId);
}

HtmlFragment VerpaaWurfParser::closing()
{
    return HtmlTemplate(tr("</table>")).fill();
}

// A foreign-bred partner by its name; a stock animal by its name, or by its key
// when it is gone.
QString VerpaaWurfParser::partnerName(const QString &partnerId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A foreign key is looked up in the foreign store, and its name is returned as it stands.
    // Stock names are simplified.
    if (AnimalKey::isForeign(partnerId))
        return store.foreign().getFremdtierName(partnerId);
    const QString name = store.stock().getStammField(partnerId, StammField::Name).simplified();
    // An empty stock name gives the deleted-marker text with the trimmed key, so key " 42 " prints
    // as ID:42.
    return name.isEmpty() ? tr("gelöscht? ID:%1").arg(partnerId.trimmed()) : name;
}

// A mating of foreign breeding ("F" key) gives its date and count, an own litter
// its date and litter size; its name follows the date.
void VerpaaWurfParser::litterCell(const QString &reference, QString &cell, QString &strength)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString key = reference.trimmed();
    // Without a litter reference the cell shows "---", and the strength out-parameter is cleared
    // so no earlier text stays in it.
    if (key.isEmpty()) {
        cell = tr("---");
        strength.clear();
        return;
    }
    // A key starting with F is a mating in the breeding store. Its count fills the strength cell
    // in place of a litter size.
    if (key.startsWith(QLatin1Char('F'))) {
        const VERPAARUNG_ mating = store.breeding().getVerpaarung(key);
        cell = mating.dateText;
        strength = mating.count;
    } else {
        cell = store.litters().getWurf(key).dateText;
        strength = store.litters().getWurfStaerkeText(key);
    }
    // For both kinds, the designation is looked up by the same key and appended after a comma.
    // Date "12.03.2020" with designation "A" gives "12.03.2020, A".
    const QString designation = store.litters().getWurfText(key).bez.trimmed();
    if (!designation.isEmpty())
        cell += QStringLiteral(", ") + designation;
}

HtmlFragment VerpaaWurfParser::matingRows(const QString &animalId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const bool female = isFemale(animalId);
    const QStringList pairs = store.breeding().getZuchtpaarIds(animalId, female);
    // With no pairs there is no heading and no table, so the sheet goes straight to the litters.
    if (pairs.isEmpty())
        return {};
    HtmlFragment html = HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+1><b>Verpaarungen</b></font></td></tr>"))
                            .fill()
                        + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>")).fill()
                        + HtmlTemplate(tr("<tr><td><b>Partner</b></td><td><b>zusammen</b></td><td><b>gedeckt</b>"
                                          "</td><td><b>Wurf</b></td><td><b>Stärke</b></td><td><b>Trennung</b></td>"
                                          "</tr>"))
                              .fill();
    // The two row templates differ only in background colour. They go to AlternatingRows, whose
    // next() fills each pair's row.
    AlternatingRows rows(tr("<tr><td bgcolor=#ffffff>%1</td><td bgcolor=#ffffff>%3</td><td bgcolor=#ffffff>%4</td>"
                            "<td bgcolor=#ffffff>%5</td><td bgcolor=#ffffff>%6</td><td bgcolor=#ffffff>%7</td></tr>"),
                         tr("<tr><td bgcolor=#e2eaff>%1</td><td bgcolor=#e2eaff>%3</td><td bgcolor=#e2eaff>%4</td>"
                            "<td bgcolor=#e2eaff>%5</td><td bgcolor=#e2eaff>%6</td><td bgcolor=#e2eaff>%7</td></tr>"));
    for (const QString &id : pairs) {
        const ZUCHTPAAR_ pair = store.breeding().getZuchtpaar(id);
        QString cell, strength;
        litterCell(pair.wurf, cell, strength);
        // A female's partner is the pair's male; otherwise the partner is the pair's female.
        html += rows.next({partnerName(female ? pair.male : pair.female), pair.togetherText, pair.matedText, cell,
                           strength, pair.separatedText});
    }
    // Closes the inner table opened after the heading.
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment VerpaaWurfParser::litterRows(const QString &animalId)
{
    // The sex flag and two heading fragments go to ParentLitterRows, which builds the litter rows
    // with their young.
    return ParentLitterRows::rows(
        animalId, isFemale(animalId),
        {HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+1><b>Würfe</b></font></td></tr>")).fill(),
         HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+1><b>Vater von</b></font></td></tr>")).fill()});
}

#include "moc_VerpaaWurfParser.cpp"
