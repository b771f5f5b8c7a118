/*
 * Keeps in-place changes to an index file's pages from being left half done. write() builds the
 * whole journal in memory (index file name, each page's offset and new bytes, and a hash over all
 * of it), writes it to its own file, then writes the pages into the index and removes the journal.
 * finish() runs when a table is opened: it replays the pages of a journal that passes every check
 * and removes any journal it finds. Under a running durable FileTransaction, write() skips its own
 * journal and hands each page's old bytes to DiskFile instead.
 */
#include "CdxJournal.h"

#include "ContentHash.h"
#include "DiskFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

// Layout: "QKJ1", LE32 length and the index file's name (UTF-8, no folder),
// LE32 page count, per page LE32 offset and its bytes, then LE64 hash of all before.

namespace xbase {

namespace {

const QByteArray JournalMark = "QKJ1";
// finish() reads every page back as exactly this many bytes, so a journal whose pages have another
// length fails its size check and is dropped.
constexpr int PageSize = CdxPages::PageSize;

Error journalError(const QString &path, const QString &why)
{
    return Error::io(QStringLiteral("Index kann nicht nachgeführt werden"), QStringLiteral("%1: %2").arg(path, why));
}

} // namespace

QString CdxJournal::pathFor(const QString &tablePath)
{
    const QFileInfo table(tablePath);
    // For example, "/data/tiere.dbf" gives "/data/.tiere.dbf.pages".
    return table.absolutePath() + QStringLiteral("/.") + table.fileName() + QStringLiteral(".pages");
}

Result<void> CdxJournal::write(const QString &journalPath, const QString &indexPath,
                               const std::vector<CdxPages::Page> &pages)
{
    // A durable transaction keeps what the pages overwrite in its own journal.
    if (const FileTransaction *running = FileTransaction::current();
        running && running->mode() == FileTransaction::Mode::Durable) {
        auto opened = DiskFile::openExisting(indexPath);
        if (!opened)
            return opened.error();
        for (const CdxPages::Page &page : pages) {
            if (auto written = opened.value().write(page.offset, page.bytes, page.before); !written)
                return written;
        }
        return {};
    }
    // Only the file name is stored, so finish() looks for the index in the journal's own folder.
    const QByteArray name = QFileInfo(indexPath).fileName().toUtf8();
    QByteArray journal = JournalMark;
    char word[8];
    qToLittleEndian<quint32>(quint32(name.size()), word);
    journal.append(word, 4).append(name);
    qToLittleEndian<quint32>(quint32(pages.size()), word);
    journal.append(word, 4);
    for (const CdxPages::Page &page : pages) {
        qToLittleEndian<quint32>(page.offset, word);
        journal.append(word, 4).append(page.bytes);
    }
    // The hash covers every byte before it, from the mark on.
    qToLittleEndian<quint64>(ContentHash::of(journal.constData(), journal.size()), word);
    journal.append(word, 8);

    // The journal is written and closed before any index page is touched, so a kill at any point
    // leaves either no pages changed or a whole journal.
    auto created = DiskFile::create(journalPath);
    if (!created)
        return created.error();
    DiskFile record = std::move(created.value());
    if (auto written = record.write(0, journal); !written)
        return written;
    record.close();

    // If the index cannot be opened, the whole journal stays on disk and the next finish() writes
    // the pages.
    auto opened = DiskFile::openExisting(indexPath);
    if (!opened)
        return opened.error();
    DiskFile index = std::move(opened.value());
    for (const CdxPages::Page &page : pages) {
        if (auto written = index.write(page.offset, page.bytes, page.before); !written)
            return written; // the journal stays: the next open finishes
    }
    index.close();
    // If removal fails, the pages are already written; a later finish() only writes the same bytes
    // again.
    if (!DiskFile::remove(journalPath))
        return journalError(journalPath, QStringLiteral("Journal kann nicht entfernt werden"));
    return {};
}

Result<void> CdxJournal::finish(const QString &journalPath)
{
    // No journal means the last write() completed, or it was never started.
    if (!QFileInfo::exists(journalPath))
        return {};
    auto opened = DiskFile::openExisting(journalPath);
    if (!opened)
        return opened.error();
    DiskFile record = std::move(opened.value());
    const auto read = record.read(0, record.size());
    record.close();
    if (!read)
        return read.error();
    const QByteArray &j = read.value();
    const char *p = j.constData();
    const qint64 size = j.size();
    // 20 bytes is the least a journal can hold: mark 4, name length 4, page count 4, hash 8. The
    // stored hash must match the hash of everything before the last 8 bytes.
    bool whole = size >= 20 && j.startsWith(JournalMark)
                 && qFromLittleEndian<quint64>(p + size - 8) == ContentHash::of(p, size - 8);
    std::vector<CdxPages::Page> pages;
    QString name;
    if (whole) {
        const qint64 nameLength = qFromLittleEndian<quint32>(p + 4);
        // The name and the count word must fit before the count is read. For example, a name
        // length of 9 needs at least 8 + 9 + 4 + 8 = 29 bytes.
        whole = 8 + nameLength + 4 + 8 <= size;
        if (whole) {
            name = QString::fromUtf8(p + 8, nameLength);
            const qint64 count = qFromLittleEndian<quint32>(p + 8 + nameLength);
            qint64 at = 8 + nameLength + 4;
            // The size must match exactly. With a 9-byte name and 2 pages it is 21 + 2 × (4 +
            // PageSize) + 8. An empty name or one with a slash would point outside the journal's
            // folder, so the journal is rejected.
            whole = !name.isEmpty() && !name.contains(QLatin1Char('/')) && at + count * (4 + PageSize) + 8 == size;
            for (qint64 i = 0; whole && i < count; ++i, at += 4 + PageSize)
                pages.push_back({qFromLittleEndian<quint32>(p + at), QByteArray(p + at + 4, PageSize), QByteArray()});
        }
    }
    if (whole) {
        const QString indexPath = QFileInfo(journalPath).absolutePath() + QLatin1Char('/') + name;
        // A journal whose index file is gone is removed without writing anything.
        if (QFileInfo::exists(indexPath)) {
            auto found = DiskFile::openExisting(indexPath);
            if (!found)
                return found.error();
            DiskFile index = std::move(found.value());
            for (const CdxPages::Page &page : pages) {
                if (auto written = index.write(page.offset, page.bytes); !written)
                    return written;
            }
            // The pages are synced before the journal goes, so its record does not vanish while
            // the pages may still be only in cache.
            if (auto synced = index.sync(); !synced)
                return synced;
        }
    }
    // A journal that failed its checks ends here too: it was cut short before any page was
    // written, so it is simply removed.
    if (!QFile::remove(journalPath))
        return journalError(journalPath, QStringLiteral("Journal kann nicht entfernt werden"));
    return {};
}

} // namespace xbase
