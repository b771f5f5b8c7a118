#include "KControlUnit.h"

#include "KassenMainView.h"

#include "SingletonRegistry.h"

KControlUnit &KControlUnit::instance()
{
    return registeredInstance<KControlUnit>([] { return new KControlUnit; });
}

KControlUnit::KControlUnit()
{
    for (int page = 0; page <= 14; ++page)
        m_loaded.insert(page, false);
}

bool KControlUnit::testAndSet(int page)
{
    const bool was = m_loaded.value(page, false);
    m_loaded.insert(page, true);
    return was;
}

void KControlUnit::setLoaded(int page, bool loaded)
{
    m_loaded.insert(page, loaded);
}

void KControlUnit::stockChanged()
{
    for (const int page : {KassenMainView::Stock, KassenMainView::Calculation, KassenMainView::Orders})
        setLoaded(page, false);
}
