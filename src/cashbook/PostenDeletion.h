#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Deletes an article with its stock and every booking of it, as one store
// transaction: a failed write (told by the store) leaves every table as it was.
class PostenDeletion
{
public:
    explicit PostenDeletion(ObjectDataStore &store);

    Result<void> remove(const QString &id);

private:
    ObjectDataStore &m_store;
};
