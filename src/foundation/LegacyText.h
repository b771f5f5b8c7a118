#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The 8-bit text files that Windows installations write (exchange files, chart
// files, name lists) hold Windows-1252. Newer files may hold UTF-8, so reading
// takes UTF-8 when the bytes are valid UTF-8 and Windows-1252 otherwise;
// writing always gives Windows-1252, which older installations can read.
class LegacyText
{
public:
    static QString decode(const QByteArray &bytes);
    // Characters outside Windows-1252 become "?", as the Windows conversion writes them.
    static QByteArray encode(const QString &text);
    // The same, appended to bytes: a long file written line by line takes no copy per line.
    static void appendEncoded(const QString &text, QByteArray &bytes);

    // Windows-1252 alone, for stores that declare it (tables): no UTF-8 guess on
    // reading, and no silent "?" on writing.
    static QString fromWindows1252(QByteArrayView bytes);
    // False, with bytes untouched, when a character has no Windows-1252 byte.
    static bool toWindows1252(QStringView text, QByteArray &bytes);
    // The characters of text that Windows-1252 cannot hold, each once, in order.
    static QString outsideWindows1252(QStringView text);
    // The German sentence that names characters a store cannot hold.
    static QString refusal(const QString &characters);

    // Failures carry the system's reason as text and the path as detail; the
    // caller words the message. Writing replaces the file as a whole: a failed
    // write leaves the old file untouched.
    static Result<QString> readFile(const QString &path);
    static Result<void> writeFile(const QString &path, const QString &text);

    // The path of fileName in folder; a file of that name in another case
    // (a folder copied from Windows) is taken instead.
    static QString pathIn(const QString &folder, const QString &fileName);
};
