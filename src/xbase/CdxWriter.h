#pragma once

#include "Result.h"
#include "CdxStamp.h"
#include "DiskFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace xbase {

// One tag as it goes into the compound index file: keys already in their stored
// form (character keys blank-padded, date keys in the 8-byte sortable form),
// sorted by (key, recno).
struct CdxTag
{
    QString name;       // as stored: first 10 characters, upper case
    QString expression; // key expression text
    int keyLength = 0;
    bool dateKey = false;
    bool unique = false;
    std::vector<std::pair<QByteArray, quint32>> entries;
};

// Writes a whole compact compound index (CDX) file; the file is replaced at once.
class CdxWriter
{
public:
    // stamp: the state of the table the tags were taken from (CdxStamp); its
    // index hash is filled in here. Gives the index hash.
    // written, when given, receives the file's bytes and the offsets of the
    // tags' headers, in the order of tags.
    struct Written
    {
        QByteArray file;
        std::vector<quint32> headers;
    };
    // durability: Unsynced only where the file's stamp is checked before its tags are taken.
    static Result<quint64> write(const QString &path, const QList<CdxTag> &tags, const CdxStamp &stamp = {},
                                 Written *written = nullptr,
                                 DiskFile::Durability durability = DiskFile::Durability::Synced);
    // Brings the stamp of an index file whose keys are still right up to date, in
    // place; the stamp carries the index hash of the file as it was written.
    static Result<void> restamp(const QString &path, const CdxStamp &stamp);
    static QByteArray dateKey(const QByteArray &ccyymmdd); // 8-byte sortable form; blank date first
    // The same written to key (8 bytes), from length bytes of a record.
    static void dateKeyInto(const char *ccyymmdd, int length, char *key);
    // Back: the eight digits of the day a stored date key holds; false for day
    // 0, which blank and unreadable dates share.
    static bool dateOfKey(const char *key, char *ccyymmdd);
};

} // namespace xbase
