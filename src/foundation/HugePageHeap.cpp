#include "HugePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace HugePageHeap {

namespace {
constexpr std::size_t HugePage = std::size_t(2) << 20;
// The heap serves blocks up to this size itself; the system allows at most 32 MB.
constexpr std::size_t Piece = std::size_t(16) << 20;

void advise(void *block, std::size_t bytes)
{
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (first + HugePage - 1) / HugePage * HugePage;
    const std::uintptr_t end = (first + bytes) / HugePage * HugePage;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
} // namespace

// The heap is grown by pieces taken and given back at once: the memory stays
// the heap's, untouched, and later blocks are carved from it.
void reserve(std::size_t bytes)
{
    // Threads take their blocks from this heap too: an arena of a thread's own
    // would come as fresh small pages, each a slow fault on those systems.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, int(2 * Piece));
    mallopt(M_TRIM_THRESHOLD, int(bytes + Piece));
    std::vector<void *> pieces;
    pieces.reserve(bytes / Piece + 1);
    for (std::size_t taken = 0; taken < bytes; taken += Piece) {
        void *piece = std::malloc(Piece);
        if (!piece)
            break;
        advise(piece, Piece);
        pieces.push_back(piece);
    }
    for (void *piece : pieces)
        std::free(piece);
}

} // namespace HugePageHeap
