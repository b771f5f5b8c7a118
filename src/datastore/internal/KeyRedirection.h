#pragma once

#include "StoreIds.h"

#include <QString>
#include <QStringList>

class StoreCore;

// Re-points every column that holds an animal key (pedigree links, foreign-bred
// and guest animals' parents, litters, matings) from one key to another, so that
// no row keeps pointing at an animal that is about to be deleted.
class KeyRedirection
{
public:
    explicit KeyRedirection(StoreCore &core) : m_core(core) {}

    // Compares without surrounding white space. An animal that would become its
    // own parent gets "n" there instead; their keys are returned.
    QStringList redirect(const QString &oldKey, const QString &newKey);

private:
    struct Columns
    {
        store::TableId table;
        QString own; // the row's own key column, empty when it holds no animal
        QStringList keys;
    };
    void redirectIn(const Columns &columns, const QString &oldKey, const QString &newKey, QStringList &cut);

    StoreCore &m_core;
};
