#include "ContentHash.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <xxh_x86dispatch.h> // chooses SSE2, AVX2 or AVX-512 once, at the first call
#define QUIEK_XXH3_WITH_SEED XXH3_64bits_withSeed_dispatch
#else
#include <xxhash.h>
#define QUIEK_XXH3_WITH_SEED XXH3_64bits_withSeed
#endif

namespace xbase {

quint64 ContentHash::of(const char *data, qint64 length, quint64 seed)
{
    return QUIEK_XXH3_WITH_SEED(data, size_t(length), seed);
}

} // namespace xbase
