/*
 * Builds the HTML data sheet of one young animal. The constructor keeps the young's key, derives
 * its litter from the trimmed key and then calls build(). head() opens the page, and section()
 * yields four parts in turn, each read fresh from the ObjectDataStore singleton and left empty
 * when its setting is off. Every part but the pedigree ends with its own grey rule, so an omitted
 * part leaves no stray rule behind. pictureCell is static and needs no sheet.
 */
#include "YoungDataPageParser.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "DateArithmetic.h"
#include "Genicus.h"
#include "HERKUNFT_.h"
#include "HtmlTemplate.h"
#include "InzCalc.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreExport.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StringTables.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <QImageReader>
#include <QUrl>

namespace {

// Any non-zero stored value counts as on, not just 1.
bool isOn(SettingId key)
{
    return ProgramSettings::instance().readInt(key) != 0;
}

// A blank weight stays empty rather than becoming a lone " g"; e.g. " 120 " becomes "120 g".
QString grams(const QString &key)
{
    const QString gramm = ObjectDataStore::instance().husbandry().getJungWaage(key).gramm.trimmed();
    return gramm.isEmpty() ? QString() : gramm + QStringLiteral(" g");
}

QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// Whole months from the parent's birth to the litter; "?" when unknown.
QString ageAtLitter(const QString &birthText, const QString &litterText)
{
    // Both texts are first converted to day strings; any negative month count is printed as "?"
    // instead of a number.
    const int months = monthsBetween(userDateToDayString(birthText), userDateToDayString(litterText));
    return months < 0 ? QStringLiteral("?") : QString::number(months);
}

} // namespace

// build() comes last because the sections read m_key and m_litterId; m_key stays untrimmed while
// the litter is derived from the trimmed key.
YoungDataPageParser::YoungDataPageParser(const QString &youngKey, int width)
    : ReportSheet(width), m_key(youngKey), m_litterId(AnimalKey::litterOf(youngKey.trimmed()))
{
    build();
}

HtmlFragment YoungDataPageParser::pictureCell(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Only the image size is read, not the image; a file that cannot be read gives an invalid size
    // of -1 by -1, which falls through to the plain tag.
    const QSize size = QImageReader(path).size();
    const int w = size.width();
    const int h = size.height();
    // Landscape wider than 200: width 200, height scaled; e.g. 800 by 600 gives height 600 * 200 /
    // 800 = 150. The arguments fill %2 with the scaled side and %3 with 200.
    if (w > h && w > 200)
        return HtmlTemplate(tr("<img src=\"%1\" width=%3 height=%2>")).fill({fileUrl(path), h * 200 / w, 200});
    // Portrait taller than 200: height 200, width scaled; e.g. 300 by 600 gives width 300 * 200 /
    // 600 = 100.
    if (w < h && h > 200)
        return HtmlTemplate(tr("<img src=\"%1\" height=%3 width=%2>")).fill({fileUrl(path), w * 200 / h, 200});
    // A square image, or one whose longer side is at most 200, keeps its natural size, so a 1000
    // by 1000 square is not scaled.
    return HtmlTemplate(tr("<img src=\"%1\">")).fill({fileUrl(path)});
}

HtmlFragment YoungDataPageParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Jungtier-Datenblatt"
                           "</title></head><body><table width=%1 bgcolor=#FFFFFF border=0><tr><td><table bgcolor="
                           "#F2F2F2 width=100% alignment=\"center\"><tr><th><font size=+4>Jungtier - Datenblatt</font>"
                           "</th></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

HtmlFragment YoungDataPageParser::section(int index)
{
    // The index order fixes the page order: base data, parents, inbreeding, pedigree; an index
    // outside 0 to 3 yields nothing.
    switch (index) {
    case 0:
        return isOn(SettingId::DpjData) ? baseData() : HtmlFragment();
    case 1:
        return isOn(SettingId::DpjParents) ? parents() : HtmlFragment();
    case 2:
        return isOn(SettingId::DpjInz) ? inbreeding() : HtmlFragment();
    case 3:
        return isOn(SettingId::DpjStamm) ? pedigree() : HtmlFragment();
    default:
        return {};
    }
}

HtmlFragment YoungDataPageParser::sectionRule()
{
    return HtmlTemplate(tr("<tr bgcolor=#EEEEEE><td><hr></td></tr>")).fill();
}

