#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// The last readers of the animal tables and the whole-database export.
// Reached as ObjectDataStore::instance().exports().
class StoreExport : public StoreGroup
{
public:
    using StoreGroup::StoreGroup;

    // The last readers of the animal tables, and the whole-database export
    QString getStammStatusText(const QString &id); // not translated; empty for code 5 and up
    ABSTAMMUNG_ getTierAbstammungRecord(const QString &key);
    QList<int> getWurfYears();                // 1971 to 2199, ascending
    WURFTEXT_ getWurfTextRaw(const QString &id); // the picture as stored
    bool writeExternalDatabase(); // asks for the file; false when cancelled or failed (then reported)
};
