/*
 * Writes an MSZIP cabinet in a single pass. First the header and file directory are built with
 * zero placeholders, only to learn their length, and the file seeks past that space. Next the
 * compressed data records are written, and finally the file seeks back to write the real header
 * with the cabinet size, the data offset and the block count. BlockSource reads all entries as one
 * continuous byte stream cut into blocks, and dataRecord turns each block into a record. Blocks
 * are gathered in batches of deferred calls, and their records are written in the order the blocks
 * were read.
 */
#include "CabWriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// These are the fixed sizes of the cabinet header with no reserved space and of the single folder
// entry; the first file entry starts right after both.
constexpr int HeaderSize = 36;
constexpr int FolderSize = 8;
// This is the number of bytes in a file entry before its name.
constexpr int FileFixedSize = 16;
constexpr quint16 Mszip = 1;
constexpr quint16 ArchiveAttribute = 0x20;
// This attribute bit marks a name as UTF-8; it is set only for names containing a byte of 0x80 or
// above.
constexpr quint16 NameIsUtf8 = 0x80;
// The block count is a 16-bit field in the folder entry.
constexpr int MaxBlocks = 0xFFFF;

void putU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The cabinet checksum: the little-endian words XORed, a short tail read high byte first.
quint32 checksum(const uchar *data, qsizetype length, quint32 seed)
{
    quint32 sum = seed;
    qsizetype i = 0;
    for (; i + 4 <= length; i += 4)
        sum ^= qFromLittleEndian<quint32>(data + i);
    quint32 tail = 0;
    // The 0 to 3 bytes left over form the tail. For example, with 6 bytes one word is XORed in,
    // and then tail = b4 << 8 | b5.
    switch (length - i) {
    case 3:
        tail |= quint32(data[i++]) << 16;
        [[fallthrough]];
    case 2:
        tail |= quint32(data[i++]) << 8;
        [[fallthrough]];
    case 1:
        tail |= data[i];
        break;
    default:
        break;
    }
    return sum ^ tail;
}

// A raw deflate stream per thread, reset for every block rather than set up anew.
class Deflater
{
public:
    // A negative window size gives raw deflate, with no zlib header or trailer.
    Deflater() { deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY); }
    ~Deflater() { deflateEnd(&m_stream); }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;
    z_stream &stream()
    {
        // Each call resets the stream, so every block starts without any history from earlier
        // blocks.
        deflateReset(&m_stream);
        return m_stream;
    }

private:
    z_stream m_stream{};
};

// One CFDATA record: checksum, sizes, "CK" and the block as raw deflate.
QByteArray dataRecord(const QByteArray &plain)
{
    // The stream is thread_local, so each thread that builds records keeps a stream of its own.
    thread_local Deflater deflater;
    z_stream &stream = deflater.stream();
    // deflateBound gives the largest size the block can compress to, so a single Z_FINISH call
    // always fits; the two extra bytes hold "CK".
    QByteArray packed(2 + int(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    packed[0] = 'C';
    packed[1] = 'K';
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data() + 2);
    stream.avail_out = uInt(packed.size() - 2);
    deflate(&stream, Z_FINISH);
    packed.truncate(2 + int(stream.total_out));

    QByteArray sizes;
    // The compressed size includes the "CK" signature. Both sizes fit in 16 bits because a block
    // holds at most BlockSize plain bytes.
    putU16(sizes, quint16(packed.size()));
    putU16(sizes, quint16(plain.size()));
    const auto *bytes = reinterpret_cast<const uchar *>(packed.constData());
    // The checksum covers the compressed bytes first and then the four size bytes, with the first
    // result seeding the second.
    const quint32 sum = checksum(reinterpret_cast<const uchar *>(sizes.constData()), 4,
                                 checksum(bytes, packed.size(), 0));
    QByteArray record;
    record.reserve(8 + packed.size());
    putU32(record, sum);
    record.append(sizes);
    record.append(packed);
    return record;
}

// DOS date and time of the file's last change.
std::pair<quint16, quint16> dosStamp(const QFileInfo &info)
{
    const QDateTime stamp = info.lastModified();
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    // Years beyond the 7-bit DOS year field are clamped, so a file dated 1975 is stored as 1980.
    const int year = std::clamp(date.year(), 1980, 2107);
    // DOS time keeps seconds in steps of two, so 14:30:59 is stored as 14 << 11 | 30 << 5 | 29.
    return {quint16(((year - 1980) << 9) | (date.month() << 5) | date.day()),
            quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2))};
}

bool isAscii(const QByteArray &name)
{
    return std::all_of(name.cbegin(), name.cend(), [](char c) { return uchar(c) < 0x80; });
}

// Feeds the files' bytes on as one stream, block by block.
class BlockSource
{
public:
    // The source holds references to both lists, so the lists must outlive it.
    BlockSource(const QList<CabEntry> &entries, const QList<qint64> &sizes) : m_entries(entries), m_sizes(sizes) {}

