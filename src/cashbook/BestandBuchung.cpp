/*
 * Turns booking changes into stock moves, each inside one store transaction. Every public call
 * passes an old booking, a new one or both to change, which takes back the old booking and applies
 * the new one in memory before writing.
 */
#include "BestandBuchung.h"

#include "BestandBewertung.h"
#include "StoreTransaction.h"

BestandBuchung::BestandBuchung(ObjectDataStore &store) : m_store(store) {}

// A changed booking is taken back in full and applied in full, on whichever
// article each half belongs to; only the result is written.
template<typename Booking>
Result<void> BestandBuchung::change(const Booking *old, const Booking *changed)
{
    StoreTransaction transaction(m_store);
    using B = BestandBewertung;
    // The first stock belongs to the old booking's article, or to the new booking's article when
    // there is no old one.
    B::Stock first = B::read(m_store, old ? old->posid : changed->posid);
    if (old)
        B::takeBack(first, *old);
    // When both halves are on the same article, the new booking applies to the same in-memory
    // stock, and changed is cleared so no second stock is read.
    if (changed && (!old || old->posid.simplified() == changed->posid.simplified())) {
        B::apply(first, *changed);
        changed = nullptr;
    }
    // A default Stock has exists false, so writing it when no second article is involved does
    // nothing.
    B::Stock second = changed ? B::read(m_store, changed->posid) : B::Stock{};
    if (changed)
        B::apply(second, *changed);
    B::write(m_store, first);
    B::write(m_store, second);
    return transaction.commit();
}

Result<void> BestandBuchung::book(const AUSGABE_ &purchase) { return change<AUSGABE_>(nullptr, &purchase); }
Result<void> BestandBuchung::unbook(const AUSGABE_ &purchase) { return change<AUSGABE_>(&purchase, nullptr); }
Result<void> BestandBuchung::book(const EINNAHME_ &issue) { return change<EINNAHME_>(nullptr, &issue); }
Result<void> BestandBuchung::unbook(const EINNAHME_ &issue) { return change<EINNAHME_>(&issue, nullptr); }
Result<void> BestandBuchung::rebook(const AUSGABE_ &old, const AUSGABE_ &changed) { return change(&old, &changed); }
Result<void> BestandBuchung::rebook(const EINNAHME_ &old, const EINNAHME_ &changed) { return change(&old, &changed); }
