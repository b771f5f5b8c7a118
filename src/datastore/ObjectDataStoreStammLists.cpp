/*
 * Builds name and ID lists of animals from the Basis table, and of handed-over animals from the
 * Staab table. It either walks rows in the table's current order or seeks keys in a named tag.
 * reloadNameLists refills four member lists held by the store; the other methods return fresh
 * lists. Name lists are sorted case-sensitively, while ID lists keep the order in which the tag
 * yields them. Methods that seek select a tag and leave it selected.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdField = QStringLiteral("ID");
const QString NameField = QStringLiteral("NAME");
const QString StatusField = QStringLiteral("STATUS");

int signedStatus(const xbase::Table &row)
{
    // STATUS is read as text and converted to int, so a text that is not a number counts as 0 and
    // a negative value stays negative, unlike with rows::number.
    return rows::text(row, StatusField).toInt();
}

void sortNames(QStringList &names)
{
    // A case-sensitive sort orders by character code, so uppercase names come before lowercase
    // ones.
    names.sort(Qt::CaseSensitive);
}
} // namespace

void ObjectDataStore::reloadWeibchenLists()
{
    reloadNameLists(true);
}

void ObjectDataStore::reloadMaennchenLists()
{
    reloadNameLists(false);
}

// Pensioners (1), animals unfit for breeding (2) and castrates (4) do not breed.
void ObjectDataStore::reloadNameLists(bool females)
{
    // The references pick the member lists for one sex. Both are cleared first, so a missing Basis
    // leaves them empty rather than stale.
    QStringList &breeding = females ? m_zuchtWeibchen : m_zuchtMaennchen;
    QStringList &all = females ? m_weibchen : m_maennchen;
    breeding.clear();
    all.clear();
    xbase::Table *basis = table(Id::Basis);
    if (!basis)
        return;
    const QString female = tr("w");
    for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1)) {
        const QString sex = rows::stored(*basis, QStringLiteral("SEX"));
        // Sex is judged by its first character against the translated w. An empty sex is never
        // female, so such rows land in the male lists.
        const bool isFemale = !sex.isEmpty() && !female.isEmpty() && sex.at(0) == female.at(0);
        if (isFemale != females)
            continue;
        const QString name = rows::text(*basis, NameField);
        const unsigned long status = rows::number(rows::stored(*basis, StatusField));
        const int subStatus = rows::text(*basis, QStringLiteral("COLOR")).toInt();
        // Example: status 0 with COLOR 3 breeds, status 0 with COLOR 2 does not, status 1 always
        // breeds, and any other status never does. Every row of the sex still goes into the full
        // list.
        if (status == 1 || (status == 0 && subStatus != 1 && subStatus != 2 && subStatus != 4))
            breeding.append(name);
        all.append(name);
    }
    sortNames(breeding);
    sortNames(all);
}

QStringList ObjectDataStore::getStammNamesInStock()
{
    QStringList names;
    xbase::Table *basis = table(Id::Basis);
    if (!basis)
        return names;
    for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1)) {
        const unsigned long status = rows::number(rows::stored(*basis, StatusField));
        // Statuses 0, 1 and 5 count as in stock; 5 is also the status getAngebotStammIds seeks.
        if (status < 2 || status == 5)
            names.append(rows::text(*basis, NameField));
    }
    sortNames(names);
    return names;
}

QStringList ObjectDataStore::getStammNamesStatusBelow3()
{
    QStringList names;
    xbase::Table *basis = table(Id::Basis);
    if (!basis)
        return names;
    for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1)) {
        // This uses the signed text value, so a blank status, read as 0, is included.
        if (signedStatus(*basis) < 3)
            names.append(rows::text(*basis, NameField));
    }
    sortNames(names);
    return names;
}

// The sex words are sought as key beginnings, so they are not blank-filled.
QStringList ObjectDataStore::namesBySex(const QStringList &sexWords, const std::function<bool(int)> &wanted, bool ids)
{
    QStringList found;
    xbase::Table *basis = table(Id::Basis);
    if (!basis)
        return found;
    // With the SEX tag selected, seek and seekNext visit only rows whose sex begins with each word
    // in turn. The results of all words are merged before sorting, so a row matching two words
    // would appear twice.
    basis->selectTag(basis->tagIndex(QStringLiteral("SEX TAG")));
    for (const QString &word : sexWords) {
        for (xbase::Status s = basis->seek(word); s == xbase::Status::Ok; s = basis->seekNext(word)) {
            if (wanted(signedStatus(*basis)))
                found.append(ids ? rows::stored(*basis, IdField) : rows::text(*basis, NameField));
        }
    }
    sortNames(found);
    return found;
}

QStringList ObjectDataStore::getFormerMaennchenNames()
{
    // Former males take both the male and the castrate word, with any status above 1.
    return namesBySex({tr("männlich"), tr("Kastrat")}, [](int status) { return status > 1; }, false);
}

QStringList ObjectDataStore::getFormerWeibchenNames()
{
    return namesBySex({tr("weiblich")}, [](int status) { return status > 1; }, false);
}

QStringList ObjectDataStore::getZuchtWeibchenIds()
{
    // This returns stored IDs, not names, of females whose status is exactly 1.
    return namesBySex({tr("weiblich")}, [](int status) { return status == 1; }, true);
}

// Stored IDs of the rows whose key in the tag equals the key filled to the field's width.
QStringList ObjectDataStore::idsByKey(const QString &tag, const QString &field, const QString &key)
{
    QStringList found;
    xbase::Table *basis = table(Id::Basis);
    if (!basis)
        return found;
    basis->selectTag(basis->tagIndex(tag));
    // The key is padded to the field width so the seek matches whole keys. The IDs come back in
    // tag order, unsorted.
    const QString filled = rows::fitKey(key, rows::fieldWidth(*basis, field));
    for (xbase::Status s = basis->seek(filled); s == xbase::Status::Ok; s = basis->seekNext(filled))
        found.append(rows::stored(*basis, IdField));
    return found;
}

QStringList ObjectDataStore::getAngebotStammIds()
{
    return idsByKey(QStringLiteral("STATUS TAG"), StatusField, QStringLiteral("5"));
}

QStringList ObjectDataStore::getStammIdsByHerkunft(const QString &herkunft)
{
    return idsByKey(QStringLiteral("HER TAG"), QStringLiteral("HERKUNFT"), herkunft);
}

// Only animals that are still away count: one taken back into the stock or
// offered for sale again is left out.
QStringList ObjectDataStore::getStammIdsByAbnehmer(const QString &abnehmer)
{
    QStringList found;
    xbase::Table *handovers = table(Id::Staab);
    if (!handovers)
        return found;
    // Handovers are sought by buyer in the IDAB tag, and each one's animal is then checked through
    // column 9 of its record.
    handovers->selectTag(handovers->tagIndex(QStringLiteral("IDAB TAG")));
    const QString key = rows::fitKey(abnehmer, rows::fieldWidth(*handovers, QStringLiteral("IDAB")));
    for (xbase::Status s = handovers->seek(key); s == xbase::Status::Ok; s = handovers->seekNext(key)) {
        const QString id = rows::stored(*handovers, IdField);
        const QString status = getStammField(id, 9);
        // An animal handed over more than once is listed once, because of the contains check.
        if ((status == QLatin1String("4") || status == QLatin1String("2")) && !found.contains(id))
            found.append(id);
    }
    return found;
}

// Names match exactly, case included; a name longer than the column matches none.
QString ObjectDataStore::getStammIdByName(const QString &name)
{
    xbase::Table *basis = table(Id::Basis);
    // The length check runs before the seek, so an overlong name is rejected before any lookup.
    if (!basis || name.size() > rows::fieldWidth(*basis, NameField)
        || !rows::gotoKey(*basis, QStringLiteral("NAME TAG"), NameField, name))
        return QString();
    return rows::text(*basis, IdField);
}

bool ObjectDataStore::hasStammName(const QString &name)
{
    const xbase::Table *basis = table(Id::Basis);
    return basis && name.size() <= rows::fieldWidth(*basis, NameField)
        && rows::hasKey(*basis, QStringLiteral("NAME TAG"), NameField, name);
}

int ObjectDataStore::countStammtiere()
{
    const xbase::Table *basis = table(Id::Basis);
    // This counts every record in Basis, whatever its status, and returns 0 when there is no
    // table.
    return basis ? basis->recordCount() : 0;
}
