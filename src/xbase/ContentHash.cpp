#include "ContentHash.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace xbase {

namespace {

constexpr quint64 P1 = 0x9E3779B185EBCA87ull;
constexpr quint64 P2 = 0xC2B2AE3D27D4EB4Full;
constexpr quint64 P3 = 0x165667B19E3779F9ull;
constexpr quint64 P4 = 0x85EBCA77C2B2AE63ull;
constexpr quint64 P5 = 0x27D4EB2F165667C5ull;

// Little-endian loads, so that every machine gives the same hash.
template<class T> T load(const char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = qbswap(v);
    return v;
}

quint64 load64(const char *p) { return load<quint64>(p); }
quint32 load32(const char *p) { return load<quint32>(p); }

quint64 round(quint64 acc, quint64 input)
{
    return std::rotl(acc + input * P2, 31) * P1;
}

quint64 merge(quint64 acc, quint64 lane)
{
    return (acc ^ round(0, lane)) * P1 + P4;
}

} // namespace

quint64 ContentHash::of(const char *p, qint64 length, quint64 seed)
{
    const char *const end = p + length;
    quint64 h;
    if (length >= 32) {
        // Four independent lanes keep the multiplier busy.
        quint64 a = seed + P1 + P2, b = seed + P2, c = seed, d = seed - P1;
        for (const char *last = end - 32; p <= last; p += 32) {
            a = round(a, load64(p));
            b = round(b, load64(p + 8));
            c = round(c, load64(p + 16));
            d = round(d, load64(p + 24));
        }
        h = std::rotl(a, 1) + std::rotl(b, 7) + std::rotl(c, 12) + std::rotl(d, 18);
        h = merge(merge(merge(merge(h, a), b), c), d);
    } else {
        h = seed + P5;
    }
    h += quint64(length);
    for (; p + 8 <= end; p += 8)
        h = std::rotl(h ^ round(0, load64(p)), 27) * P1 + P4;
    if (p + 4 <= end) {
        h = std::rotl(h ^ (quint64(load32(p)) * P1), 23) * P2 + P3;
        p += 4;
    }
    for (; p < end; ++p)
        h = std::rotl(h ^ (quint64(quint8(*p)) * P5), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

} // namespace xbase
