/*
 * Reads and rewrites parent links held in two tables. Geneal1 rows carry an animal's ID with
 * mother and father columns under the MAM and PAP tags, and Genealani rows carry MID and PID
 * columns compared in seven-wide padded form. The sibling and child queries walk one parent's tag,
 * filter on the other parent column, and mostly keep only IDs for which parentrows::hasTierId
 * holds. The replace methods re-point matching parent cells in both tables through repointParents,
 * which walks in record order so that rewriting an indexed column does not disturb the walk.
 */
#include "StorePedigree.h"

#include "AnimalKey.h"
#include "ELTERN_.h"
#include "ParentRows.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
// Width of a stored parent key; search values are fitted to it so they compare equal to the padded
// column text without trimming every row.
constexpr int ParentKeyWidth = 7;
} // namespace

ELTERN_ StorePedigree::getEltern(const QString &key) { return parentrows::get(m_core, key); }

bool StorePedigree::addEltern(const ELTERN_ &parents)
{
    // Empty parents go through rows::parentOrUnknown, so a new Geneal1 row gets a value in both
    // parent columns.
    return m_core.appendRow(Id::Geneal1, [&](rows::FieldWriter &w) {
        w.text(col::ID, parents.id)
            .text(col::M, rows::parentOrUnknown(parents.mother))
            .text(col::V, rows::parentOrUnknown(parents.father));
    });
}

bool StorePedigree::modEltern(const ELTERN_ &parents)
{
    // False when Geneal1 is not open; an animal without a row gets one appended through addEltern
    // instead.
    if (!m_core.table(Id::Geneal1))
        return false;
    if (!m_core.hasKey(Id::Geneal1, tag::ID, col::ID, parents.id))
        return addEltern(parents);
    return m_core.writeKeyRow(Id::Geneal1, tag::ID, col::ID, parents.id, [&](rows::FieldWriter &w) {
        // Only parents that are set are written, so an ELTERN_ with an empty father keeps the
        // father already stored.
        w.textIfSet(col::M, parents.mother).textIfSet(col::V, parents.father);
    });
}

QStringList StorePedigree::getMutterKinderIds(const QString &mother, const QString &father, const QString &own)
{
    QStringList ids;
    const QString paddedFather = rows::fitKey(father, ParentKeyWidth);
    m_core.forEachKeyRow(Id::Geneal1, tag::MAM, col::M, mother, [&](xbase::Table &row) {
        // Besides the mother, which the MAM walk matches, a row needs the same padded father, an
        // ID other than own once simplified, a key that is not young, and an animal behind the ID.
        const QString id = rows::stored(row, col::ID);
        // Young animals are listed with their litters, not as siblings.
        if (rows::stored(row, col::V) == paddedFather && id.simplified() != own && !AnimalKey::isYoung(id) &&
            parentrows::hasTierId(m_core, id))
            ids.append(id);
    });
    return ids;
}

QStringList StorePedigree::getVaterKinderIds(const QString &parent, bool isMother, const QString &partner)
{
    QStringList ids;
    const QString paddedPartner = rows::fitKey(partner, ParentKeyWidth);
    // The column of the other parent: the father for a mother's children and the reverse. Rows
    // whose other parent differs from partner are kept, which gives the children parent had with
    // anyone else.
    const QString otherParent = isMother ? col::V : col::M;
    m_core.forEachKeyRow(Id::Geneal1, isMother ? tag::MAM : tag::PAP, isMother ? col::M : col::V, parent,
                         [&](xbase::Table &row) {
                             const QString id = rows::stored(row, col::ID);
                             if (rows::stored(row, otherParent) != paddedPartner && parentrows::hasTierId(m_core, id))
                                 ids.append(id);
                         });
    return ids;
}

QStringList StorePedigree::getKinderIds(const QString &parent, bool isMother)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Geneal1, isMother ? tag::MAM : tag::PAP, isMother ? col::M : col::V, parent,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::ID)); });
    return ids;
}

QStringList StorePedigree::getFremdtierMutterKinderIds(const QString &mother, const QString &father)
{
    QStringList ids;
    const QString paddedFather = rows::fitKey(father, ParentKeyWidth);
    m_core.forEachKeyRow(Id::Genealani, tag::MID, col::MID, mother, [&](xbase::Table &row) {
        const QString id = rows::stored(row, col::ID);
        // IDs from Genealani come back simplified, unlike those of the Geneal1 queries above.
        if (rows::stored(row, col::PID) == paddedFather && parentrows::hasTierId(m_core, id))
            ids.append(id.simplified());
    });
    return ids;
}

QStringList StorePedigree::getFremdtierVaterKinderIds(const QString &parent, bool isMother)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Genealani, isMother ? tag::MID : tag::PID, isMother ? col::MID : col::PID, parent,
                         [&](xbase::Table &row) {
                             const QString id = rows::stored(row, col::ID);
                             if (parentrows::hasTierId(m_core, id))
                                 ids.append(id.simplified());
                         });
    return ids;
}

// Takes the new ID first, unlike replaceElternIdTrimmed. Genealani cells must equal the old ID
// fitted to seven characters, while Geneal1 cells are compared after simplifying both sides.
void StorePedigree::replaceElternId(const QString &newId, const QString &oldId)
{
    const QString padded = rows::fitKey(oldId, ParentKeyWidth);
    repointParents(Id::Genealani, {col::MID, col::PID}, newId, [&](const QString &stored) { return stored == padded; });
    const QString simple = oldId.simplified();
    repointParents(Id::Geneal1, {col::M, col::V}, newId,
                   [&](const QString &stored) { return stored.simplified() == simple; });
}

void StorePedigree::replaceElternIdTrimmed(const QString &oldId, const QString &newId)
{
    const QString simple = oldId.simplified();
    // Both tables are matched on simplified text here, so a Genealani cell padded differently is
    // re-pointed too.
    auto matches = [&](const QString &stored) { return stored.simplified() == simple; };
    repointParents(Id::Genealani, {col::MID, col::PID}, newId, matches);
    repointParents(Id::Geneal1, {col::M, col::V}, newId, matches);
}

// Walks in record order: the parent columns are indexed, and a walk along a
// tag would meet a re-pointed row again or miss the row behind it.
void StorePedigree::repointParents(Id id, const QStringList &parentFields, const QString &newId,
                                   const std::function<bool(const QString &stored)> &matches)
{
    xbase::Table *links = m_core.table(id);
    if (!links)
        return;
    const rows::PositionGuard keep(*links);
    links->selectTag(-1);
    for (xbase::Status s = links->top(); s == xbase::Status::Ok; s = links->skip(1)) {
        // Collects every parent column of this record that matches, so a single writeRow sets all
        // of them to newId.
        QStringList changed;
        for (const QString &field : parentFields) {
            if (matches(rows::stored(*links, field)))
                changed.append(field);
        }
        if (!changed.isEmpty()) {
            m_core.writeRow(id, [&](rows::FieldWriter &w) {
                for (const QString &field : changed)
                    w.text(field, newId);
            });
        }
    }
}
