#pragma once

#include "AUSGABE_.h"
#include "EINNAHME_.h"

class ObjectDataStore;

// Moves the stock of a booking's article as BestandBewertung values it, read
// from and written to the store, each as one store transaction: a failed
// write (told by the store) leaves every stock row as it was.
class BestandBuchung
{
public:
    explicit BestandBuchung(ObjectDataStore &store);

    bool book(const AUSGABE_ &purchase);
    bool unbook(const AUSGABE_ &purchase);
    bool book(const EINNAHME_ &issue);
    bool unbook(const EINNAHME_ &issue);
    bool rebook(const AUSGABE_ &old, const AUSGABE_ &changed);
    bool rebook(const EINNAHME_ &old, const EINNAHME_ &changed);

private:
    template<typename Booking>
    bool change(const Booking *old, const Booking *changed);

    ObjectDataStore &m_store;
};
