#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace xbase {

// Storage for the large arrays a search walks at random: every array starts
// on a cache line, so that Fanout entries share one line, and arrays of a
// megabyte or more lie on huge pages where the system allows them, so that a
// search does not wait for page-table walks.
template<class T> class PageAlignedAllocator
{
public:
    using value_type = T;
    static constexpr std::size_t HugePage = std::size_t(2) << 20;

    PageAlignedAllocator() = default;
    template<class U> PageAlignedAllocator(const PageAlignedAllocator<U> &) {}

    T *allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < HugeFrom)
            return static_cast<T *>(::operator new(bytes, std::align_val_t(CacheLine)));
        // Fresh pages from the system, not from the heap: memory the heap
        // hands back may already be mapped in small pages, which the advice
        // no longer changes. One huge page more is mapped, to cut the start
        // to a huge page boundary.
        const std::size_t size = roundedUp(bytes);
        void *mapped = ::mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        char *const first = static_cast<char *>(mapped);
        char *const start = first + (HugePage - reinterpret_cast<std::uintptr_t>(first) % HugePage) % HugePage;
        if (start > first)
            ::munmap(first, std::size_t(start - first));
        if (char *const end = start + size; end < first + size + HugePage)
            ::munmap(end, std::size_t(first + size + HugePage - end));
        ::madvise(start, size, MADV_HUGEPAGE);
        return reinterpret_cast<T *>(start);
    }

    void deallocate(T *p, std::size_t n)
    {
        if (n * sizeof(T) < HugeFrom)
            ::operator delete(p, std::align_val_t(CacheLine));
        else
            ::munmap(p, roundedUp(n * sizeof(T)));
    }

    // Memory that is touched here and there: a huge page would be cleared whole.
    static void preferSmallPages(T *p, std::size_t n)
    {
        if (n * sizeof(T) >= HugeFrom)
            ::madvise(p, roundedUp(n * sizeof(T)), MADV_NOHUGEPAGE);
    }

    // A range of memory from allocate() that will be written whole: huge
    // pages from here on, and the small pages written so far moved onto them.
    static void preferHugePages(T *p, std::size_t n, bool written)
    {
        if (n * sizeof(T) < HugeFrom || reinterpret_cast<std::uintptr_t>(p) % HugePage != 0)
            return;
        ::madvise(p, roundedUp(n * sizeof(T)), MADV_HUGEPAGE);
        if (written)
            ::madvise(p, roundedUp(n * sizeof(T)), Collapse);
    }

    // Maps the pages of a range about to be written in one call instead of a
    // fault each: on a virtual machine a fault can cost tens of microseconds.
    static void populate(T *p, std::size_t n)
    {
#ifdef MADV_POPULATE_WRITE
        const auto from = reinterpret_cast<std::uintptr_t>(p) / SmallPage * SmallPage;
        const auto to = (reinterpret_cast<std::uintptr_t>(p + n) + SmallPage - 1) / SmallPage * SmallPage;
        if (n * sizeof(T) >= 2 * SmallPage)
            ::madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
#else
        (void)p;
        (void)n;
#endif
    }

    template<class U> bool operator==(const PageAlignedAllocator<U> &) const { return true; }

private:
    static constexpr std::size_t CacheLine = 64;
    static constexpr std::size_t SmallPage = 4096;
#ifdef MADV_COLLAPSE
    static constexpr int Collapse = MADV_COLLAPSE;
#else
    static constexpr int Collapse = 25; // Linux 6.1; older systems refuse it, and the pages stay small
#endif
    static constexpr std::size_t HugeFrom = std::size_t(1) << 20;

    static std::size_t roundedUp(std::size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }
};

} // namespace xbase
