#include "MemoryPedigree.h"

void MemoryPedigree::add(const QString &key, const QString &mother, const QString &father, const QString &name,
                         const QString &colorNames)
{
    Animal &animal = *m_animals.insert(key, {mother, father, name, colorNames});
    // An animal may name itself: looked up only after it was inserted.
    animal.motherKnown = m_animals.contains(mother);
    animal.fatherKnown = m_animals.contains(father);
    for (const QString &parent : {mother, father})
        if (!parent.isEmpty() && !m_animals.contains(parent))
            m_awaited[parent].append(key);
    // Every animal that named this one as a parent before now knows it.
    for (const QString &child : m_awaited.take(key)) {
        Animal &waiting = m_animals[child];
        waiting.motherKnown = waiting.motherKnown || waiting.mother == key;
        waiting.fatherKnown = waiting.fatherKnown || waiting.father == key;
    }
}

ParentSource::Parents MemoryPedigree::parents(const QString &key)
{
    const auto animal = m_animals.constFind(key);
    if (animal == m_animals.cend())
        return {};
    // Parents were added as given: only those that are animals here count.
    return {animal->motherKnown ? animal->mother : QString(), animal->fatherKnown ? animal->father : QString()};
}

bool MemoryPedigree::isKnown(const QString &key)
{
    return !key.isEmpty() && key != QLatin1String("n") && m_animals.contains(key);
}

QString MemoryPedigree::name(const QString &key)
{
    const auto animal = m_animals.constFind(key);
    return animal == m_animals.cend() ? QString() : animal->name;
}

QString MemoryPedigree::colorNames(const QString &key)
{
    const auto animal = m_animals.constFind(key);
    return animal == m_animals.cend() ? QString() : animal->colorNames;
}
