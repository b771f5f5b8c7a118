#include "HugePageHeap.h"

#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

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

} // namespace

TEST(HugePageHeap, ReservedMemoryStaysInTheHeapAdvisedForHugePages)
{
    EXPECT_EXIT(reserveAndCheck(), ::testing::ExitedWithCode(0), "");
}
