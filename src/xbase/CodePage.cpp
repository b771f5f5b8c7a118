/*
 * Maps a table's code page mark to a codec name and converts text through Qt's string converters.
 * When no codec name is set, it uses the Windows-1252 routines of LegacyText instead. The
 * constructor searches the mark table once and keeps only the name. decode, encode, outside and
 * keyByte each pick their path by whether that name is null. encode accepts bytes only when
 * decoding them gives back the same text, and outside and keyByte build on encode one character at
 * a time.
 */
#include "CodePage.h"

#include "LegacyText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace xbase {

namespace {
struct Mark
{
    quint8 mark;
    const char *codec;
};

// The marks FoxPro writes and the code pages they stand for.
constexpr std::array<Mark, 13> otherPages{{
    {0x01, "IBM437"},
    {0x02, "IBM850"},
    {0x04, "macintosh"},
    {0x64, "IBM852"},
    {0x65, "IBM866"},
    {0x66, "IBM865"},
    {0x67, "IBM861"},
    {0x6A, "IBM737"},
    {0x6B, "IBM857"},
    {0xC8, "windows-1250"},
    {0xC9, "windows-1251"},
    {0xCA, "windows-1254"},
    {0xCB, "windows-1253"},
}};

// The result is not checked here; encode checks it by decoding the bytes again and comparing.
QByteArray encodedLossy(const char *name, QStringView text)
{
    QStringEncoder encoder(name, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString decoded(const char *name, QByteArrayView bytes)
{
    QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}
} // namespace

CodePage::CodePage(quint8 mark) : m_mark(mark)
{
    for (const Mark &page : otherPages) {
        // A code page this system cannot convert is read as Windows-1252 rather than refused.
        if (page.mark == mark && QStringDecoder(page.codec).isValid())
            m_name = page.codec;
    }
}

QString CodePage::decode(QByteArrayView bytes) const
{
    return m_name ? decoded(m_name, bytes) : LegacyText::fromWindows1252(bytes);
}

bool CodePage::encode(QStringView text, QByteArray &bytes) const
{
    if (!m_name)
        return LegacyText::toWindows1252(text, bytes);
    const QByteArray out = encodedLossy(m_name, text);
    // A round trip that changes the text means some character had no byte in this page, and bytes
    // is then left untouched.
    if (decoded(m_name, out) != text)
        return false;
    bytes = out;
    return true;
}

QString CodePage::outside(QStringView text) const
{
    if (!m_name)
        return LegacyText::outsideWindows1252(text);
    QString outside;
    // Works per code point, so a surrogate pair is tested as one character; each failing character
    // is added to the result only once.
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QByteArray ignored;
        if (!encode(character, ignored) && !outside.contains(character))
            outside += character;
    }
    return outside;
}

char CodePage::keyByte(QChar c) const
{
    QByteArray byte;
    // A character that encodes to more or fewer than one byte also gives '?'.
    if (!encode(QStringView(&c, 1), byte) || byte.size() != 1)
        return '?';
    return byte.at(0);
}

} // namespace xbase
