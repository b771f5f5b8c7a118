/*
 * Builds list texts, HTML cards, pedigree records and lookups over the animals of the Genealani
 * table, plus duplicate checks for import rows. Display texts come from listText, which joins the
 * name with the clan resolved through the address group and, optionally, the ID. Colour names and
 * dates come from getFremdtierColor and getFremdtierDaten. For imports, fillMatchIndex loads
 * origins and animals into an ImportMatchIndex. The duplicate finders build a fresh index on every
 * call, while getImportMatchIndex builds one holding both kinds.
 */
#include "StoreForeign.h"

#include "ABSTAMMUNG_.h"
#include "AppPaths.h"
#include "COLOR_.h"
#include "DatePicture.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "GenCodeNotation.h"
#include "HERKUNFT_.h"
#include "StoreAddresses.h"
#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "NameOrder.h"
#include "SexWords.h"
#include "StammRows.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <QHash>

using Id = store::TableId;

namespace {
// Every value placed into the HTML templates passes through this, so characters such as < or & in
// names don't break the markup.
QString htmlEscaped(const QString &value) { return value.toHtmlEscaped(); }
} // namespace

QString StoreForeign::listText(const xbase::Table &row, bool withKey)
{
    const QString name = rows::text(row, col::NAME);
    const QString clan = m_addresses.getHerkunftClan(rows::stored(row, col::CLAN));
    // Example: name Bella, clan XY and ID 12 give "Bella, *XY*" in the short form and "Bella, *XY*
    // - 12" with the key.
    if (!withKey)
        return name + tr(", *%1*").arg(clan);
    return name + tr(", *%1* - %2").arg(clan, rows::text(row, col::ID));
}

QString StoreForeign::listText(const QString &key, bool withKey)
{
    // An unknown key gives a null string.
    const xbase::Table *row = m_core.findKey(Id::Genealani, tag::ID, col::ID, key);
    return row ? listText(*row, withKey) : QString();
}

QString StoreForeign::getFremdtierListText(const QString &key) { return listText(key, true); }

QString StoreForeign::getFremdtierListTextShort(const QString &key) { return listText(key, false); }

QStringList StoreForeign::getFremdtierMaennchenTexts() { return fremdtierTexts(true); }

QStringList StoreForeign::getFremdtierWeibchenTexts() { return fremdtierTexts(false); }

QStringList StoreForeign::fremdtierTexts(bool males)
{
    QStringList texts;
    const SexKind wanted = males ? SexKind::Male : SexKind::Female;
    m_core.forEachRow(Id::Genealani, [&](xbase::Table &row) {
        // Keeps rows whose sex text SexWords maps to the wanted kind. The list is then ordered by
        // NameOrder, not by any tag.
        if (SexWords::kind(rows::stored(row, col::SEX)) == wanted)
            texts.append(listText(row, true));
    });
    return NameOrder::sorted(texts);
}

QList<QStringList> StoreForeign::getFremdtierManagerRows(bool females)
{
    QList<QStringList> found;
    xbase::Table *animals = m_core.table(Id::Genealani);
    if (!animals)
        return found;
    // Caches clan texts by origin code, so each origin is resolved through the address group once
    // per call, however many animals share it.
    QHash<QString, QString> clans;
    // The female test is a translated prefix on the stored sex text.
    const QString female = tr("w");
    const rows::PositionGuard keep(*animals);
    animals->selectTag(animals->tagIndex(tag::ID));
    for (xbase::Status s = animals->top(); s == xbase::Status::Ok; s = animals->skip(1)) {
        // With females true, only rows whose sex starts with the prefix stay. With false, every
        // other row stays, including rows with an empty sex.
        if (rows::text(*animals, col::SEX).startsWith(female) != females)
            continue;
        const QString key = rows::text(*animals, col::ID);
        const QString origin = rows::stored(*animals, col::CLAN);
        auto clan = clans.find(origin);
        if (clan == clans.end())
            clan = clans.insert(origin, m_addresses.getHerkunftClan(origin));
        // Each row is name, clan, colour names (filled below) and key. The key at index 3 is what
        // the second pass reads.
        found.append({rows::text(*animals, col::NAME), *clan, QString(), key});
    }
    // Colour names are looked up only after the walk over the animal table has finished.
    for (QStringList &row : found)
        row[2] = getFremdtierColor(row.at(3)).namesText;
    return found;
}

