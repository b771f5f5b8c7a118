#include "MemoryPedigree.h"

void MemoryPedigree::add(const QString &key, const QString &mother, const QString &father, const QString &name,
                         const QString &colorNames)
{
    m_animals.insert(key, {mother, father, name, colorNames});
}

ParentSource::Parents MemoryPedigree::parents(const QString &key)
{
    const auto animal = m_animals.constFind(key);
    if (animal == m_animals.cend())
        return {};
    Parents found{animal->mother, animal->father};
    if (!isKnown(found.mother))
        found.mother.clear();
    if (!isKnown(found.father))
        found.father.clear();
    return found;
}

bool MemoryPedigree::isKnown(const QString &key)
{
    return !key.isEmpty() && key != QLatin1String("n") && m_animals.contains(key);
}

QString MemoryPedigree::name(const QString &key)
{
    return m_animals.value(key).name;
}

QString MemoryPedigree::colorNames(const QString &key)
{
    return m_animals.value(key).colorNames;
}
