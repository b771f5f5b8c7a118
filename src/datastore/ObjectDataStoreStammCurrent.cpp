/*
 * Holds the current Stamm animal and its colour in m_currentStamm and m_currentColor and keeps
 * them in step with the tables. Loading copies the Basis row and then the colour row, so both
 * copies describe the same ID. Setters write a Basis column through writeRow after findStamm has
 * positioned the row, then mirror the value in the copy. Clearing empties the copies, and deleting
 * removes the animal the copy names.
 */
#include "ObjectDataStore.h"

#include "StammRows.h"
#include "TableRows.h"
#include "ProgramSettings.h"

#include <QCoreApplication>

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
constexpr int IdWidth = 7;
} // namespace

bool ObjectDataStore::loadCurrentStammtier(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    if (!row)
        return false;
    copyRowToCurrent(*row, true);
    loadCurrentStammColor(id);
    return true;
}

// The copy after loading (loading) or after an append. Eye colour and birth
// date are taken too, so the copy never shows those of the animal before.
void ObjectDataStore::copyRowToCurrent(const xbase::Table &row, bool loading)
{
    STAMMTIER_ &current = m_currentStamm;
    auto column = [&row](const char *field) { return rows::text(row, QString::fromLatin1(field)); };
    const QString birth = QStringLiteral("BIRTH");
    current.id = column("ID");
    current.name = column("NAME");
    current.clan = column("CLAN");
    current.linie = column("LINIE");
    current.sex = column("SEX");
    current.zl = column("ZL");
    // Loading takes the date text as read, while an append takes it in its shown form.
    current.birthText = loading ? rows::dateText(row, birth, datePicture())
                                : stammrows::shownDate(row, birth, datePicture());
    current.herkunft = column("HERKUNFT");
    current.species = column("SPECIES");
    current.picture = column("PIX");
    current.status = column("STATUS");
    current.becken = column("BECKEN");
    current.wid = column("WID");
    current.eyes = column("EYES");
    current.birth = rows::date(row, birth);
    current.subStatus = column("COLOR").toInt();
    current.code = column("CODE");
    // On load the raw PIX text is replaced by the picture path; after an append, picture keeps the
    // PIX text.
    if (loading)
        current.picture = getStammPicturePath(rows::fitKey(current.id, IdWidth));
}

void ObjectDataStore::loadCurrentStammColor(const QString &id)
{
    const QString key = rows::fitKey(id, IdWidth);
    // The key is padded so the copy's ID has the full width.
    const xbase::Table *colours = selectAndFind(Id::Colbas, IdTag, IdField, key);
    if (!colours) {
        // No colour row: the copy must not go on describing the animal before.
        const QString empty = QStringLiteral("");
        m_currentColor = COLOR_{key, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty};
        return;
    }
    // The row's own ID gives way to the key.
    setCurrentColour(key, readColourColumns(*colours), getStammExtra(key).skin);
}

// Slots 1 to 6 from the record, the hairless loci as given, the texts built anew.
void ObjectDataStore::setCurrentColour(const QString &id, const COLOR_ &colour, const QString &skin)
{
    const QString key = id; // may be the copy's own key
    const QString hairless = skin;
    // id and skin were copied first because they may refer into m_currentColor, which this
    // assignment overwrites.
    m_currentColor = colour;
    m_currentColor.id = key;
    m_currentColor.skin = hairless;
    // The texts are rebuilt with reduced codes when Genreducer is non-zero.
    fillColourTexts(m_currentColor, ProgramSettings::instance().readInt(SettingId::Genreducer) != 0);
}

void ObjectDataStore::clearCurrentStammtier()
{
    const QString empty = QStringLiteral("");
    STAMMTIER_ &current = m_currentStamm;
    // Birth date, eyes and subStatus are not in this list and keep their values.
    for (QString *slot : {&current.id, &current.name, &current.clan, &current.linie, &current.sex, &current.birthText,
                          &current.herkunft, &current.species, &current.picture, &current.status, &current.becken,
                          &current.zl, &current.wid, &current.code})
        *slot = empty;
}

void ObjectDataStore::clearCurrentStammColor()
{
    const QString empty = QStringLiteral("");
    // Only these five are emptied; the code columns, skin and derived texts keep their values.
    for (QString *slot : {&m_currentColor.id, &m_currentColor.farbe, &m_currentColor.rasse, &m_currentColor.zeichnung,
                          &m_currentColor.display})
        *slot = empty;
}

void ObjectDataStore::setCurrentStammField(const QString &value, int code)
{
    // The copy's ID must still name a Basis row; finding it also positions the table for writeRow
    // below.
    if (!findStamm(m_currentStamm.id))
        return;
    QString column;
    QString stored = value;
    switch (code) {
    case 8:
        column = QStringLiteral("PIX");
        // Code 8 always stores noPicture(), whatever value is passed.
        stored = stammrows::noPicture();
        m_currentStamm.picture = stored;
        break;
    case 9:
        column = QStringLiteral("STATUS");
        m_currentStamm.status = value;
        break;
    case 13:
        column = QStringLiteral("EYES");
        m_currentStamm.eyes = value;
        break;
    case 14:
        column = QStringLiteral("BECKEN");
        m_currentStamm.becken = value;
        break;
    case 15:
        column = QStringLiteral("ZL");
        m_currentStamm.zl = value;
        break;
    case 21:
        column = QStringLiteral("COLOR");
        // COLOR holds the sub-status; the value is stored as text and mirrored as a number.
        m_currentStamm.subStatus = value.toInt();
        break;
    default:
        // Unknown codes warn and write nothing.
        warn(tr("Fehler"), tr("Fehler beim Überschreiben eines Stammeintrags:<p>Fehlercode %1").arg(code));
        return;
    }
    writeRow(Id::Basis, [&](rows::FieldWriter &w) { w.text(column, stored); });
}

bool ObjectDataStore::delCurrentStammtier()
{
    const QString id = m_currentStamm.id; // the deletion clears the copy
    return delStammtier(id);
}

void ObjectDataStore::setCurrentStammPix(int photoRow, int slot)
{
    // Builds "row,slot", the form getStammPixList reads back; for example, 4 and 1 give "4,1".
    const QString text = QCoreApplication::translate("QObject", "%1,%2")
                             .arg(QString::number(photoRow), QString::number(slot));
    setStammField(m_currentStamm.id, text, 8);
}

void ObjectDataStore::setCurrentStammPixText(const QString &text)
{
    // The text goes to PIX as passed.
    setStammField(m_currentStamm.id, text, 8);
}

bool ObjectDataStore::hasCurrentStammZuchtpaar(bool male)
{
    const QString partner = male ? QStringLiteral("MID") : QStringLiteral("WID");
    // For a male the pair table is searched by MID, otherwise by WID; the result is true when any
    // pair row names the current animal.
    return selectAndFind(Id::Stazu, partner + QStringLiteral(" TAG"), partner, m_currentStamm.id) != nullptr;
}

bool ObjectDataStore::hasCurrentStammWurf(bool male)
{
    const QString parent = male ? QStringLiteral("PID") : QStringLiteral("MID");
    // Litters are searched by PID for a male and by MID otherwise.
    return selectAndFind(Id::Litter, parent + QStringLiteral(" TAG"), parent, m_currentStamm.id) != nullptr;
}
