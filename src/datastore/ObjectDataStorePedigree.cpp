/*
 * Answers pedigree questions from two link tables and rewrites parent keys in them. Geneal1 rows
 * pair an animal ID with mother M and father V, and Genealani rows hold foreign-bred animals with
 * MID and PID. Each getter walks the rows that one parent's tag finds, filters on the other parent
 * and keeps only IDs that hasTierId accepts. The replace methods pass a match test to
 * repointParents, which rewrites matching parent columns in both tables.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
// Width of the stored keys; rows::fitKey brings a caller's key to this width so it compares equal
// to the padded stored value.
constexpr int KeyWidth = 7;
const QString IdField = QStringLiteral("ID");
const QString MotherField = QStringLiteral("M");
const QString FatherField = QStringLiteral("V");
const QString ForeignMotherField = QStringLiteral("MID");
const QString ForeignFatherField = QStringLiteral("PID");
} // namespace

QStringList ObjectDataStore::getMutterKinderIds(const QString &mother, const QString &father, const QString &own)
{
    QStringList ids;
    const QString paddedFather = rows::fitKey(father, KeyWidth);
    forEachKeyRow(Id::Geneal1, QStringLiteral("MAM TAG"), MotherField, mother, [&](xbase::Table &row) {
        // own is compared with the trimmed ID, so it may be passed unpadded; IDs that pass are
        // returned as stored, untrimmed.
        const QString id = rows::stored(row, IdField);
        // Young animals are listed with their litters, not as siblings.
        if (rows::stored(row, FatherField) == paddedFather && id.simplified() != own &&
            !id.contains(QLatin1Char('j')) && hasTierId(id))
            ids.append(id);
    });
    return ids;
}

QStringList ObjectDataStore::getVaterKinderIds(const QString &parent, bool isMother, const QString &partner)
{
    QStringList ids;
    const QString paddedPartner = rows::fitKey(partner, KeyWidth);
    // isMother picks the tag to walk, the column that holds the parent and the column taken as the
    // other parent; the result is the parent's children whose other parent is not partner.
    const QString otherParent = isMother ? FatherField : MotherField;
    forEachKeyRow(Id::Geneal1, isMother ? QStringLiteral("MAM TAG") : QStringLiteral("PAP TAG"),
                  isMother ? MotherField : FatherField, parent, [&](xbase::Table &row) {
                      const QString id = rows::stored(row, IdField);
                      if (rows::stored(row, otherParent) != paddedPartner && hasTierId(id))
                          ids.append(id);
                  });
    return ids;
}

QStringList ObjectDataStore::getFremdtierMutterKinderIds(const QString &mother, const QString &father)
{
    QStringList ids;
    const QString paddedFather = rows::fitKey(father, KeyWidth);
    forEachKeyRow(Id::Genealani, QStringLiteral("MID TAG"), ForeignMotherField, mother, [&](xbase::Table &row) {
        const QString id = rows::stored(row, IdField);
        // The Genealani getters trim the IDs they return, unlike the Geneal1 getters above.
        if (rows::stored(row, ForeignFatherField) == paddedFather && hasTierId(id))
            ids.append(id.simplified());
    });
    return ids;
}

QStringList ObjectDataStore::getFremdtierVaterKinderIds(const QString &parent, bool isMother)
{
    QStringList ids;
    forEachKeyRow(Id::Genealani, isMother ? QStringLiteral("MID TAG") : QStringLiteral("PID TAG"),
                  isMother ? ForeignMotherField : ForeignFatherField, parent, [&](xbase::Table &row) {
                      const QString id = rows::stored(row, IdField);
                      if (hasTierId(id))
                          ids.append(id.simplified());
                  });
    return ids;
}

void ObjectDataStore::replaceElternId(const QString &newId, const QString &oldId)
{
    // The new ID comes first here but second in replaceElternIdTrimmed. Genealani values must
    // equal the old ID padded to 7, while Geneal1 values match once both sides are trimmed.
    const QString padded = rows::fitKey(oldId, KeyWidth);
    repointParents(Id::Genealani, {ForeignMotherField, ForeignFatherField}, newId,
                   [&](const QString &stored) { return stored == padded; });
    const QString simple = oldId.simplified();
    repointParents(Id::Geneal1, {MotherField, FatherField}, newId,
                   [&](const QString &stored) { return stored.simplified() == simple; });
}

void ObjectDataStore::replaceElternIdTrimmed(const QString &oldId, const QString &newId)
{
    const QString simple = oldId.simplified();
    auto matches = [&](const QString &stored) { return stored.simplified() == simple; };
    repointParents(Id::Genealani, {ForeignMotherField, ForeignFatherField}, newId, matches);
    repointParents(Id::Geneal1, {MotherField, FatherField}, newId, matches);
}

// Walks in record order: the parent columns are indexed, and a walk along a
// tag would meet a re-pointed row again or miss the row behind it.
void ObjectDataStore::repointParents(TableId id, const QStringList &parentFields, const QString &newId,
                                     const std::function<bool(const QString &stored)> &matches)
{
    xbase::Table *links = table(id);
    if (!links)
        return;
    const int selected = links->selectedTag();
    // The caller's tag is saved and restored around this walk in record order.
    links->selectTag(-1);
    for (xbase::Status s = links->top(); s == xbase::Status::Ok; s = links->skip(1)) {
        // Both parent columns are tested before writing, so a row where mother and father both
        // match is written once, with both set to newId.
        QStringList changed;
        for (const QString &field : parentFields) {
            if (matches(rows::stored(*links, field)))
                changed.append(field);
        }
        if (!changed.isEmpty()) {
            writeRow(id, [&](rows::FieldWriter &w) {
                for (const QString &field : changed)
                    w.text(field, newId);
            });
        }
    }
    links->selectTag(selected);
}
