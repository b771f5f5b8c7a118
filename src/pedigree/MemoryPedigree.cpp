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
    // Parents were added as given: only those that are animals here count.
    const auto known = [this](const QString &parent) { return m_animals.contains(parent) ? parent : QString(); };
    return {known(animal->mother), known(animal->father)};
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
