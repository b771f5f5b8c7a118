/*
 * Lists the animals of one cage for the cage overview. Stock animals are found by BECKEN, a
 * mother's young through her litters, and young kept in a cage of their own through ART, which
 * holds "B" and the cage ID. Each walk collects rows first; colour names are added afterwards,
 * from StammColorRecords for stock animals and from JungtierRecords for young. stillThere decides
 * whether a young animal is still kept, and clearJungtierBecken takes young out of their own cage.
 */
#include "BeckenTierRecords.h"

#include "BECKENTIER_.h"
#include "FixedDatePicture.h"
#include "JungtierRecords.h"
#include "StammColorRecords.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "WurfRecords.h"

using Id = store::TableId;

namespace {
// The cage ID is trimmed, so cage " 12 " gives "B12".
QString ownCageKey(const QString &cage) { return QStringLiteral("B") + cage.trimmed(); }
} // namespace

BeckenTierRecords::BeckenTierRecords(StoreCore &core, StammColorRecords &colours, JungtierRecords &young,
                                     WurfRecords &litters)
    : m_core(core), m_colours(colours), m_young(young), m_litters(litters)
{
}

QList<BECKENTIER_> BeckenTierRecords::stammtiere(const QString &cage, bool withGone)
{
    QList<BECKENTIER_> animals;
    // A blank cage gives an empty list without walking the table.
    if (cage.trimmed().isEmpty())
        return animals;
    m_core.forEachKeyRow(Id::Basis, tag::BECKEN, col::BECKEN, cage, [&](xbase::Table &row) {
        const unsigned long status = rows::number(rows::stored(row, col::STATUS).trimmed());
        // Rows with STATUS 2 or 3 are left out unless withGone is set.
        if (!withGone && (status == 2 || status == 3))
            return;
        BECKENTIER_ animal;
        animal.id = rows::stored(row, col::ID);
        animal.name = rows::text(row, col::NAME);
        animal.sex = rows::text(row, col::SEX);
        animal.born = rows::dateText(row, col::BIRTH, FixedDatePicture);
        animals.append(animal);
    });
    // The colour rows are read once the walk over the stock table is over.
    for (BECKENTIER_ &animal : animals)
        animal.colour = m_colours.names(animal.id);
    return animals;
}

bool BeckenTierRecords::stillThere(const xbase::Table &row)
{
    // A field counts as blank when it holds nothing but spaces.
    const auto blank = [&row](const QString &field) { return rows::stored(row, field).trimmed().isEmpty(); };
    // A young animal is gone once SID or URSACHE holds text, or ABAM or TODAM holds a date.
    if (!blank(col::SID) || !blank(col::URSACHE) || !rows::dateText(row, col::ABAM, FixedDatePicture).isEmpty() ||
        !rows::dateText(row, col::TODAM, FixedDatePicture).isEmpty())
        return false;
    const QString buyer = rows::stored(row, col::ABNEHMER);
    // A buyer ID whose designation cannot be found counts as no buyer, so the animal still counts
    // as kept.
    return buyer.trimmed().isEmpty() || m_young.buyerDesignation(buyer).isEmpty();
}

BECKENTIER_ BeckenTierRecords::young(const xbase::Table &row)
{
    BECKENTIER_ animal;
    animal.id = rows::stored(row, col::TID);
    animal.name = rows::text(row, col::NAME);
    animal.sex = rows::text(row, col::SEX);
    animal.born = rows::dateText(row, col::GEB, FixedDatePicture);
    return animal;
}

QList<BECKENTIER_> BeckenTierRecords::mutterJungtiere(const QString &mother)
{
    QList<BECKENTIER_> animals;
    if (mother.trimmed().isEmpty())
        return animals;
    const QStringList litters = m_litters.ids(mother, false);
    for (const QString &litter : litters) {
        m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, litter, [&](xbase::Table &row) {
            // Young whose ART begins with "B" live in a cage of their own and are listed by
            // eigeneJungtiere instead.
            if (!rows::stored(row, col::ART).startsWith(QLatin1Char('B')) && stillThere(row))
                animals.append(young(row));
        });
    }
    for (BECKENTIER_ &animal : animals)
        animal.colour = m_young.color(animal.id, false).namesText;
    return animals;
}

QList<BECKENTIER_> BeckenTierRecords::eigeneJungtiere(const QString &cage)
{
    QList<BECKENTIER_> animals;
    if (cage.trimmed().isEmpty())
        return animals;
    m_core.forEachKeyRow(Id::Litanim, tag::ART, col::ART, ownCageKey(cage), [&](xbase::Table &row) {
        if (stillThere(row))
            animals.append(young(row));
    });
    for (BECKENTIER_ &animal : animals)
        animal.colour = m_young.color(animal.id, false).namesText;
    return animals;
}

int BeckenTierRecords::clearJungtierBecken(const QString &cage)
{
    if (cage.trimmed().isEmpty())
        return 0;
    // The rows are found first: writing ART moves a row within the tag being walked.
    QList<int> found;
    m_core.forEachKeyRow(Id::Litanim, tag::ART, col::ART, ownCageKey(cage),
                         [&found](xbase::Table &row) { found.append(row.recno()); });
    xbase::Table *table = m_core.table(Id::Litanim);
    int cleared = 0;
    for (const int recno : found) {
        // A failed go or write is not counted: of 3 rows found, one failed write returns 2.
        if (table && table->go(recno) == xbase::Status::Ok &&
            m_core.writeRow(Id::Litanim, [](rows::FieldWriter &w) { w.text(col::ART, QString()); }))
            ++cleared;
    }
    return cleared;
}
