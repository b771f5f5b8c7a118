#pragma once

#include "ParentSource.h"

#include <QHash>

// A pedigree held in memory: for tests, benchmarks and pairs not stored yet.
// Only animals added here are known.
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

private:
    struct Animal
    {
        QString mother;
        QString father;
        QString name;
        QString colorNames;
        bool motherKnown = false; // the parent is an animal here
        bool fatherKnown = false;
    };
    QHash<QString, Animal> m_animals;
    // Parents named before they were added, with the animals that name them:
    // known once added, so that reading parents takes one lookup.
    QHash<QString, QStringList> m_awaited;
};
