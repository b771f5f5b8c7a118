#pragma once

#include "POSTEN_.h"
#include "Result.h"

#include <QString>

class ObjectDataStore;

// Writes an article as the article dialog accepted it: a new article with its
// empty stock row, or the changes of an existing one, as one store transaction.
class PostenSave
{
public:
    struct Saved
    {
        QString id; // the article's ID
        // The article's unit now differs from its stock row's (the stock keeps its own).
        bool unitChanged = false;
    };

    explicit PostenSave(ObjectDataStore &store);

    // An empty ID adds the article; else the article of that ID is overwritten.
    Result<Saved> save(const QString &id, POSTEN_ article);

private:
    void addEmptyStock(const QString &id, const QString &unit);

    ObjectDataStore &m_store;
};
