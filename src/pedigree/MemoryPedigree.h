#pragma once

#include "ParentSource.h"

#include <QHash>
#include <QList>

#include <vector>

// A pedigree held in memory: for tests, benchmarks and pairs not stored yet.
// Only animals added here are known; they are numbered in the order added.
class MemoryPedigree : public ParentSource
{
public:
    // Adds or replaces an animal; an empty or "n" parent is not recorded.
    void add(const QString &key, const QString &mother = QString(), const QString &father = QString(),
             const QString &name = QString(), const QString &colorNames = QString());
    int size() const { return int(m_animals.size()); }

    Parents parents(const QString &key) override;
    bool isKnown(const QString &key) override;
    QString name(const QString &key) override;
    QString colorNames(const QString &key) override;
    int numberOf(const QString &key) override; // NoAnimal unless added
    QString keyOf(int animal) const override;
    ParentNumbers parentNumbers(int animal) override;

private:
    struct Animal
    {
        QString key;
        QString mother;
        QString father;
        QString name;
        QString colorNames;
        int motherAt = NoAnimal; // the parent's number once it is an animal here
        int fatherAt = NoAnimal;
    };
    const Animal *find(const QString &key) const;

    std::vector<Animal> m_animals;
    QHash<QString, int> m_numbers;
    // Parents named before they were added, with the animals that name them:
    // known once added, so that reading parents takes one lookup.
    QHash<QString, QList<int>> m_awaited;
};
