#pragma once

#include <QtGlobal>

namespace xbase {

// A fast 64-bit hash of file contents (XXH3 of the xxHash library, on the
// widest vector unit the processor has): equal bytes give equal hashes on
// every machine, and any accidental change of the bytes changes the hash but
// for a chance of one in 2^64. It tells whether a file is byte for byte what
// it was when written; it is no defence against a forger.
class ContentHash
{
public:
    static quint64 of(const char *data, qint64 length, quint64 seed = 0);
};

} // namespace xbase