HtmlFragment YoungDataPageParser::baseData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The trimmed key serves the info, remark and weighing lookups; the litter store calls receive
    // m_key as given.
    const QString key = m_key.trimmed();
    const JUNGTIER_ young = store.litters().getJungtier(m_key);
    const COLORDATA_ colour = store.litters().getJungtierColor(m_key);
    const WURFTEXT_ texts = store.litters().getWurfText(m_key);
    const WURF_ litter = store.litters().getWurf(m_litterId);
    const HERKUNFT_ own = store.addresses().getHerkunftByName(MyBreeding);
    QString sex = young.sex;
    // A sex starting with the translated "K" gets the castration date, read from the info store
    // under "K" plus the key.
    if (!sex.isEmpty() && sex.at(0) == tr("K").at(0))
        sex += tr(", Kastration am:  ") + store.info().getInfo(QStringLiteral("K") + key);

    // %0 is the picture cell, spanning the seven rows beside name to origin; the fill list runs
    // from %0 to %9 in order.
    HtmlFragment html =
        HtmlTemplate(tr("<tr><td><table  width=100% border=0 cellpadding=5 cellspacing=0><tr><td><b>Name:</b></td><td "
                        "bgcolor=#F9F2F2><font size=+2><b>%1</b></font></td><td rowspan=7 align=\"right\">%0</td></tr>"
                        "<tr><td><b>Zuchtbuchnr.:</b></td><td>%2</td></tr><tr><td width=15%><b>Art:</b></td><td>%3</td>"
                        "</tr><tr><td><b>Zuchtname:</b></td><td>%4</td></tr><tr><td><b>Geschlecht:</b></td><td>%5</td>"
                        "</tr><tr><td><b>geboren:</b></td><td>%6</td></tr><tr><td><b>Herkunft:</b></td><td>%7</td></tr>"
                        "<tr><td><b>Farbschlag:</b></td><td colspan=2>%8</td></tr><tr><td><b>Gencode:</b></td><td "
                        "colspan=2>%9</td></tr>"))
            .fill({pictureCell(texts.picture), young.name, young.colorAdd, litter.species, own.clan, sex,
                   young.birthText, own.displayName, colour.namesText, colour.codesText});

    // Defects are the remark stored under the key plus "E"; this row and the remark row are
    // dropped when their text is empty.
    const QString defects = store.husbandry().getBemerkung2(key + QLatin1Char('E'));
    const HtmlFragment defectsRow =
        defects.isEmpty() ? HtmlFragment()
                          : HtmlTemplate(tr("<tr><td><b>Fehler:</b></td><td colspan=2>%1</td></tr>")).fill({defects});
    const HtmlFragment remarkRow =
        texts.remark.isEmpty()
            ? HtmlFragment()
            : HtmlTemplate(tr("<tr><td><b>Bemerkungen:</b></td><td colspan=2>%1</td></tr>")).fill({texts.remark});
    // Birth weight comes from the weighing record keyed by the young's key and ex1; the hand-over
    // weight below uses ex2.
    html += HtmlTemplate(tr("<tr><td><b>Wurfstärke:</b></td><td colspan=2>%1</td></tr><tr><td><b>Geburtsgewicht:</b>"
                            "</td><td colspan=2>%2</td></tr>%4%5"))
                .fill({store.litters().getWurfStaerkeText(m_litterId), grams(JUNGWAAGE_::keyOf(key, young.ex1)), defectsRow,
                       remarkRow});

    const HtmlFragment innerRule = HtmlTemplate(tr("<tr><td colspan=3><hr></td></tr>")).fill();
    // The hand-over block needs a non-blank hand-over date; a buyer or weight alone does not show
    // it.
    if (!young.handOverText.trimmed().isEmpty())
        html += innerRule
                + HtmlTemplate(tr("<tr><td><b>Abgabe am:</b></td><td colspan=2>%1</td></tr><tr><td><b>Abnehmer:</b>"
                                  "</td><td colspan=2>%2</td></tr><tr><td><b>Abgabegewicht:</b></td><td colspan=2>%3"
                                  "</td></tr>"))
                      .fill({young.handOverText, young.abnehmer, grams(JUNGWAAGE_::keyOf(key, young.ex2))});
    // The death block shows when either the date or the cause is non-blank, with the other cell
    // then empty.
    if (!young.deathText.trimmed().isEmpty() || !young.cause.trimmed().isEmpty())
        html += innerRule
                + HtmlTemplate(tr("<tr><td><b>verstorben am:</b></td><td colspan=2>%1</td></tr><tr><td><b>"
                                  "Todesursache:</b></td><td colspan=2>%2</td></tr>"))
                      .fill({young.deathText, young.cause});
    // Closes the inner table opened at the top, then adds this part's rule.
    return html + HtmlTemplate(tr("</table></td></tr>")).fill() + sectionRule();
}

