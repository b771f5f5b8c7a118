/*
 * Reads and writes the INI text of QSettings byte by byte. parse splits a text into logical lines
 * and section-qualified keys with their raw value bytes; value and raw convert between raw bytes
 * and QVariants; compose writes entries back under section headings. check reports the first
 * damaged line, and soundLines keeps the entries of the lines that are intact. A repeated key
 * replaces the earlier raw value but keeps the first one's position.
 */
#include "IniText.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";
// Skipped at the very start of a text by parse, check and soundLines.
constexpr QByteArrayView Utf8Mark = "\xef\xbb\xbf";

// DEL is no control byte here: QSettings writes it as it is.
bool isControlByte(char c)
{
    // Tab, line feed and carriage return are allowed; the uchar cast keeps bytes from 0x80 up,
    // negative as char, from counting as control bytes.
    return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// Where the line from start ends: at "\n", "\r\n", "\r" or the end of the text.
qsizetype lineEnd(QByteArrayView text, qsizetype start)
{
    while (start < text.size() && text[start] != '\n' && text[start] != '\r')
        ++start;
    return start;
}

// The number of the line that holds the byte at offset, counting from 1.
qsizetype lineNumber(QByteArrayView text, qsizetype offset)
{
    qsizetype number = 1;
    for (qsizetype start = 0; (start = lineEnd(text, start)) < offset; ++number)
        start += text.sliced(start).startsWith("\r\n") ? 2 : 1;
    return number;
}

bool isLineSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLineSpecial(char c) { return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\'; }
bool isHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int hexValue(char c)
{
    // Expects a valid hex digit; octal digits map to themselves too, which numberEscape relies on.
    return c <= '9' ? c - '0' : (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

// One logical line: quotes may span line ends, a backslash keeps the next
// character (a line end too), and ";" begins a comment.
struct Line
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // the first "=" outside quotes, in the text
};

bool readLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    // Blank lines and leading blanks are skipped, so start is the line's first content byte.
    while (start < size && isLineSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (!isLineSpecial(ch))
            continue;
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char next = data[i++];
                // A backslash takes the next byte; before "\r\n" or "\n\r" it takes both, so an
                // escaped line end joins the next line.
                if (i < size && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (i == start + 1) { // ";" opening the line: a comment line
            // The comment line and the blanks after it are skipped and the next line starts there;
            // comment lines in a row all go in one call.
            while (i < size && data[i] != '\n' && data[i] != '\r')
                ++i;
            while (i < size && isLineSpace(data[i]))
                ++i;
            start = i;
        } else if (!inQuotes) {
            // A ";" after content ends the line before it, and the next call, starting at that
            // ";", drops the rest as a comment line: "a=1 ;x" gives the line "a=1 ".
            --i;
            break;
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    // False only when nothing but blanks and comments is left, which ends parse's loop.
    return line.length > 0;
}

// "%XX" and "%UXXXX" stand for a character, "\" for "/".
QString unescapedKey(QByteArrayView key)
{
    // The key is decoded from UTF-8 before escapes are read: "%20" gives a blank, "%U00E9" gives
    // é.
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded.at(i);
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // Too few characters left, or digits that are not hex, leave the "%" as text and reading
        // goes on after it, so "%zz" stays "%zz".
        const ushort code = first + digits > size ? 0 : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Writes a key in the form unescapedKey reads: "/" becomes "\", letters, digits, "_", "-" and "."
// stay, other characters become "%XX" up to 0xFF, else "%UXXXX".
void escapedKey(const QString &key, QByteArray &out)
{
    for (const QChar c : key) {
        char16_t ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += HexDigits[ch / 16];
            out += HexDigits[ch % 16];
        } else {
            char code[4];
            for (int j = 3; j >= 0; --j, ch >>= 4)
                code[j] = HexDigits[ch % 16];
            out += "%U";
            out.append(code, 4);
        }
    }
}

void chopTrailingSpaces(QString &text, qsizetype limit)
{
    // Drops trailing blanks and tabs but never one before limit, so blanks from an escape or a
    // closed quote stay.
    qsizetype n = text.size() - 1;
    while (n >= limit && (text.at(n) == u' ' || text.at(n) == u'\t'))
        text.truncate(n--);
}

char escapedCharacter(char code)
{
    // Maps the byte after a backslash to its character; 0 leaves octal, hex, line ends and unknown
    // codes to the caller.
    switch (code) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return code;
    default: return 0;
    }
}

// A value's text: quotes keep spaces and commas, backslashes escape, and
// commas outside quotes make a list. True for a list (in list), else the text.
class ValueReader
{
public:
    explicit ValueReader(QByteArrayView raw) : m_raw(raw) {}

    // normal returns after each escape, closed quote or unquoted comma and is called again; at the
    // end the last item joins the list if a comma made one: "a, b" gives "a", "b".
    bool read(QString &text, QStringList &list)
    {
        skipSpaces();
        while (normal(text, list)) {
        }
        if (m_isList)
            list.append(text);
        return m_isList;
    }

private:
    void skipSpaces()
    {
        while (m_i < m_raw.size() && (m_raw[m_i] == ' ' || m_raw[m_i] == '\t'))
            ++m_i;
    }

    // Reads until an escape or a closed quote starts it over (true) or the text ends (false).
    bool normal(QString &text, QStringList &list)
    {
        qsizetype chopLimit = text.size();
        const qsizetype size = m_raw.size();
        while (m_i < size) {
            const char ch = m_raw[m_i];
            if (ch == '\\') {
                if (++m_i >= size)
                    return false;
                const char code = m_raw[m_i++];
                if (const char plain = escapedCharacter(code)) {
                    text += QLatin1Char(plain);
                    return true;
                }
                // A "\x" without a hex digit after it adds nothing, and reading goes on at that
                // byte.
                if (code == 'x') {
                    if (m_i >= size)
                        return false;
                    if (isHexDigit(uchar(m_raw[m_i])))
                        return numberEscape(text, 16, 0);
                } else if (code >= '0' && code <= '7') {
                    // The escape's own digit starts the octal value: "\101" reads 1, 8, then 65,
                    // an "A".
                    return numberEscape(text, 8, char16_t(code - '0'));
                } else if ((code == '\n' || code == '\r') && m_i < size) {
                    const char next = m_raw[m_i];
                    if ((next == '\n' || next == '\r') && next != code)
                        ++m_i;
                }
                // Unknown escape codes are dropped with their backslash; blanks already in text
                // are kept from here on.
                chopLimit = text.size();
            } else if (ch == '"') {
                ++m_i;
                // Any quote in the item keeps its trailing blanks, here and at the comma or end.
                m_quoted = true;
                m_inQuotes = !m_inQuotes;
                if (!m_inQuotes) {
                    skipSpaces();
                    return true;
                }
            } else if (ch == ',' && !m_inQuotes) {
                if (!m_quoted)
                    chopTrailingSpaces(text, chopLimit);
                if (!m_isList) {
                    m_isList = true;
                    list.clear();
                }
                list.append(text);
                text.clear();
                m_quoted = false;
                ++m_i;
                skipSpaces();
                return true;
            } else {
                // Copies the run up to the next backslash, quote or comma at once; starting at m_i
                // + 1 lets a comma inside quotes pass as plain text.
                qsizetype j = m_i + 1;
                while (j < size && m_raw[j] != '\\' && m_raw[j] != '"' && m_raw[j] != ',')
                    ++j;
                text += m_utf8.decode(m_raw.sliced(m_i, j - m_i));
                m_i = j;
            }
        }
        // An unquoted value loses its trailing blanks at the end: "a  " reads "a".
        if (!m_quoted)
            chopTrailingSpaces(text, chopLimit);
        return false;
    }

    // "\x" with hex digits or "\" with octal ones, as many as follow.
    bool numberEscape(QString &text, int base, char16_t value)
    {
        // Takes every following digit of the base with no count limit, the value kept to 16 bits:
        // "\x41" and "\101" both give "A".
        while (m_i < m_raw.size()) {
            const char c = m_raw[m_i];
            const bool digit = base == 16 ? isHexDigit(uchar(c)) : (c >= '0' && c <= '7');
            if (!digit) {
                text += QChar(value);
                return true;
            }
            value = char16_t(value * base + hexValue(c));
            ++m_i;
        }
        text += QChar(value);
        return false;
    }

    QByteArrayView m_raw;
    // One decoder for the whole value, as QSettings reads it: a byte order
    // mark is dropped only where the value's first decoded bytes begin.
    QStringDecoder m_utf8{QStringDecoder::Utf8};
    qsizetype m_i = 0;
    bool m_isList = false;
    bool m_inQuotes = false;
    bool m_quoted = false;
};

// "@Rect(1 2 3 4)": the numbers inside the parentheses.
QList<int> arguments(const QString &text, qsizetype from)
{
    QList<int> numbers;
    // Takes the text between from and the final ")" and splits it on blanks; a part that is no
    // number counts as 0.
    for (const QString &part : text.mid(from, text.size() - from - 1).split(u' ', Qt::SkipEmptyParts))
        numbers.append(part.toInt());
    return numbers;
}

QVariant streamedValue(const QString &text, qsizetype from, QDataStream::Version version)
{
    // Each character between the parentheses stands for one byte, as valueText writes it, read
    // back as a QVariant.
    QByteArray bytes = QStringView(text).sliced(from).chopped(1).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant result;
    stream >> result;
    return result;
}

QVariant textValue(const QString &s)
{
    if (!s.startsWith(u'@'))
        return s;
    // Only a known "@Type(...)" form with the right count of numbers becomes a typed value; "@@"
    // stands for a literal "@", and any other "@" text stays as written.
    if (s.endsWith(u')')) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(s).sliced(11).chopped(1).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return QStringView(s).sliced(8).chopped(1).toString();
        if (s.startsWith(QLatin1String("@Variant(")))
            return streamedValue(s, 9, QDataStream::Qt_4_0);
        if (s.startsWith(QLatin1String("@DateTime(")))
            return streamedValue(s, 10, QDataStream::Qt_5_6);
        if (s.startsWith(QLatin1String("@Rect("))) {
            if (const QList<int> n = arguments(s, 6); n.size() == 4)
                return QRect(n[0], n[1], n[2], n[3]);
        } else if (s.startsWith(QLatin1String("@Size("))) {
            if (const QList<int> n = arguments(s, 6); n.size() == 2)
                return QSize(n[0], n[1]);
        } else if (s.startsWith(QLatin1String("@Point("))) {
            if (const QList<int> n = arguments(s, 7); n.size() == 2)
                return QPoint(n[0], n[1]);
        } else if (s == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

QVariant listValue(QStringList list)
{
    // Each "@@" item loses one "@"; the first item with a single "@" returns every item through
    // textValue as a variant list, otherwise the string list comes back.
    for (QString &item : list) {
        if (!item.startsWith(u'@'))
            continue;
        if (item.size() < 2 || item.at(1) != u'@') {
            QVariantList values;
            for (const QString &each : std::as_const(list))
                values.append(textValue(each));
            return values;
        }
        item.remove(0, 1);
    }
    return list;
}

QString valueText(const QVariant &value)
{
    // Scalars go out as text, text holding a NUL as "@String(...)", Rect, Size and Point as
    // numbers, any other type as QDataStream bytes in "@Variant(...)", one character per byte.
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) + u')';
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QLatin1String("@String(") + text + u')';
        // A leading "@" is doubled so textValue does not take the text for a typed value: "@x" is
        // written "@@x".
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(QString::number(r.x()), QString::number(r.y()), QString::number(r.width()), QString::number(r.height()));
    }
    case QMetaType::QSize:
        return QStringLiteral("@Size(%1 %2)").arg(QString::number(value.toSize().width()), QString::number(value.toSize().height()));
    case QMetaType::QPoint:
        return QStringLiteral("@Point(%1 %2)").arg(QString::number(value.toPoint().x()), QString::number(value.toPoint().y()));
    default: {
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String("@Variant(") + QLatin1String(bytes.constData(), bytes.size()) + u')';
    }
    }
}

// Written as escapes although QSettings writes them as they are: DEL and the
// C1 controls (a settings file holds no control character), the line and
// paragraph separators (an editor breaks the line there), and the byte order
// mark (QSettings drops one that begins a value).
bool escapedInText(char16_t ch)
{
    return (ch >= 0x7F && ch <= 0x9F) || ch == 0x2028 || ch == 0x2029 || ch == 0xFEFF;
}

// Control characters as escapes, the rest in UTF-8 ("@ByteArray(" and
// "@Variant(" keep bytes: above 0x7E as escapes); quoted when it holds
// ";", "," or "=" or begins or ends with a blank.
void escapedText(const QString &text, QByteArray &out)
{
    bool needsQuotes = false;
    // After a "\0" or "\x" escape a following hex digit would join that number, so it is escaped
    // too: NUL then "1" gives "\0\x31".
    bool escapeNextIfDigit = false;
    // These two forms hold one byte per character, so characters from 0x7F up go out as "\x"
    // escapes, not as UTF-8.
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant(")));
    const qsizetype start = out.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case 0: out += "\\0"; escapeNextIfDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || (ch >= 0x7F && !utf8) || escapedInText(ch)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (ch < 0x80) {
                out += char(ch);
            } else {
                const bool pair = QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
                out += QStringView(text).sliced(i, pair ? 2 : 1).toUtf8();
                i += pair ? 1 : 0;
            }
        }
    }
    // The written text is quoted when it holds ";", "," or "=", or begins or ends with a blank,
    // since an unquoted value loses those blanks.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace

// Keys are the section plus the trimmed, unescaped key; the raw value is every byte after the
// first unquoted "=", untrimmed. A line that is neither heading nor setting is recorded as bad,
// the first one only.
QList<IniText::Entry> IniText::parse(QByteArrayView text, qsizetype *badLine)
{
    if (text.startsWith(Utf8Mark))
        text = text.sliced(Utf8Mark.size());
    QList<Entry> entries;
    QHash<QString, qsizetype> places;
    QString section; // empty, or the name with a "/"
    qsizetype bad = -1;
    qsizetype pos = 0;
    Line line;
    while (readLine(text, pos, line)) {
        const QByteArrayView content = text.sliced(line.start, line.length);
        if (content.startsWith('[')) {
            // A heading without "]" is bad, but the rest of its line still names the section.
            const qsizetype close = content.indexOf(']');
            if (close < 0 && bad < 0)
                bad = line.start;
            const QByteArray name = (close < 0 ? content.sliced(1) : content.sliced(1, close - 1)).toByteArray().trimmed();
            // [General] in any case is the root, whose keys have no prefix; "%General" names a
            // section called General, the form compose writes for it.
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else {
                section = name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.mid(1))
                                                                            : unescapedKey(name);
                section += u'/';
            }
            continue;
        }
        if (line.equals < 0) {
            if (!content.startsWith(';') && bad < 0)
                bad = line.start;
            continue;
        }
        const qsizetype equals = line.equals - line.start;
        Entry entry{section + unescapedKey(content.first(equals).trimmed()), content.sliced(equals + 1).toByteArray()};
        // A repeated key replaces the earlier raw value in place: the entry keeps its first
        // position and the last value wins.
        if (const auto found = places.constFind(entry.key); found != places.constEnd()) {
            entries[*found].raw = std::move(entry.raw);
        } else {
            places.insert(entry.key, entries.size());
            entries.append(std::move(entry));
        }
    }
    if (badLine)
        *badLine = bad < 0 ? -1 : lineNumber(text, bad);
    return entries;
}

// Physical lines are checked first for control bytes and invalid UTF-8; only a text passing both
// is parsed for its first line that is no setting.
IniText::Damage IniText::check(QByteArrayView text)
{
    if (text.startsWith(Utf8Mark))
        text = text.sliced(Utf8Mark.size());
    qsizetype number = 1;
    for (qsizetype start = 0; start < text.size(); ++number) {
        const qsizetype end = lineEnd(text, start);
        const QByteArrayView line = text.sliced(start, end - start);
        if (std::any_of(line.begin(), line.end(), isControlByte))
            return {Damage::ControlByte, number};
        if (!line.isValidUtf8())
            return {Damage::NotUtf8, number};
        start = end + (text.sliced(end).startsWith("\r\n") ? 2 : 1);
    }
    qsizetype bad = -1;
    parse(text, &bad);
    return bad < 0 ? Damage{} : Damage{Damage::NotASetting, bad};
}

// Each physical line is parsed alone under the last sound heading; a damaged line, one under a
// damaged heading, or one that fails to parse gives nothing. A value spanning lines is read only
// as far as its first line.
QList<IniText::Entry> IniText::soundLines(QByteArrayView text)
{
    if (text.startsWith(Utf8Mark))
        text = text.sliced(Utf8Mark.size());
    QList<Entry> entries;
    QHash<QString, qsizetype> places;
    QByteArray section = "[General]\n"; // empty below a damaged section line: its keys' section is not known
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = lineEnd(text, start);
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + (text.sliced(end).startsWith("\r\n") ? 2 : 1);
        const bool sound = line.isValidUtf8() && std::none_of(line.begin(), line.end(), isControlByte);
        if (line.trimmed().startsWith('[')) {
            // The heading's own bytes go before each following line, so parse applies its section
            // rules; a heading without "]" makes parse report a bad line, dropping every line
            // under it.
            section = sound ? line.toByteArray() + '\n' : QByteArray();
            continue;
        }
        if (!sound || section.isEmpty())
            continue;
        qsizetype bad = -1;
        for (Entry &entry : parse(section + line.toByteArray(), &bad)) {
            // parse has set bad before the loop starts, so a failing line loses all its entries.
            if (bad >= 0)
                break;
            if (const auto found = places.constFind(entry.key); found != places.constEnd()) {
                entries[*found].raw = std::move(entry.raw);
            } else {
                places.insert(entry.key, entries.size());
                entries.append(std::move(entry));
            }
        }
    }
    return entries;
}

// Groups entries by the key's part before the first "/", in first-appearance order, one heading
// each: "a/b/c" goes under [a] as "b\c", which parse reads back as "a/b/c".
QByteArray IniText::compose(const QList<Entry> &entries)
{
    QStringList sections;
    QHash<QString, QByteArray> bodies;
    for (const Entry &entry : entries) {
        const qsizetype slash = entry.key.indexOf(u'/');
        const QString section = slash < 0 ? QString() : entry.key.left(slash);
        if (!bodies.contains(section))
            sections.append(section);
        QByteArray &body = bodies[section];
        escapedKey(slash < 0 ? entry.key : entry.key.mid(slash + 1), body);
        body += '=' + entry.raw + '\n';
    }
    QByteArray out;
    for (const QString &section : std::as_const(sections)) {
        QByteArray head;
        escapedKey(section, head);
        // A section named general, in any case, is written "%General" so parse does not take it
        // for the root.
        if (head.isEmpty())
            head = "General";
        else if (head.compare("general", Qt::CaseInsensitive) == 0)
            head = "%General";
        if (!out.isEmpty())
            out += '\n';
        out += '[' + head + "]\n" + bodies.value(section);
    }
    return out;
}

// A raw value is a list when it holds an unquoted comma, else one text that may name a typed
// value: "1, 2" gives a string list, "@Size(3 4)" a QSize.
QVariant IniText::value(QByteArrayView raw)
{
    QString text;
    QStringList list;
    if (ValueReader(raw).read(text, list))
        return listValue(std::move(list));
    return textValue(text);
}

// A string list, or a variant list of any length but one, is written as items joined by ", ", an
// empty one as "@Invalid()"; a one-item variant list goes through "@Variant(...)".
QByteArray IniText::raw(const QVariant &value)
{
    const int type = value.metaType().id();
    QByteArray out;
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty())
            return "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ", ";
            // Each item is escaped alone, so a comma inside an item is quoted and only the joining
            // commas split the list again.
            escapedText(valueText(items.at(i)), out);
        }
        return out;
    }
    escapedText(valueText(value), out);
    return out;
}
