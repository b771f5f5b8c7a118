/*
 * Keeps animals in a vector in the order added, with a hash from key to position plus one, so that
 * a missing key reads as 0. A parent named before it is added waits in m_awaited and gets its
 * position filled in on arrival, so parent numbers come out right in any order of adding.
 */
#include "MemoryPedigree.h"

#include <utility>

void MemoryPedigree::add(const QString &key, const QString &mother, const QString &father, const QString &name,
                         const QString &colorNames)
{
    // The hash entry is inserted here and written before any other insert, so the reference is
    // still valid when set at the next lines; the first animal stores 1 and sits at position 0.
    int &stored = m_numbers[key]; // the number plus one, 0 for a new animal
    if (stored == 0) {
        Animal added;
        added.key = key;
        m_animals.push_back(std::move(added));
        stored = int(m_animals.size());
    }
    const int at = stored - 1;
    Animal &animal = m_animals[size_t(at)];
    animal.mother = mother;
    animal.father = father;
    animal.name = name;
    animal.colorNames = colorNames;
    // An animal may name itself: looked up only after it was numbered.
    animal.motherAt = numberOf(mother);
    animal.fatherAt = numberOf(father);
    // Empty parents are skipped; a parent already numbered was resolved just above.
    for (const QString &parent : {mother, father})
        if (!parent.isEmpty() && !m_numbers.contains(parent))
            m_awaited[parent].append(at);
    // Every animal that named this one as a parent before now knows it.
    for (const int child : m_awaited.take(key)) {
        Animal &waiting = m_animals[size_t(child)];
        if (waiting.mother == key)
            waiting.motherAt = at;
        if (waiting.father == key)
            waiting.fatherAt = at;
    }
}

const MemoryPedigree::Animal *MemoryPedigree::find(const QString &key) const
{
    const auto at = m_numbers.constFind(key);
    return at == m_numbers.cend() ? nullptr : &m_animals[size_t(*at - 1)];
}

ParentSource::Parents MemoryPedigree::parents(const QString &key)
{
    const Animal *animal = find(key);
    if (!animal)
        return {};
    // Parents were added as given: only those that are animals here count.
    return {animal->motherAt != NoAnimal ? animal->mother : QString(),
            animal->fatherAt != NoAnimal ? animal->father : QString()};
}

bool MemoryPedigree::isKnown(const QString &key)
{
    // The key "n" counts as unknown even when it was added.
    return !key.isEmpty() && key != QLatin1String("n") && m_numbers.contains(key);
}

QString MemoryPedigree::name(const QString &key)
{
    const Animal *animal = find(key);
    return animal ? animal->name : QString();
}

QString MemoryPedigree::colorNames(const QString &key)
{
    const Animal *animal = find(key);
    return animal ? animal->colorNames : QString();
}

int MemoryPedigree::numberOf(const QString &key)
{
    // value gives 0 for a missing key, so unknown keys yield -1.
    return m_numbers.value(key) - 1;
}

QString MemoryPedigree::keyOf(int animal) const
{
    return animal >= 0 && animal < size() ? m_animals[size_t(animal)].key : QString();
}

ParentSource::ParentNumbers MemoryPedigree::parentNumbers(int animal)
{
    if (animal < 0 || animal >= size())
        return {};
    const Animal &found = m_animals[size_t(animal)];
    return {found.motherAt, found.fatherAt};
}
