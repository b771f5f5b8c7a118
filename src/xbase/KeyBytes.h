#pragma once

#include <QByteArray>
#include <QString>

namespace xbase {

// The Latin-1 bytes of a key text, cut to a tag's key length (characters
// outside Latin-1 become '?'). Keys of usual length are held in place, so a
// seek in a loop allocates nothing.
class KeyBytes
{
public:
    KeyBytes(const QString &text, int keyLength);
    KeyBytes(const KeyBytes &) = delete;
    KeyBytes &operator=(const KeyBytes &) = delete;

    const QByteArray &bytes() const { return m_bytes; }

private:
    static constexpr int Held = 256;
    char m_held[Held];
    QByteArray m_bytes; // refers to m_held when the key fits
};

} // namespace xbase
