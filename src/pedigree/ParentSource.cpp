/*
 * Numbers keys lazily in the order they are first asked for, and keeps each key by its number. An
 * animal's recorded parents are turned into numbers through the same table.
 */
#include "ParentSource.h"

int ParentSource::numberOf(const QString &key)
{
    if (key.isEmpty())
        return NoAnimal;
    int &stored = m_numbers[key]; // the number plus one, 0 while the key has none
    // A fresh entry reads 0. It takes the new size of the key list, which is its index plus one.
    if (stored == 0) {
        m_keys.push_back(key);
        stored = int(m_keys.size());
    }
    return stored - 1;
}

QString ParentSource::keyOf(int animal) const
{
    // A number out of range, NoAnimal included, gives an empty key.
    return animal >= 0 && size_t(animal) < m_keys.size() ? m_keys[size_t(animal)] : QString();
}

ParentSource::ParentNumbers ParentSource::parentNumbers(int animal)
{
    const Parents found = parents(keyOf(animal));
    // Parents seen for the first time get numbered here, and an empty parent gives NoAnimal. These
    // calls are virtual, so a source that numbers its own animals is used.
    return {numberOf(found.mother), numberOf(found.father)};
}