QString StoreForeign::getFremdtierHtml(const QString &key, const QString &caption)
{
    const xbase::Table *row = m_core.findKey(Id::Genealani, tag::ID, col::ID, key);
    // A missing animal gives an empty string, not a null one.
    if (!row)
        return QStringLiteral("");
    const QString name = rows::text(*row, col::NAME);
    const QString birth = rows::dateText(*row, col::GEB, StoreCore::datePicture());
    const HERKUNFT_ breeder = m_addresses.getHerkunft(rows::stored(*row, col::CLAN));
    const COLOR_ colour = getFremdtierColor(key);
    const FREMDTIERDATEN_ dates = getFremdtierDaten(key);

    // The codes are converted to the display notation, followed by " - " and the skin when there
    // is one. Without a skin, only the codes remain.
    QString genes = ::convertGenCodeNotation(colour.codesText);
    if (!colour.skin.isEmpty())
        genes += QStringLiteral(" - ") + colour.skin;
    const QString icon = AppPaths::instance().iconsDir() + QStringLiteral("zfremd_pic.xpm");

    // With a picture file, the card gets an extra image cell of 80 by 80 spanning the five rows
    // from name to gene code, and the template takes nine arguments.
    if (!dates.file.isEmpty()) {
        const QString picture = AppPaths::instance().picturePath(stammrows::pictureName(dates.file));
        return tr("<qt><table><tr><td colspan=3 bgcolor=#D7D7ff><b>%1</b></td><td align=\"right\"><img src=\"%2\" "
                  "/></td></tr><tr><td colspan=6><b>_____________________</b></td></tr><tr><td "
                  "width=20><b>Name:</b></td><td colspan=2>%3</td><td rowspan=5><img src=\"%4\" width=80 "
                  "height=80/></td></tr><tr><td width=20><b>Zuchtname:</b></td><td colspan=2>%5</td></tr><tr><td "
                  "width=20><b>geboren:</b></td><td colspan=2>%6</td></tr><tr><td width=20><b>Farbschlag:</b></td><td "
                  "colspan=2>%7</td></tr><tr><td width=20><b>Gencode:</b></td><td colspan=2>%8</td></tr><tr><td "
                  "width=20><b>Züchter:</b></td><td colspan=2>%9</td></tr></table>")
            .arg(htmlEscaped(caption), htmlEscaped(icon), htmlEscaped(name), htmlEscaped(picture), htmlEscaped(breeder.clan),
                 htmlEscaped(birth), htmlEscaped(colour.namesText), htmlEscaped(genes), htmlEscaped(breeder.displayName));
    }
    // Without a picture, the same card is built without the image column and with eight arguments.
    return tr("<qt><table><tr><td colspan=2 bgcolor=#D7D7ff><b>%1</b></td><td align=\"right\"><img src=\"%2\" "
              "/></td></tr><tr><td colspan=3><b>_____________________</b></td></tr><tr><td "
              "width=20><b>Name:</b></td><td colspan=2>%3</td></tr><tr><td width=20><b>Zuchtname:</b></td><td "
              "colspan=2>%4</td></tr><tr><td width=20><b>geboren:</b></td><td colspan=2>%5</td></tr><tr><td "
              "width=20><b>Farbschlag:</b></td><td colspan=2>%6</td></tr><tr><td width=20><b>Gencode:</b></td><td "
              "colspan=2>%7</td></tr><tr><td width=20><b>Züchter:</b></td><td colspan=2>%8</td></tr></table>")
        .arg(htmlEscaped(caption), htmlEscaped(icon), htmlEscaped(name), htmlEscaped(breeder.clan), htmlEscaped(birth),
             htmlEscaped(colour.namesText), htmlEscaped(genes), htmlEscaped(breeder.displayName));
}

ABSTAMMUNG_ StoreForeign::getFremdtierAbstammungRecord(const QString &key)
{
    ABSTAMMUNG_ record;
    const xbase::Table *found = m_core.findKey(Id::Genealani, tag::ID, col::ID, key);
    // A missing key gives a default record.
    if (!found)
        return record;
    const xbase::Table &row = *found;
    record.id = rows::text(row, col::ID);
    record.name = rows::text(row, col::NAME);
    record.sex = rows::text(row, col::SEX);
    record.mother = rows::text(row, col::MID);
    record.father = rows::text(row, col::PID);
    record.birthText = rows::dateText(row, col::GEB, StoreCore::datePicture());
    const QString breeder = rows::stored(row, col::CLAN);
    // The origin is the bez text of the breeder's address record, not the clan text.
    record.origin = m_addresses.getHerkunft(breeder).bez;
    record.colorNames = getFremdtierColor(key).namesText;
    return record;
}

