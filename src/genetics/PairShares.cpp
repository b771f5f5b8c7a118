#include "PairShares.h"

#include <array>

int pairCode(int row)
{
    static constexpr std::array<int, 6> codes{0, 1, 7, 10, 21, 50};
    return row >= 0 && row < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(row)] : -1;
}

PairShares pairClassShares(int first, int second)
{
    const int a = pairCode(first);
    const int b = pairCode(second);
    if (a < 0 || b < 0)
        return {};
    if (a == 0 || b == 0) // XX with any row
        return {1, 0, 0};
    switch (a + b) {
    case 2: // Xx with Xx
        return {0.75, 0.25, 0};
    case 8: // Xx with xx
        return {0.5, 0.5, 0};
    case 11: // Xx with X-
    case 20: // X- with X-
        return {0.75, 0, 0.25};
    case 22: // Xx with -x
        return {0.5, 0.25, 0.25};
    case 17: // xx with X-
    case 31: // X- with -x
    case 51: // Xx with "--"
    case 60: // X- with "--"
        return {0.5, 0, 0.5};
    case 14: // xx with xx
        return {0, 1, 0};
    case 28: // xx with -x
        return {0, 0.5, 0.5};
    case 42: // -x with -x
        return {0, 0.25, 0.75};
    default: // xx, -x or "--" with "--"
        return {0, 0, 1};
    }
}
