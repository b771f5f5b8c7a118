/*
 * Holds one shared set of page numbers; firstShow adds a page and reports whether it was new.
 */
#include "KControlUnit.h"

#include "SingletonRegistry.h"

KControlUnit &KControlUnit::instance()
{
    return registeredInstance<KControlUnit>([] { return new KControlUnit; });
}

bool KControlUnit::firstShow(int page)
{
    if (m_shown.contains(page))
        return false;
    m_shown.insert(page);
    return true;
}

#include "moc_KControlUnit.cpp"
