#pragma once

#include "POSTEN_.h"

#include <QString>

// Writes an article as the article dialog accepted it: a new article with its
// empty stock row, or the changes of an existing one, as one store transaction.
class PostenSave
{
public:
    struct Result
    {
        bool ok = false;
        // The article's ID; empty when a new article could not be stored.
        QString id;
        // The article's unit now differs from its stock row's (the stock keeps its own).
        bool unitChanged = false;
    };

    // An empty ID adds the article; else the article of that ID is overwritten.
    static Result save(const QString &id, POSTEN_ article);
};
