#pragma once

#include <QString>

// Where the pedigree calculators find an animal's parents: the data store in
// the program, an in-memory pedigree in tests. Keys are animal keys ("u…"
// foreign-bred, "…j…" young, otherwise stock).
class ParentSource
{
public:
    struct Parents
    {
        QString mother; // empty when no known animal is recorded
        QString father;
    };

    virtual ~ParentSource() = default;

    // The recorded parents that are known animals; an unknown one is empty.
    virtual Parents parents(const QString &key) = 0;
    // Neither empty nor "n", and an animal the source holds.
    virtual bool isKnown(const QString &key) = 0;
    // The animal's name, young animals included; empty when it has none.
    virtual QString name(const QString &key) = 0;
    // The breed and colour names text of a stock or foreign-bred animal.
    virtual QString colorNames(const QString &key) = 0;

    QString mother(const QString &key) { return parents(key).mother; }
    QString father(const QString &key) { return parents(key).father; }
};
