#pragma once

#include <QHash>
#include <QString>

#include <vector>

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

    // Animals by number: a walk over thousands of ancestors reads each key once
    // and goes on by number. A number stands for its key for the source's life.
    static constexpr int NoAnimal = -1;
    struct ParentNumbers
    {
        int mother = NoAnimal;
        int father = NoAnimal;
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

    // The number of the key; NoAnimal for an empty key, and for one the source
    // knows to be no animal of its own. Unless a source numbers its animals
    // itself, every key gets a number when first asked for.
    virtual int numberOf(const QString &key);
    virtual QString keyOf(int animal) const;
    virtual ParentNumbers parentNumbers(int animal);

    QString mother(const QString &key) { return parents(key).mother; }
    QString father(const QString &key) { return parents(key).father; }

private:
    QHash<QString, int> m_numbers; // one more than the number
    std::vector<QString> m_keys;
};
