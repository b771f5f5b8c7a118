#pragma once

#include <QByteArray>
#include <QString>

#include "CodePage.h"

namespace xbase {

// The bytes of a key text in the table's code page, cut to a tag's key length
// (characters the page cannot hold become '?', which no stored key of them
// holds). Keys of usual length are held in place, so a seek in a loop allocates
// nothing.
class KeyBytes
{
public:
    KeyBytes(const QString &text, int keyLength, const CodePage &page);
    KeyBytes(const KeyBytes &) = delete;
    KeyBytes &operator=(const KeyBytes &) = delete;

    const QByteArray &bytes() const { return m_bytes; }

private:
    static constexpr int Held = 256;
    char m_held[Held];
    QByteArray m_bytes; // refers to m_held when the key fits
};

} // namespace xbase
