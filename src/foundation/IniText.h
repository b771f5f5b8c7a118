#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>

// The text of an INI settings file as QSettings (IniFormat) reads and writes
// it, so that files written by either read the same through both: sections,
// "%"-escaped keys, quoted and backslash-escaped values in UTF-8, comma lists,
// and the "@"-forms of values that are no text.
//
// A key is named as QSettings names it: "Name" in the general section,
// "Section/Name" in another. A value is kept as the text after its "=": what
// was read is written back as it was, byte for byte.
class IniText
{
public:
    struct Entry
    {
        QString key;
        QByteArray raw; // the value as it stands in the file
    };

    // Where a text stops being settings text, counting lines from 1.
    struct Damage
    {
        enum Kind { None, ControlByte, NotUtf8, NotASetting };
        Kind kind = None;
        qsizetype line = 0;
    };

    // The entries in the order of the file; a key given twice keeps its last
    // value, at the place of its first. badLine: where the first line stands
    // that is neither blank, a comment, a section nor a key with its value
    // (QSettings' format error; the line is left out, as QSettings leaves it
    // out), -1 when there is none.
    static QList<Entry> parse(QByteArrayView text, qsizetype *badLine = nullptr);
    // A text QSettings would take for settings holds no control byte below
    // 0x20 but line ends and tabs (it writes them escaped; DEL it writes as it
    // is), is UTF-8 and parses without a bad line: anything else is a damaged
    // file or no settings file at all.
    static Damage check(QByteArrayView text);
    // What a damaged text still tells: the entries of the lines that are
    // settings text on their own, in sections whose own line is sound.
    static QList<Entry> soundLines(QByteArrayView text);
    // The whole file: sections in the order of their first key, each key once.
    static QByteArray compose(const QList<Entry> &entries);

    // The value of a raw text, as QSettings reads it.
    static QVariant value(QByteArrayView raw);
    // The raw text of a value, as QSettings writes it, but for the characters
    // it writes as they are and a reader may take for a line end or lose (DEL,
    // C1 controls, U+2028, U+2029, U+FEFF): escaped, as QSettings reads them.
    static QByteArray raw(const QVariant &value);
};
