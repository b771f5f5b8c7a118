#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Makes a foreign-bred animal a stock animal: the stock row with its colour,
// the parents, the purchase record of its breeder, the hairless loci and its
// photo as the main picture; then every row that names the foreign key is
// pointed at the stock key, and the foreign animal goes. The writes stop at the
// first that fails (the store has told the user of it): the foreign animal is
// deleted only when everything before reached the tables.
class ForeignTakeOver
{
public:
    explicit ForeignTakeOver(ObjectDataStore &store);

    // stockName as checked by the caller (no other stock animal has it). Answers the stock animal's ID.
    Result<QString> takeOver(const QString &foreignKey, const QString &stockName);

private:
    ObjectDataStore &m_store;
};
