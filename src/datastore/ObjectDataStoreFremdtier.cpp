/*
 * Reads one Genealani row into a FREMDTIER_, resolving the breeder's clan and display name through
 * the origin lookups. A missing table or key gives only the id "nf", which the other readers test
 * for.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

FREMDTIER_ ObjectDataStore::getFremdtier(const QString &key)
{
    FREMDTIER_ animal;
    xbase::Table *foreign = table(Id::Genealani);
    if (!foreign || !rows::gotoKey(*foreign, QStringLiteral("ID TAG"), QStringLiteral("ID"), key)) {
        animal.id = QStringLiteral("nf");
        return animal;
    }
    const xbase::Table &row = *foreign;
    animal.id = rows::text(row, QStringLiteral("ID"));
    animal.name = rows::text(row, QStringLiteral("NAME"));
    animal.color = rows::text(row, QStringLiteral("COLOR"));
    animal.clan = rows::text(row, QStringLiteral("CLAN"));
    animal.code = rows::text(row, QStringLiteral("CODE"));
    animal.sex = rows::text(row, QStringLiteral("SEX"));
    animal.birthText = rows::dateText(row, QStringLiteral("GEB"), datePicture());
    // The birth date is parsed only when its text is non-empty.
    animal.birth = animal.birthText.isEmpty() ? QDate() : rows::date(row, QStringLiteral("GEB"));
    animal.father = rows::text(row, QStringLiteral("PID"));
    animal.mother = rows::text(row, QStringLiteral("MID"));
    animal.art = static_cast<int>(rows::number(rows::stored(row, QStringLiteral("ART"))));
    // The raw stored CLAN is the origin key, looked up once by getHerkunftClan and once by
    // getHerkunft.
    const QString breeder = rows::stored(row, QStringLiteral("CLAN"));
    animal.clanName = getHerkunftClan(breeder);
    animal.breederName = getHerkunft(breeder).displayName;
    return animal;
}