HtmlFragment YoungDataPageParser::parents()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WURF_ litter = store.litters().getWurf(m_litterId);
    // An empty litter id means no litter was found; both parents are then default-constructed
    // records instead of store lookups.
    const bool found = !litter.id.isEmpty();
    const ABSTAMMUNG_ mother = found ? store.exports().getTierAbstammungRecord(litter.mother) : ABSTAMMUNG_();
    const ABSTAMMUNG_ father = found ? store.exports().getTierAbstammungRecord(litter.father) : ABSTAMMUNG_();
    return HtmlTemplate(tr("<tr><td><table  width=100% border=0 cellpadding=3 cellspacing=0><tr><td colspan=3><font "
                           "size=+1><b>Elterntiere</b></font></td></tr><tr><td colspan=3></td></tr><tr><td><b><font>"
                           "Mutter</font></b></td><td rowspan=6 width=10></td><td><b><font>Vater</font></b></th></tr>"
                           "<tr><td>%0</td><td>%1</td></tr><tr><td>%2</td><td>%3</td></tr><tr><td>%4</td><td>%5</td>"
                           "</tr><tr><td>%6</td><td>%7</td></tr><tr><td>Alter b. Wurf: %8 Monate</td><td>Alter b. "
                           "Wurf: %9 Monate</td></tr>"))
               .fill({mother.name, father.name, mother.origin, father.origin, mother.birthText, father.birthText,
                      mother.colorNames, father.colorNames, ageAtLitter(mother.birthText, litter.dateText),
                      ageAtLitter(father.birthText, litter.dateText)})
           + HtmlTemplate(tr("</table></td></tr>")).fill() + sectionRule();
}

HtmlFragment YoungDataPageParser::inbreeding()
{
    const WURF_ litter = ObjectDataStore::instance().litters().getWurf(m_litterId);
    HtmlFragment html = HtmlTemplate(tr("<tr><td><table width=100% border=0  cellpadding=5 cellspacing=0><tr><td "
                                        "bgcolor=#FFFFFF><font size=+1><b>Inzuchtkoeffizient</b></font></td></tr><tr>"
                                        "<td>"))
                            .fill();
    // The calculation runs only when both parent keys are known animals; otherwise a fixed notice
    // takes the report's place.
    if (AnimalKey::isKnown(litter.mother.trimmed()) && AnimalKey::isKnown(litter.father.trimmed())) {
        InzCalc calculator(litter.mother, litter.father);
        calculator.calculate(litter.mother, litter.father);
        html += HtmlFragment::inbreedingBlock(calculator.htmlReport());
    } else {
        html += HtmlTemplate(tr("Aufgrund fehlender Ahnendaten kann kein Inzuchtkoeffizient errechnet werden!")).fill();
    }
    return html + HtmlTemplate(tr("</td></tr></table></td></tr>")).fill() + sectionRule();
}

// The picture row stands even when the chart could not be saved.
HtmlFragment YoungDataPageParser::pedigree()
{
    {
        // The chart object lives only inside this block, so it is destroyed before the row that
        // points at Genicus::imagePath() is built.
        Genicus chart;
        chart.saveJungImage(m_key.trimmed());
    }
    // No sectionRule here: the pedigree is the last part, and closing() adds nothing after it.
    return HtmlTemplate(tr("<tr><td><table width=100%><tr><td bgcolor=#FFFFFF><font size=+1><b>Stammbaum</b></font>"
                           "</td></tr><tr><td><center><img src=\"%2\"/></center></td></tr></table></td></tr>"))
        .fill({fileUrl(Genicus::imagePath())});
}

#include "moc_YoungDataPageParser.cpp"
