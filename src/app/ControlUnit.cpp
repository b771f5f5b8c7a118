/*
 * Forgets the loaded state of views 0 to 9 when the animal changes.
 */
#include "ControlUnit.h"

void ControlUnit::setCurrentAnimal(const QString &key)
{
    m_animal = key;
    for (int view = 0; view <= 9; ++view)
        m_loaded.insert(view, false);
}
