/*
 * Reads and writes the stock animals' colour rows in colbas through a row helper keyed by ID. Each
 * read adds the animal's hairless-loci code from the extra records and fills the display texts
 * through ColourTexts. The class also keeps one current colour copy, m_current: add, mod and
 * loadCurrent refresh it through setCurrent, and clearCurrent blanks it. listTexts walks the whole
 * table once to build the name and code texts for every ID.
 */
#include "StammColorRecords.h"

#include "ColourTexts.h"
#include "StammExtraRecords.h"
#include "StoreColumns.h"
#include "TableRows.h"
#include "COLOR_.h"
#include "StoreCore.h"

#include <optional>

namespace {
// IDs are fitted to this width before the skin lookup and before they serve as list keys.
constexpr int ColorIdWidth = 7;
} // namespace

StammColorRecords::StammColorRecords(StoreCore &core, StammExtraRecords &extras)
    : m_core(core), m_extras(extras), m_rows(core, store::TableId::Colbas, ColourRows::Lookup::SelectIdTag)
{
}

void StammColorRecords::add(const QString &id, const COLOR_ &colour, bool makeCurrent)
{
    const bool appended = m_rows.append(id, colour);
    // The current copy changes only when a row was really appended; a failed append leaves it as
    // it was.
    if (appended && makeCurrent)
        setCurrent(id, colour, m_extras.skin(id));
}

COLOR_ StammColorRecords::get(const QString &id, bool reduced)
{
    const xbase::Table *row = m_rows.find(id);
    if (!row)
        return COLOR_();
    COLOR_ colour = ColourRows::columns(*row);
    colour.skin = m_extras.skin(rows::fitKey(id, ColorIdWidth));
    ColourTexts::fill(colour, reduced || ColourTexts::reducedBySetting());
    return colour;
}

QHash<QString, StammColorRecords::ListTexts> StammColorRecords::listTexts()
{
    QHash<QString, ListTexts> texts;
    xbase::Table *t = m_core.table(store::TableId::Colbas);
    if (!t)
        return texts;
    // The guard restores the table's position after the full walk, so the caller's current row is
    // not lost.
    const rows::PositionGuard keep(*t);
    std::optional<QHash<QString, QString>> skins;   // read when the first colour row is found
    QHash<QString, ListTexts> described;            // by colour and hairless loci
    m_core.forEachRow(store::TableId::Colbas, [&](xbase::Table &row) {
        const QString id = rows::fitKey(rows::stored(row, col::ID), ColorIdWidth);
        if (texts.contains(id))
            return; // a lookup finds the first row of an ID
        // The skin map is read lazily, so an empty table costs no read of the extra records.
        if (!skins)
            skins = m_extras.storedSkins();
        const COLOR_ colour = ColourRows::columns(row);
        const QString skin = skins->value(id, StammExtraRecords::haired());
        // The 0x1F unit separator joins the six parts, so different splits such as rasse "ab" with
        // farbe "c" and rasse "a" with farbe "bc" never give the same cache key.
        const QChar gap(0x1F);
        const QString shape = colour.rasse + gap + colour.farbe + gap + colour.zeichnung + gap + colour.rcode + gap
            + colour.fcode + gap + skin;
        // Animals with the same colour and skin share one computed text pair, so ColourTexts runs
        // once for each distinct shape rather than once for each row.
        auto found = described.constFind(shape);
        if (found == described.constEnd())
            found = described.insert(shape, {ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung),
                                             ColourTexts::codesReduced(colour.rcode, colour.fcode, skin)});
        texts.insert(id, *found);
    });
    return texts;
}

COLOR_ StammColorRecords::getPlain(const QString &id)
{
    const xbase::Table *row = m_rows.find(id);
    if (!row)
        return COLOR_();
    COLOR_ colour = ColourRows::columns(*row);
    colour.skin = m_extras.skin(rows::fitKey(id, ColorIdWidth));
    ColourTexts::fill(colour, false);
    // getPlain differs from get only by unreduced texts and an emptied display text.
    colour.display = QString();
    return colour;
}

QString StammColorRecords::names(const QString &id)
{
    const xbase::Table *row = m_rows.find(id);
    if (!row)
        return QStringLiteral("");
    const COLOR_ colour = ColourRows::columns(*row);
    return ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung);
}

QString StammColorRecords::field(const QString &id, bool codes)
{
    const xbase::Table *row = m_rows.find(id);
    if (!row)
        return QStringLiteral("");
    const COLOR_ colour = ColourRows::columns(*row);
    if (!codes)
        return ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung);
    return ColourTexts::codesAsSet(colour.rcode, colour.fcode, m_extras.skin(id)).simplified();
}

void StammColorRecords::mod(const QString &id, const COLOR_ &colour)
{
    // The current copy is refreshed under its own key, not under id, and takes its skin from the
    // colour passed in.
    if (m_rows.overwrite(id, colour))
        setCurrent(m_current.id, colour, colour.skin);
}

void StammColorRecords::modPlain(const QString &id, const COLOR_ &colour) { m_rows.overwrite(id, colour); }

bool StammColorRecords::del(const QString &id) { return m_rows.drop(id, false); }

void StammColorRecords::loadCurrent(const QString &id)
{
    const QString key = rows::fitKey(id, ColorIdWidth);
    const xbase::Table *row = m_rows.find(key);
    if (!row) {
        // No colour row: the copy must not go on describing the animal before.
        const QString empty = QStringLiteral("");
        // Every text member becomes an empty, not null, string, while the fitted key is kept.
        m_current = COLOR_{key, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty};
        return;
    }
    // The row's own ID gives way to the key.
    setCurrent(key, ColourRows::columns(*row), m_extras.skin(key));
}

void StammColorRecords::setCurrent(const QString &id, const COLOR_ &colour, const QString &skin)
{
    // The copies come first because mod passes m_current.id itself; assigning colour to m_current
    // would otherwise change the referenced key before it is stored back.
    const QString key = id; // may be the copy's own key
    const QString hairless = skin;
    m_current = colour;
    m_current.id = key;
    m_current.skin = hairless;
    ColourTexts::fill(m_current, ColourTexts::reducedBySetting());
}

void StammColorRecords::clearCurrent()
{
    const QString empty = QStringLiteral("");
    // Only the ID, the names and the display text are blanked; codes and skin keep their last
    // values.
    for (QString *slot : {&m_current.id, &m_current.farbe, &m_current.rasse, &m_current.zeichnung, &m_current.display})
        *slot = empty;
}
