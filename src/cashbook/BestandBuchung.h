#pragma once

#include "AUSGABE_.h"
#include "EINNAHME_.h"
#include "Result.h"

class ObjectDataStore;

// Moves the stock of a booking's article as BestandBewertung values it, read
// from and written to the store, each as one store transaction: a failed
// write (told by the store) leaves every stock row as it was.
class BestandBuchung
{
public:
    explicit BestandBuchung(ObjectDataStore &store);

    Result<void> book(const AUSGABE_ &purchase);
    Result<void> unbook(const AUSGABE_ &purchase);
    Result<void> book(const EINNAHME_ &issue);
    Result<void> unbook(const EINNAHME_ &issue);
    Result<void> rebook(const AUSGABE_ &old, const AUSGABE_ &changed);
    Result<void> rebook(const EINNAHME_ &old, const EINNAHME_ &changed);

private:
    template<typename Booking>
    Result<void> change(const Booking *old, const Booking *changed);

    ObjectDataStore &m_store;
};