// An absent key lists nothing: its null name would match every unnamed animal.
QStringList StoreForeign::getFremdtierIdsSameName(const QString &key)
{
    QStringList ids;
    const FREMDTIER_ animal = getFremdtier(key);
    if (animal.id == QLatin1String("nf"))
        return ids;
    // Only the looked-up name is simplified. Stored names are compared as rows::text returns them,
    // and the IDs are returned in their stored form.
    const QString name = animal.name.simplified();
    m_core.forEachRow(Id::Genealani, [&](xbase::Table &row) {
        if (rows::text(row, col::NAME) == name)
            ids.append(rows::stored(row, col::ID));
    });
    return ids;
}

QString StoreForeign::findFremdtierByNameGeb(const FREMDTIER_ &animal)
{
    // Without a birth text or a sex, nothing is searched and a null string comes back.
    if (animal.birthText.isNull() || animal.sex.isNull())
        return QString();
    const QString picture = StoreCore::datePicture();
    const QString birth = animal.birthText.simplified();
    QString found;
    // Visits only the rows found under the name tag for this name. Once one row matches, the
    // remaining rows are skipped.
    m_core.forEachKeyRow(Id::Genealani, tag::NAME, col::NAME, animal.name, [&](xbase::Table &row) {
        if (!found.isNull())
            return;
        // The stored date is formatted by the same picture, and both sides are simplified, so
        // spacing differences don't prevent a match.
        const QString stored = DatePicture::format(row.raw(rows::column(row, col::GEB)), picture);
        if (stored.simplified() == birth && SexWords::same(rows::text(row, col::SEX), animal.sex))
            found = rows::stored(row, col::ID);
    });
    return found;
}

QStringList StoreForeign::getFremdtierIdsByHerkunft(const QString &herkunft)
{
    QStringList ids;
    m_core.forEachRow(Id::Genealani, [&](xbase::Table &row) {
        // The origin is fitted to each column's width before it is compared with the stored text.
        // A row counts when either its clan or its code matches.
        const bool bred = rows::stored(row, col::CLAN) == rows::fitKey(herkunft, rows::fieldWidth(row, col::CLAN));
        const bool owned = rows::stored(row, col::CODE) == rows::fitKey(herkunft, rows::fieldWidth(row, col::CODE));
        if (bred || owned)
            ids.append(rows::stored(row, col::ID));
    });
    return ids;
}

QStringList StoreForeign::findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    // A fresh index with origins is built on every call, so each check walks the origin table and
    // the animal table in full.
    ImportMatchIndex index;
    fillMatchIndex(index, ImportMatchIndex::Kind::Foreign, true);
    // The index matches on columns 1 and 13 of the import row and on the breeder's clan.
    return index.duplicates(ImportMatchIndex::Kind::Foreign, row.texts[1], row.texts[13], breeder.clan);
}

QStringList StoreForeign::findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    ImportMatchIndex index;
    fillMatchIndex(index, ImportMatchIndex::Kind::Stock, true);
    return index.duplicates(ImportMatchIndex::Kind::Stock, row.texts[1], row.texts[13], breeder.clan);
}

ImportMatchIndex StoreForeign::getImportMatchIndex()
{
    ImportMatchIndex index;
    fillMatchIndex(index, ImportMatchIndex::Kind::Foreign, true);
    // Origins are loaded once, with the first kind. The second call skips them so that they are
    // not added twice.
    fillMatchIndex(index, ImportMatchIndex::Kind::Stock, false);
    return index;
}

// The origins first, then the animals of the kind in the order of their name tag.
void StoreForeign::fillMatchIndex(ImportMatchIndex &index, ImportMatchIndex::Kind kind, bool withOrigins)
{
    if (withOrigins) {
        m_core.forEachRow(Id::Origin, [&](xbase::Table &r) {
            index.addOrigin(rows::stored(r, col::ID), rows::stored(r, col::CLAN), rows::fieldWidth(r, col::CLAN));
        });
    }
    const bool foreign = kind == ImportMatchIndex::Kind::Foreign;
    // The kind chooses both the table and, below, the origin column: CLAN for Genealani, HERKUNFT
    // for Basis.
    xbase::Table *animals = m_core.table(foreign ? Id::Genealani : Id::Basis);
    if (!animals)
        return;
    // Declared before the tag is switched, so the guard lives through the whole walk.
    const rows::PositionGuard keep(*animals);
    // The name tag sets the order in which the animals reach the index.
    animals->selectTag(animals->tagIndex(tag::NAME));
    const QString &origin = foreign ? col::CLAN : col::HERKUNFT;
    m_core.forEachRow(foreign ? Id::Genealani : Id::Basis, [&](xbase::Table &r) {
        index.addAnimal(kind, rows::text(r, col::NAME), rows::text(r, col::SEX), rows::text(r, col::ID),
                        rows::stored(r, origin));
    });
}
