/*
 * Reads and writes two kinds of row keyed by an ID: the text row of a litter in the Littername
 * table and the colour row of a young in the Litcolbas table. Each add appends a new row. Each mod
 * looks the ID up under ID TAG, overwrites that row in place, and falls back to the add when no
 * row has the ID. The getters return a default-constructed record when the table or the key is
 * missing. Stored picture paths are resolved against the picture folder. Colour reads turn names
 * and codes into display texts, and the codes text takes its alternative form when the Genreducer
 * setting is non-zero.
 */
#include "ObjectDataStore.h"

#include "COLORDATA_.h"
#include "TableRows.h"
#include "WURFTEXT_.h"
#include "AppPaths.h"
#include "ProgramSettings.h"

#include <QFileInfo>

#include <algorithm>

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
const QString MemoField = QStringLiteral("MEM");
const QString PictureField = QStringLiteral("T1");

// Pictures stored on another machine are looked for by their file name in our
// picture folder; "\" counts as a separator too.
QString resolvePicture(const QString &stored)
{
    // An empty stored text stays empty and is not looked for in the picture folder.
    if (stored.isEmpty())
        return stored;
    if (const QFileInfo direct(stored); direct.exists())
        return direct.absoluteFilePath();
    // lastIndexOf gives -1 when there is no separator, so cut + 1 is 0 and the whole text is the
    // file name; "C:\pics\a.jpg" gives "a.jpg".
    const qsizetype cut = std::max(stored.lastIndexOf(QLatin1Char('\\')), stored.lastIndexOf(QLatin1Char('/')));
    const QString path = AppPaths::instance().picturePath(stored.mid(cut + 1));
    // An empty result from picturePath is returned as it is rather than made absolute.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
} // namespace

void ObjectDataStore::addWurfText(const WURFTEXT_ &text)
{
    // Null fields are left out, so those columns keep whatever appendRow gives a new row.
    appendRow(Id::Littername, [&](rows::FieldWriter &w) {
        w.text(IdField, text.id);
        if (!text.bez.isNull())
            w.text(QStringLiteral("BEZ"), text.bez);
        if (!text.remark.isNull())
            w.memo(MemoField, text.remark);
        if (!text.picture.isNull())
            w.text(PictureField, text.picture);
        if (!text.t2.isNull())
            w.text(QStringLiteral("T2"), text.t2);
    });
}

void ObjectDataStore::modWurfText(const WURFTEXT_ &text)
{
    xbase::Table *texts = table(Id::Littername);
    if (!texts)
        return;
    // With no row for the ID this becomes an add, so mod works as add-or-update.
    if (!rows::gotoKey(*texts, IdTag, IdField, text.id)) {
        addWurfText(text);
    } else {
        writeRow(Id::Littername, [&](rows::FieldWriter &w) {
            // BEZ is written even when null, unlike the other fields, which keep their stored
            // values when null.
            w.text(QStringLiteral("BEZ"), text.bez);
            if (!text.remark.isNull())
                w.memo(MemoField, text.remark);
            if (!text.picture.isNull())
                w.text(PictureField, text.picture);
            if (!text.t2.isNull())
                w.text(QStringLiteral("T2"), text.t2);
        });
    }
    // The flush runs after both branches; its error text and detail are reported together.
    if (const auto flushed = texts->flush(); !flushed)
        reportWriteFailure(Id::Littername, flushed.error().text + QLatin1Char(' ') + flushed.error().detail);
}

void ObjectDataStore::setWurfBemerkung(const QString &id, const QString &remark, const QString &picture)
{
    xbase::Table *texts = table(Id::Littername);
    if (!texts)
        return;
    if (rows::gotoKey(*texts, IdTag, IdField, id)) {
        // On an existing row both fields are written even when null and replace the stored values;
        // only a new row skips null ones.
        writeRow(Id::Littername, [&](rows::FieldWriter &w) { w.memo(MemoField, remark).text(PictureField, picture); });
        return;
    }
    appendRow(Id::Littername, [&](rows::FieldWriter &w) {
        w.text(IdField, id);
        if (!remark.isNull())
            w.memo(MemoField, remark);
        if (!picture.isNull())
            w.text(PictureField, picture);
    });
}

WURFTEXT_ ObjectDataStore::getWurfText(const QString &id)
{
    WURFTEXT_ text;
    xbase::Table *texts = table(Id::Littername);
    if (!texts || !rows::gotoKey(*texts, IdTag, IdField, id))
        return text;
    text.id = rows::text(*texts, IdField);
    text.bez = rows::text(*texts, QStringLiteral("BEZ"));
    // simplified() folds line breaks and runs of blanks in the memo into single spaces; a null
    // remark then becomes an empty, non-null string.
    text.remark = rows::memo(*texts, MemoField).simplified();
    if (text.remark.isNull())
        text.remark = QStringLiteral("");
    text.picture = resolvePicture(rows::text(*texts, PictureField));
    text.t2 = rows::text(*texts, QStringLiteral("T2"));
    return text;
}

void ObjectDataStore::addJungtierColor(const QString &id, const COLOR_ &colour)
{
    appendRow(Id::Litcolbas, [&](rows::FieldWriter &w) {
        // A null colour name is stored as the translated "unbekannt".
        w.text(IdField, id).text(QStringLiteral("FARBE"), colour.farbe.isNull() ? tr("unbekannt") : colour.farbe);
        // The breed codes and the marking are written only with a breed, while ZCODE is written on
        // its own condition.
        if (!colour.rasse.isNull()) {
            w.text(QStringLiteral("RASSE"), colour.rasse)
                .text(QStringLiteral("FCODE"), colour.fcode)
                .text(QStringLiteral("RCODE"), colour.rcode);
            if (!colour.zeichnung.isEmpty())
                w.text(QStringLiteral("ZEICHNUNG"), colour.zeichnung);
        }
        if (!colour.zcode.isEmpty())
            w.text(QStringLiteral("ZCODE"), colour.zcode);
    });
}

void ObjectDataStore::modJungtierColor(const QString &id, const COLOR_ &colour)
{
    xbase::Table *colours = table(Id::Litcolbas);
    if (!colours)
        return;
    if (!rows::gotoKey(*colours, IdTag, IdField, id))
        return addJungtierColor(id, colour);
    writeRow(Id::Litcolbas, [&](rows::FieldWriter &w) { writeColourColumns(w, colour); });
}

COLORDATA_ ObjectDataStore::getJungtierColor(const QString &id)
{
    // A Genreducer value other than 0 selects the alternative codes text.
    return readJungtierColor(id, ProgramSettings::instance().readInt(SettingId::Genreducer) != 0);
}

COLORDATA_ ObjectDataStore::getJungtierColorPlain(const QString &id)
{
    return readJungtierColor(id, false);
}

COLORDATA_ ObjectDataStore::readJungtierColor(const QString &id, bool reduced)
{
    COLORDATA_ colour;
    xbase::Table *colours = table(Id::Litcolbas);
    if (!colours || !rows::gotoKey(*colours, IdTag, IdField, id))
        return colour;
    colour = readColourColumns(*colours).toColorData();
    colour.namesText = getColorNamesText(colour.rasse, colour.farbe, colour.zeichnung);
    // The skin comes from the stamm extras of the same ID and must be set before the codes text,
    // which uses it.
    colour.skin = getStammExtra(id).skin;
    colour.codesText = reduced ? getColorCodesTextAlt(colour.rcode, colour.fcode, colour.skin)
                               : getColorCodesText(colour.rcode, colour.fcode, colour.skin);
    return colour;
}
