/*
 * Keeps parent links. Geneal1 rows carry an ID with mother M and father V, found through the ID
 * TAG index, and Genealani rows carry MID and PID for foreign animals. modEltern updates a found
 * row or falls back to addEltern, while setFremdtierEltern never creates a row.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
const QString Unknown = QStringLiteral("n");
} // namespace

ELTERN_ ObjectDataStore::getEltern(const QString &key)
{
    ELTERN_ parents;
    xbase::Table *links = table(Id::Geneal1);
    // A missing table or key gives the translated "Nix" as id, with both parents left null.
    if (!links || !rows::gotoKey(*links, IdTag, IdField, key)) {
        parents.id = tr("Nix");
        return parents;
    }
    parents.id = rows::text(*links, IdField);
    parents.mother = rows::text(*links, QStringLiteral("M"));
    parents.father = rows::text(*links, QStringLiteral("V"));
    return parents;
}

bool ObjectDataStore::addEltern(const ELTERN_ &parents)
{
    return appendRow(Id::Geneal1, [&](rows::FieldWriter &w) {
        // A null parent is stored as "n".
        w.text(IdField, parents.id)
            .text(QStringLiteral("M"), parents.mother.isNull() ? Unknown : parents.mother)
            .text(QStringLiteral("V"), parents.father.isNull() ? Unknown : parents.father);
    });
}

bool ObjectDataStore::modEltern(const ELTERN_ &parents)
{
    xbase::Table *links = table(Id::Geneal1);
    if (!links)
        return false;
    if (!rows::gotoKey(*links, IdTag, IdField, parents.id))
        return addEltern(parents);
    return writeRow(Id::Geneal1, [&](rows::FieldWriter &w) {
        // Only non-null parents are handed to the writer, so a null mother or father leaves the
        // stored one in place.
        if (!parents.mother.isNull())
            w.text(QStringLiteral("M"), parents.mother);
        if (!parents.father.isNull())
            w.text(QStringLiteral("V"), parents.father);
    });
}

bool ObjectDataStore::setFremdtierEltern(const QString &key, const FREMDTIER_ &animal)
{
    xbase::Table *foreign = table(Id::Genealani);
    if (!foreign)
        return false;
    if (!rows::gotoKey(*foreign, IdTag, IdField, key)) {
        // A missing key is reported to the user and the call returns false.
        inform(QStringLiteral("Huch..."), tr("Datensatz nicht gefunden!"));
        return false;
    }
    return writeRow(Id::Genealani, [&](rows::FieldWriter &w) {
        if (!animal.mother.isNull())
            w.text(QStringLiteral("MID"), animal.mother);
        if (!animal.father.isNull())
            w.text(QStringLiteral("PID"), animal.father);
    });
}
