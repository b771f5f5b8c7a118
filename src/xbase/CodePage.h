#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace xbase {

// The code page a table declares in its header mark (byte 29). Tables of ours
// and of Windows installations declare Windows-1252 (0x03); an unmarked table
// is read the same way. Other marks are honoured for tables made elsewhere.
class CodePage
{
public:
    static constexpr quint8 Windows1252Mark = 0x03;

    explicit CodePage(quint8 mark = Windows1252Mark);

    quint8 mark() const { return m_mark; }
    bool isWindows1252() const { return m_name == nullptr; }

    QString decode(QByteArrayView bytes) const;
    // False, with bytes untouched, when a character has no byte in this page.
    bool encode(QStringView text, QByteArray &bytes) const;
    // The characters of text the page cannot hold, each once.
    QString outside(QStringView text) const;
    // The byte of one character for a search key; '?' when the page has none.
    char keyByte(QChar c) const;

private:
    quint8 m_mark;
    const char *m_name = nullptr; // codec name; nullptr for Windows-1252
};

} // namespace xbase
