#pragma once

#include <QtGlobal>

#include <cstring>

// The end of a stored text without its trailing blanks, eight at a time over
// the blank padding of a wide column.
inline const char *withoutTrailingBlanks(const char *begin, const char *end)
{
    constexpr quint64 EightBlanks = 0x2020202020202020;
    for (quint64 eight = 0; end - begin >= 8; end -= 8) {
        std::memcpy(&eight, end - 8, sizeof eight);
        if (eight != EightBlanks)
            break;
    }
    while (end > begin && end[-1] == ' ')
        --end;
    return end;
}
