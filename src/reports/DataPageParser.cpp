/*
 * Builds the data sheet of one stock animal as HTML in seven sections, indexed by the Section
 * enum; section maps each index to a part and checks that part's setting. The constructor looks up
 * the animal. When the key is blank or the store answers with the id "nf", it warns, resets
 * m_animal to a default and leaves m_found false. In that case every section comes out empty and
 * closing writes only the end of the body.
 */
#include "DataPageParser.h"

#include "ObjectDataStore.h"
#include "HtmlTemplate.h"
#include "MessageBoxes.h"
#include "ParentLitterRows.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SexWords.h"
#include "StoreStock.h"

DataPageParser::DataPageParser(const QString &animalId, int width) : ReportSheet(width)
{
    m_animal = ObjectDataStore::instance().stock().getStammtier(animalId);
    // The store answers an unknown key with the id "nf", and a blank key counts as not found even
    // before that check.
    m_found = !animalId.trimmed().isEmpty() && m_animal.id != QLatin1String("nf");
    if (!m_found) {
        m_animal = STAMMTIER_();
        MessageBoxes::warning(nullptr, tr("Fehler..."), tr("Ist dieses Tier gelöscht worden? Datenbankfehler, Abbruch!"));
    }
    // m_female is set before build, because the litters part passes it on.
    m_female = SexWords::isFemale(m_animal.sex);
    build();
}

HtmlFragment DataPageParser::head()
{
    // The animal's name fills %1 in both the title and the heading.
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Datenblatt für %1"
                           "</title></head><body><table width=%2 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor="
                           "#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Datenblatt für <b>%1<b>"
                           "</font></td></tr></table></td></tr>"))
               .fill({m_animal.name.simplified(), widthText(width())})
           + ruleRow();
}

HtmlFragment DataPageParser::ruleRow()
{
    return HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

// A section runs when its setting is on; the litters always do.
HtmlFragment DataPageParser::section(int index)
{
    if (!m_found)
        return {};
    const ProgramSettings &settings = ProgramSettings::instance();
    // A setting counts as on when its integer value is not zero.
    const auto on = [&settings](SettingId key) { return settings.readInt(key) != 0; };
    switch (Section(index)) {
    case BaseData:
        return on(SettingId::DpData) ? baseData() : HtmlFragment();
    case Litters:
        return litters();
    case Keeping:
        return on(SettingId::DpHaltung) ? keeping() : HtmlFragment();
    case Condition:
        return on(SettingId::DpBem) ? condition() : HtmlFragment();
    case Inbreeding:
        return on(SettingId::DpInz) ? inbreeding() : HtmlFragment();
    case Pedigree:
        return on(SettingId::DpStamm) ? pedigree() : HtmlFragment();
    // End is the seventh index that sectionCount includes, and it adds nothing.
    case End:
        break;
    }
    return {};
}

// A sheet of an animal that is gone ends after the head.
HtmlFragment DataPageParser::closing()
{
    return HtmlTemplate(m_found ? tr("</table></body>") : tr("</body>")).fill();
}

HtmlFragment DataPageParser::litters()
{
    // Both headings, 'Würfe' and 'Vater von', are passed along with m_female, so ParentLitterRows
    // gets everything it needs to write the rows.
    return ParentLitterRows::rows(
        m_animal.id, m_female,
        {HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+2><b>Würfe</b></font></td></tr>")).fill(),
         HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+2><b>Vater von</b></font></td></tr>")).fill()});
}

#include "moc_DataPageParser.cpp"
