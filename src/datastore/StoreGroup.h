#pragma once

class ObjectDataStore;

// What the store's groups of record operations share (StoreAddresses,
// StoreStock, … each in its own header): the store builds one of each and
// hands it out through an accessor; each member forwards in one line to the
// record group of its tables, which the store owns. A new read or write goes
// into its group's header, so that only that group's users recompile.
class StoreGroup
{
public:
    explicit StoreGroup(ObjectDataStore &store) : m_store(store) {}
    StoreGroup(const StoreGroup &) = delete;
    StoreGroup &operator=(const StoreGroup &) = delete;

protected:
    ~StoreGroup() = default;

    ObjectDataStore &m_store;
};
