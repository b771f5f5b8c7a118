#pragma once

#include "StoreCore.h"
#include "FREMDTIER_.h"

#include <QString>

struct FREMDTIER_;

// What foreign-bred (genealani.dbf) and guest animals (notani.dbf) share: rows
// keyed by tag::ID with their dates and colour rows beside them. The guest
// tables keep memos, which a pack compresses.
class AnimalRows
{
public:
    explicit AnimalRows(StoreCore &core);

    // The columns both tables share: key, name, code, kennel, sex, parents, birth and breeding kind.
    static void read(const xbase::Table &row, FREMDTIER_ &animal);
    QString name(store::TableId table, const QString &key); // null when absent
    bool has(store::TableId table, const QString &key);
    // Overwrites the key's row: head writes the leading columns, then come the
    // breeding kind (0 to 2 only), the parents when given and the colour, as a
    // memo or as text.
    void mod(store::TableId table, const QString &key, const FREMDTIER_ &animal, const QString &colourField,
             bool colourAsMemo, const StoreCore::Fill &head);
    // The key's animal row, then its dates and colour rows; nothing when the animal has no row.
    void del(store::TableId animals, store::TableId dates, store::TableId colours, const QString &key,
             bool compressMemo);

private:
    StoreCore &m_core;
};
