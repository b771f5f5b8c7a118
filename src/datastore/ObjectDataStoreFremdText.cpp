/*
 * Turns foreign animals into display text: a list line of name, breeder clan and optionally key,
 * sorted lists per sex, and an HTML card. Each reader positions Genealani on the key with gotoKey
 * and passes that row on. Breeder, colour and date details come from getHerkunft, getHerkunftClan,
 * getFremdtierColor and getFremdtierDaten.
 */
#include "ObjectDataStore.h"

#include "StammRows.h"
#include "TableRows.h"
#include "AppPaths.h"
#include "GenCodeNotation.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
const QString NameField = QStringLiteral("NAME");

// Each value is HTML-escaped before it goes into the card, so < and & in a name show as text
// instead of being read as markup.
QString escaped(const QString &value)
{
    return value.toHtmlEscaped();
}
} // namespace

QString ObjectDataStore::convertGenCodeNotation(const QString &code)
{
    // The leading :: reaches the free function that the member of the same name hides.
    return ::convertGenCodeNotation(code);
}

// The row must be the animal's genealani.dbf row.
QString ObjectDataStore::fremdtierListText(const xbase::Table &row, bool withKey)
{
    const QString name = rows::text(row, NameField);
    const QString clan = getHerkunftClan(rows::stored(row, QStringLiteral("CLAN")));
    // Name "Bella" with clan "Sunny" and key "u5" gives "Bella, *Sunny* - u5", or "Bella, *Sunny*"
    // without the key.
    if (!withKey)
        return name + tr(", *%1*").arg(clan);
    return name + tr(", *%1* - %2").arg(clan, rows::text(row, IdField));
}

QString ObjectDataStore::getFremdtierListText(const QString &key)
{
    xbase::Table *foreign = table(Id::Genealani);
    // A missing table or key gives a null string.
    if (!foreign || !rows::gotoKey(*foreign, IdTag, IdField, key))
        return QString();
    return fremdtierListText(*foreign, true);
}

QString ObjectDataStore::getFremdtierListTextShort(const QString &key)
{
    xbase::Table *foreign = table(Id::Genealani);
    if (!foreign || !rows::gotoKey(*foreign, IdTag, IdField, key))
        return QString();
    return fremdtierListText(*foreign, false);
}

QStringList ObjectDataStore::fremdtierTexts(const QString &sexLetter)
{
    QStringList texts;
    forEachRow(Id::Genealani, [&](xbase::Table &row) {
        // Matches the start of the raw SEX value against a translated letter. The whole lines are
        // then sorted case-sensitively, so the order follows the name first.
        if (rows::stored(row, QStringLiteral("SEX")).startsWith(sexLetter))
            texts.append(fremdtierListText(row, true));
    });
    texts.sort();
    return texts;
}

QStringList ObjectDataStore::getFremdtierMaennchenTexts()
{
    return fremdtierTexts(tr("m"));
}

QStringList ObjectDataStore::getFremdtierWeibchenTexts()
{
    return fremdtierTexts(tr("w"));
}

QString ObjectDataStore::getFremdtierHtml(const QString &key, const QString &caption)
{
    xbase::Table *foreign = table(Id::Genealani);
    // Not found gives an empty, non-null string.
    if (!foreign || !rows::gotoKey(*foreign, IdTag, IdField, key))
        return QStringLiteral("");
    const QString name = rows::text(*foreign, NameField);
    const QString birth = rows::dateText(*foreign, QStringLiteral("GEB"), datePicture());
    const HERKUNFT_ breeder = getHerkunft(rows::stored(*foreign, QStringLiteral("CLAN")));
    const COLOR_ colour = getFremdtierColor(key);
    const FREMDTIERDATEN_ dates = getFremdtierDaten(key);

    QString genes = convertGenCodeNotation(colour.codesText);
    // The gene text is the converted code, with " - " and the skin appended when there is one.
    if (!colour.skin.isEmpty())
        genes += QStringLiteral(" - ") + colour.skin;
    const QString icon = AppPaths::instance().iconsDir() + QStringLiteral("zfremd_pic.xpm");

    // With a picture file the card uses six columns and an 80 by 80 image spanning five rows;
    // without one it has three columns and no image.
    if (!dates.file.isEmpty()) {
        const QString picture = AppPaths::instance().picturePath(stammrows::pictureName(dates.file));
        // The nine values are filled by one multi-argument arg call, which replaces %1 to %9 in a
        // single pass, so a "%2" inside a name stays as it is.
        return tr("<qt><table><tr><td colspan=3 bgcolor=#D7D7ff><b>%1</b></td><td align=\"right\"><img src=\"%2\" "
                  "/></td></tr><tr><td colspan=6><b>_____________________</b></td></tr><tr><td "
                  "width=20><b>Name:</b></td><td colspan=2>%3</td><td rowspan=5><img src=\"%4\" width=80 "
                  "height=80/></td></tr><tr><td width=20><b>Zuchtname:</b></td><td colspan=2>%5</td></tr><tr><td "
                  "width=20><b>geboren:</b></td><td colspan=2>%6</td></tr><tr><td width=20><b>Farbschlag:</b></td><td "
                  "colspan=2>%7</td></tr><tr><td width=20><b>Gencode:</b></td><td colspan=2>%8</td></tr><tr><td "
                  "width=20><b>Züchter:</b></td><td colspan=2>%9</td></tr></table>")
            .arg(escaped(caption), escaped(icon), escaped(name), escaped(picture), escaped(breeder.clan),
                 escaped(birth), escaped(colour.namesText), escaped(genes), escaped(breeder.displayName));
    }
    return tr("<qt><table><tr><td colspan=2 bgcolor=#D7D7ff><b>%1</b></td><td align=\"right\"><img src=\"%2\" "
              "/></td></tr><tr><td colspan=3><b>_____________________</b></td></tr><tr><td "
              "width=20><b>Name:</b></td><td colspan=2>%3</td></tr><tr><td width=20><b>Zuchtname:</b></td><td "
              "colspan=2>%4</td></tr><tr><td width=20><b>geboren:</b></td><td colspan=2>%5</td></tr><tr><td "
              "width=20><b>Farbschlag:</b></td><td colspan=2>%6</td></tr><tr><td width=20><b>Gencode:</b></td><td "
              "colspan=2>%7</td></tr><tr><td width=20><b>Züchter:</b></td><td colspan=2>%8</td></tr></table>")
        .arg(escaped(caption), escaped(icon), escaped(name), escaped(breeder.clan), escaped(birth),
             escaped(colour.namesText), escaped(genes), escaped(breeder.displayName));
}
