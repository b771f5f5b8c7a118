#pragma once

#include "COLOR_.h"
#include "Result.h"

#include <QList>
#include <QString>

#include <utility>

class ObjectDataStore;

// The corrected breed and colour of one or both parents, in one transaction. A
// parent that is the store's current animal is written as such, so that the
// current animal shows its new colour. A failed write (told by the store)
// leaves every colour as it was.
class ParentColourSave
{
public:
    explicit ParentColourSave(ObjectDataStore &store);

    // parents: each parent's key with its colour. Answers whether the current animal's colour was kept.
    Result<bool> save(const QList<std::pair<QString, COLOR_>> &parents, const QString &currentId);

private:
    ObjectDataStore &m_store;
};
