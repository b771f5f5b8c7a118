#pragma once

#include "Result.h"

#include <optional>

class ObjectDataStore;
struct KRANKHEIT_;
struct MEDIKATION_;

// An illness record with its treatment period, as one store transaction: a
// failed write (told by the store) leaves both as they were.
class IllnessSave
{
public:
    explicit IllnessSave(ObjectDataStore &store);

    // The treatment gets the illness's animal and ID; false when a write failed.
    Result<void> create(const KRANKHEIT_ &illness, MEDIKATION_ treatment);
    // Without a treatment the stored one stays as it is.
    Result<void> update(const KRANKHEIT_ &illness, std::optional<MEDIKATION_> treatment);

private:
    Result<void> write(const KRANKHEIT_ &illness, std::optional<MEDIKATION_> treatment, bool added);

    ObjectDataStore &m_store;
};