    // The next block (empty at the end); an error when a file cannot be read
    // or no longer has the size it had when the list was made.
    Result<QByteArray> next(const std::function<void()> &fileDone)
    {
        QByteArray block;
        // A block may span several files. Only the last block can be shorter than BlockSize,
        // unless a read fails first.
        while (block.size() < CabWriter::BlockSize && m_index < m_entries.size()) {
            if (!m_file.isOpen()) {
                m_file.setFileName(m_entries[m_index].path);
                if (!m_file.open(QIODevice::ReadOnly))
                    return Error::io(CabWriter::tr("Die Datei %1 kann nicht gelesen werden.").arg(m_file.fileName()),
                                     m_file.errorString());
                // Reads are bounded by the size measured up front, so a file that has grown since
                // then contributes only its earlier length.
                m_left = m_sizes[m_index];
            }
            const QByteArray chunk = m_file.read(std::min<qint64>(m_left, CabWriter::BlockSize - block.size()));
            // An empty read while bytes are still owed means the file has shrunk.
            if (chunk.isEmpty() && m_left > 0)
                return Error::io(CabWriter::tr("Die Datei %1 wurde während der Sicherung verändert.")
                                     .arg(m_file.fileName()),
                                 m_file.fileName());
            block.append(chunk);
            m_left -= chunk.size();
            // An empty file reaches this point on its first pass, with nothing read: it is closed
            // and counted at once.
            if (m_left == 0) {
                m_file.close();
                ++m_index;
                // Progress counts a file as done when its last byte is taken, which is before its
                // block is compressed.
                fileDone();
            }
        }
        return block;
    }

private:
    const QList<CabEntry> &m_entries;
    const QList<qint64> &m_sizes;
    QFile m_file;
    int m_index = 0;
    qint64 m_left = 0;
};

QByteArray directory(const QList<CabEntry> &entries, const QList<qint64> &sizes, quint32 cabinetSize,
                     quint32 dataStart, quint16 blocks)
{
    // With zero placeholders the result has the same length as the final directory, because names
    // and counts do not change; this lets write size the gap first.
    QByteArray files;
    quint32 offset = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QByteArray name = entries[i].name.toUtf8();
        const auto [date, time] = dosStamp(QFileInfo(entries[i].path));
        putU32(files, quint32(sizes[i]));
        // Each offset is the file's start within the folder's uncompressed stream; for example,
        // files of 10 and 20 bytes get offsets 0 and 10.
        putU32(files, offset);
        putU16(files, 0); // the one folder
        putU16(files, date);
        putU16(files, time);
        putU16(files, ArchiveAttribute | (isAscii(name) ? 0 : NameIsUtf8));
        files.append(name).append('\0');
        offset += quint32(sizes[i]);
    }
    QByteArray head;
    head.append("MSCF", 4);
    putU32(head, 0);
    putU32(head, cabinetSize);
    putU32(head, 0);
    // This is the offset of the first file entry, which comes right after the header and the one
    // folder entry.
    putU32(head, HeaderSize + FolderSize); // the first file entry
    putU32(head, 0);
    head.append(char(3)).append(char(1)); // format version 1.3
    putU16(head, 1);
    putU16(head, quint16(entries.size()));
    putU16(head, 0); // no flags: a single cabinet without reserved space
    putU16(head, 0);
    putU16(head, 0);
    // This is where the folder's data records begin, which is the length of this directory.
    putU32(head, dataStart);
    putU16(head, blocks);
    putU16(head, Mszip);
    return head + files;
}

} // namespace

Result<void> CabWriter::write(const QString &target, const QList<CabEntry> &entries,
                              const CabArchive::Progress &progress)
{
    const QString failed = tr("Die Sicherungskopie %1 konnte nicht geschrieben werden.").arg(target);
    QList<qint64> sizes;
    qint64 total = 0;
    for (const CabEntry &entry : entries) {
        sizes.append(QFileInfo(entry.path).size());
        total += sizes.last();
    }
    // The file count is a 16-bit field, the data must fit into 65535 blocks of 32768 bytes, and
    // the total is kept below 2^31 for the 32-bit offsets.
    if (entries.size() > 0xFFFF || total > qint64(MaxBlocks) * BlockSize || total > 0x7FFFFFFF)
        return Error::io(failed, tr("Zu viele oder zu große Dateien für eine Sicherungskopie."));

    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Error::io(failed, out.errorString());
    // Only the length of the placeholder directory is used here.
    const quint32 dataStart = quint32(directory(entries, sizes, 0, 0, 0).size());
    out.seek(dataStart);

    int done = 0;
    const auto fileDone = [&] {
        ++done;
        if (progress)
            progress(done, int(entries.size()));
    };
    BlockSource source(entries, sizes);
    // A batch holds four blocks per reported hardware thread, but at least eight, which also
    // covers a report of 0.
    const int batch = int(std::max(2u, std::thread::hardware_concurrency())) * 4;
    int blocks = 0;
    for (bool more = true; more;) {
        std::vector<std::future<QByteArray>> packing;
        while (int(packing.size()) < batch) {
            Result<QByteArray> block = source.next(fileDone);
            if (!block)
                return Error::io(failed, block.error().text);
            if (block->isEmpty()) {
                more = false;
                break;
            }
            // The deferred call takes a copy of the block and compresses it only when get() is
            // called below, on the calling thread.
            packing.push_back(std::async(std::launch::deferred, dataRecord, QByteArray(*block)));
        }
        for (auto &record : packing) {
            const QByteArray bytes = record.get();
            // A short write counts as a failure.
            if (out.write(bytes) != bytes.size())
                return Error::io(failed, out.errorString());
            ++blocks;
        }
    }
    // After the last record, the write position equals the size of the whole cabinet.
    const quint32 size = quint32(out.pos());
    out.seek(0);
    // The directory is rebuilt with the real values and written over the placeholder space at the
    // start of the file.
    const QByteArray head = directory(entries, sizes, size, dataStart, quint16(blocks));
    if (out.write(head) != head.size() || !out.flush())
        return Error::io(failed, out.errorString());
    return {};
}
