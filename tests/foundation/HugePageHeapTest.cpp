#include "HugePageHeap.h"

#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

// The flags of the mappings that make up the heap, from the process's own account.
QList<QByteArray> heapFlags()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> flags;
    bool inHeap = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (!line.isEmpty() && !line.contains(':'))
            continue;
        if (line.contains('-') && line.split(' ').size() >= 5 && !line.startsWith("VmFlags"))
            inHeap = line.endsWith("[heap]");
        else if (inHeap && line.startsWith("VmFlags:"))
            flags.append(line);
    }
    return flags;
}

// In a child process: the settings of the allocator are the whole process's.
void reserveAndCheck()
{
    constexpr std::size_t Reserved = std::size_t(64) << 20;
    HugePageHeap::reserve(Reserved);
    if (mallinfo2().fordblks < Reserved)
        std::exit(1); // given back to the system instead of kept
    void *block = std::malloc(std::size_t(4) << 20);
    if (reinterpret_cast<std::uintptr_t>(block) >= reinterpret_cast<std::uintptr_t>(sbrk(0)))
        std::exit(2); // not carved from the heap
    std::free(block);
    for (const QByteArray &flags : heapFlags()) {
        if (flags.contains(" hg"))
            std::exit(0);
    }
    std::exit(3); // no part of the heap advised
}

// In a child process of its own: a block another thread takes comes from the
// same heap, not from an arena of that thread's own far above it.
void reserveAndTakeOnAThread()
{
    HugePageHeap::reserve(std::size_t(16) << 20);
    void *block = nullptr;
    std::thread([&block] { block = std::malloc(1024); }).join();
    const bool inHeap = reinterpret_cast<std::uintptr_t>(block) < reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(block);
    std::exit(inHeap ? 0 : 1);
}

} // namespace

TEST(HugePageHeap, ReservedMemoryStaysInTheHeapAdvisedForHugePages)
{
    EXPECT_EXIT(reserveAndCheck(), ::testing::ExitedWithCode(0), "");
}

TEST(HugePageHeap, AThreadTakesItsBlocksFromTheSameHeap)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: no arena of an earlier thread to fall back on
    EXPECT_EXIT(reserveAndTakeOnAThread(), ::testing::ExitedWithCode(0), "");
}
