#pragma once

// Marks a member of a group that changes stored rows, where it is declared:
// "STORE_WRITE void modArzt(const ADRESSE_ &vet);". The house rules
// (tests/layering) count every call of a marked member as a store write; a
// member without it is a read, however it is named.
#define STORE_WRITE

// What the store's groups of record operations share (StoreAddresses,
// StoreStock, … each in its own header): the store builds one of each, giving
// it the core and the records classes of its tables (internal/…Records.h) as
// constructor references, and hands it out through an accessor. A group's
// members live in its Store<Group>.cpp and call those records; a new read or
// write goes into its group, so that only that group's users recompile.
class StoreGroup
{
public:
    StoreGroup(const StoreGroup &) = delete;
    StoreGroup &operator=(const StoreGroup &) = delete;

protected:
    StoreGroup() = default;
    ~StoreGroup() = default;
};
