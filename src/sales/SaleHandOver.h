#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;
struct ABGABE_;

// The hand-over of an animal to a buyer as one store transaction: the
// hand-over (a young keeps it in its own row), a stock animal's status and the
// reservation it ends. A failed write is told by the store and leaves every
// table as it was, so the same hand-over may simply be written again.
class SaleHandOver
{
public:
    explicit SaleHandOver(ObjectDataStore &store);

    // handOver.id is the animal. A new hand-over ends the animal's reservation;
    // a corrected one leaves a stock animal that died since marked deceased.
    Result<void> write(const ABGABE_ &handOver, bool corrected);
    // The request the handed-over animal was reserved for goes (the first
    // whose status is the animal's key).
    Result<void> dropRequestOf(const QString &animal);

private:
    ObjectDataStore &m_store;
};
