#include "LegacyText.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <array>

namespace {
// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined map to the control character of the same number, as Windows does,
// so that such bytes survive a round trip.
constexpr std::array<char16_t, 32> highControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar characterOf(uchar byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(highControls[byte - 0x80]);
    return QChar(byte);
}

// The byte of a code point, or -1 when Windows-1252 has none.
int windows1252Byte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        if (highControls[i] == codePoint)
            return int(0x80 + i);
    }
    return -1;
}

char byteOrMark(char32_t codePoint)
{
    const int byte = windows1252Byte(codePoint);
    return byte < 0 ? '?' : char(byte);
}

// Appends the bytes of text; false, with bytes as they were, at the first
// character without a byte.
bool appendWindows1252(QStringView text, QByteArray &bytes)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char *to = bytes.data() + start;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const int byte = u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? int(u) : windows1252Byte(u);
        if (byte < 0) { // a surrogate half never has one
            bytes.truncate(start);
            return false;
        }
        *to++ = char(byte);
    }
    return true;
}
} // namespace

QString LegacyText::decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;

    return fromWindows1252(bytes);
}

QString LegacyText::fromWindows1252(QByteArrayView bytes)
{
    // Most stored texts have no byte in 0x80..0x9F, where alone the code page
    // differs from Latin-1.
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = characterOf(uchar(c.unicode()));
    }
    return text;
}

bool LegacyText::toWindows1252(QStringView text, QByteArray &bytes)
{
    QByteArray out;
    if (!appendWindows1252(text, out))
        return false;
    bytes = out;
    return true;
}

QString LegacyText::outsideWindows1252(QStringView text)
{
    QString outside;
    for (const char32_t codePoint : text.toUcs4()) {
        if (windows1252Byte(codePoint) >= 0)
            continue;
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (!outside.contains(character))
            outside += character;
    }
    return outside;
}

QString LegacyText::refusal(const QString &characters)
{
    QStringList named;
    for (const char32_t codePoint : characters.toUcs4())
        named.append(QStringLiteral("\u201E%1\u201C").arg(QString::fromUcs4(&codePoint, 1)));
    return QStringLiteral("Diese Zeichen kann die Datenbank nicht speichern: %1. "
                          "Bitte ersetzen Sie sie, zum Beispiel durch Buchstaben ohne Sonderzeichen.")
        .arg(named.join(QStringLiteral(", ")));
}

void LegacyText::appendEncoded(const QString &text, QByteArray &bytes)
{
    if (!appendWindows1252(text, bytes)) // every character has its byte: the common case, one pass
        bytes += encode(text);
}

QByteArray LegacyText::encode(const QString &text)
{
    QByteArray bytes;
    if (appendWindows1252(text, bytes))
        return bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4())
        bytes.append(byteOrMark(codePoint));
    return bytes;
}

Result<QString> LegacyText::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error::io(file.errorString(), path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Error::io(file.errorString(), path);
    return decode(bytes);
}

Result<void> LegacyText::writeFile(const QString &path, const QString &text)
{
    const QByteArray bytes = encode(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Error::io(file.errorString(), path);
    return {};
}

QString LegacyText::pathIn(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    for (const QString &file : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (file.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    }
    return dir.filePath(fileName);
}
