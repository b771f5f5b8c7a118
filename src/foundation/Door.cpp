#include "Door.h"

#include <algorithm>

namespace {
// Built on first use, so that doors of any translation unit may register while
// the program's statics are made.
std::vector<DoorBase *> &registered()
{
    static std::vector<DoorBase *> doors;
    return doors;
}
} // namespace

DoorBase::DoorBase(const char *name, const char *waitsFor) : m_name(name), m_waitsFor(waitsFor)
{
    registered().push_back(this);
}

DoorBase::~DoorBase()
{
    std::vector<DoorBase *> &doors = registered();
    doors.erase(std::remove(doors.begin(), doors.end(), this), doors.end());
}

const std::vector<DoorBase *> &DoorBase::all()
{
    return registered();
}

void DoorBase::closeAll()
{
    for (DoorBase *door : registered())
        door->close();
}
