#pragma once

// Marks a member of a group that changes stored rows, where it is declared:
// "STORE_WRITE void modArzt(const ADRESSE_ &vet);". The house rules
// (tests/layering) count every call of a marked member as a store write; a
// member without it is a read, however it is named.
#define STORE_WRITE

// What the store's groups of record operations share (StoreAddresses,
// StoreStock, … each in its own header): the store builds one of each, giving
// it the core and what it reads of other groups as constructor references, and
// hands it out through an accessor. A group reads and writes its tables itself
// in Store<Group>.cpp (a large group one source per table); a new read or write
// is its header and that source, so that only that group's users recompile.
class StoreGroup
{
public:
    StoreGroup(const StoreGroup &) = delete;
    StoreGroup &operator=(const StoreGroup &) = delete;

protected:
    StoreGroup() = default;
    ~StoreGroup() = default;
};
