/*
 * Checks Door, a named slot for one callable of a given signature. open calls the installed
 * function or, while none is installed, returns a default-constructed result. Every living door is
 * listed in DoorBase::all, closeAll walks that list to remove each installed function, and a
 * destroyed door leaves the list.
 */
#include "Door.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {
bool listed(const DoorBase &door)
{
    const std::vector<DoorBase *> &doors = DoorBase::all();
    // Compares addresses, so this finds this very door and not merely an equal one.
    return std::find(doors.begin(), doors.end(), &door) != doors.end();
}
} // namespace

TEST(DoorTest, AClosedDoorOpensNothingAndGivesTheDefault)
{
    Door<QString(const QString &)> door("greeting");
    EXPECT_FALSE(door.isOpen());
    EXPECT_EQ(door.open(QStringLiteral("Bella")), QString());

    int calls = 0;
    door.install([&](const QString &name) {
        ++calls;
        return QStringLiteral("Hallo ") + name;
    });
    EXPECT_TRUE(door.isOpen());
    EXPECT_EQ(door.open(QStringLiteral("Bella")), "Hallo Bella");
    door.close();
    EXPECT_EQ(door.open(QStringLiteral("Bruno")), QString());
    // Only the call made while the lambda was installed reached it; the calls before install and
    // after close did not.
    EXPECT_EQ(calls, 1);
}

TEST(DoorTest, AReferenceArgumentReachesTheOpener)
{
    Door<void(int &)> door("counter");
    int value = 1;
    // With nothing installed, open leaves a reference argument untouched.
    door.open(value);
    EXPECT_EQ(value, 1);
    door.install([](int &v) { v += 41; });
    door.open(value);
    EXPECT_EQ(value, 42);
}

TEST(DoorTest, EveryDoorIsListedWhileItLivesAndCloseAllClosesThemAll)
{
    auto first = std::make_unique<Door<void()>>("first");
    // WaitsFor names what the door waits for; a door built without it reports an empty string.
    Door<int()> second("second", WaitsFor{"reports"});
    EXPECT_STREQ(second.waitsFor(), "reports");
    EXPECT_STREQ(first->waitsFor(), "");
    ASSERT_TRUE(listed(*first));
    ASSERT_TRUE(listed(second));
    first->install([] {});
    second.install([] { return 7; });
    DoorBase::closeAll();
    EXPECT_FALSE(first->isOpen());
    EXPECT_FALSE(second.isOpen());

    const DoorBase *gone = first.get();
    first.reset();
    // The destroyed door is looked up by its former address, which is only compared and never
    // dereferenced.
    EXPECT_TRUE(std::none_of(DoorBase::all().begin(), DoorBase::all().end(),
                             [gone](const DoorBase *door) { return door == gone; }));
}
