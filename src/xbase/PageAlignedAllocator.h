#pragma once

#include <cstddef>
#include <cstdlib>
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

    PageAlignedAllocator() = default;
    template<class U> PageAlignedAllocator(const PageAlignedAllocator<U> &) {}

    T *allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < HugeFrom)
            return static_cast<T *>(::operator new(bytes, std::align_val_t(CacheLine)));
        void *p = std::aligned_alloc(HugePage, roundedUp(bytes));
        if (!p)
            throw std::bad_alloc();
        ::madvise(p, roundedUp(bytes), MADV_HUGEPAGE);
        return static_cast<T *>(p);
    }

    void deallocate(T *p, std::size_t n)
    {
        if (n * sizeof(T) < HugeFrom)
            ::operator delete(p, std::align_val_t(CacheLine));
        else
            std::free(p);
    }

    template<class U> bool operator==(const PageAlignedAllocator<U> &) const { return true; }

private:
    static constexpr std::size_t CacheLine = 64;
    static constexpr std::size_t HugePage = std::size_t(2) << 20;
    static constexpr std::size_t HugeFrom = std::size_t(1) << 20;

    static std::size_t roundedUp(std::size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }
};

} // namespace xbase
