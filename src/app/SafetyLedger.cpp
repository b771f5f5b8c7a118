/*
 * Loads, checks and rewrites the record of proven copies: one line per copy, with its
 * percent-encoded file name followed by two stat identities of five numbers each. The constructor
 * reads the record. provesEqual checks the stored identities against fresh stat results. The note
 * functions add or drop one copy's entry. save rewrites the record atomically, and only when
 * something was noted since loading.
 */
#include "SafetyLedger.h"

#include "Clock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

// 1 + 5 + 5: the name, the table file's identity, then the copy's identity.
constexpr int ledgerFields = 11; // the copy's name, then five numbers for each identity
constexpr qint64 ledgerNsPerSecond = 1'000'000'000;

QByteArray ledgerNumbers(const SafetyLedger::Identity &identity)
{
    return QByteArray::number(identity.device) + ' ' + QByteArray::number(identity.inode) + ' '
        + QByteArray::number(identity.size) + ' ' + QByteArray::number(identity.modifiedNs) + ' '
        + QByteArray::number(identity.changedNs);
}

// Five numbers from at; nothing when one does not read as a number.
std::optional<SafetyLedger::Identity> ledgerIdentity(const QList<QByteArray> &fields, int at)
{
    // Each flag is set by its own conversion, so one unreadable number rejects the whole identity.
    bool ok[5] = {};
    SafetyLedger::Identity identity{fields[at].toULongLong(&ok[0]), fields[at + 1].toULongLong(&ok[1]),
                                    fields[at + 2].toLongLong(&ok[2]), fields[at + 3].toLongLong(&ok[3]),
                                    fields[at + 4].toLongLong(&ok[4])};
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool read) { return read; }))
        return std::nullopt;
    return identity;
}

bool ledgerSettled(const SafetyLedger::Identity &identity, qint64 nowNs)
{
    // With SettledSeconds 2 and a current time of 10 000 000 000 ns, a change time of 8 000 000
    // 000 counts as settled but 8 500 000 000 does not. Both the change and modification times
    // must be old enough.
    return identity.changedNs <= nowNs - SafetyLedger::SettledSeconds * ledgerNsPerSecond
        && identity.modifiedNs <= nowNs - SafetyLedger::SettledSeconds * ledgerNsPerSecond;
}

} // namespace

SafetyLedger::SafetyLedger(const QString &safety) : m_safety(safety)
{
    QFile record(m_safety + recordName());
    if (!record.open(QIODevice::ReadOnly))
        return;
    // The trailing newline yields an empty last line, which the field count skips.
    const QList<QByteArray> lines = record.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != ledgerFields || fields[0].isEmpty())
            continue; // a line cut short by a crash is simply not known
        const auto file = ledgerIdentity(fields, 1);
        const auto copy = ledgerIdentity(fields, 6);
        // A line with either identity unreadable is dropped, so that copy is compared again.
        if (file && copy)
            m_proven.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(fields[0])), {*file, *copy});
    }
}

std::optional<SafetyLedger::Identity> SafetyLedger::identityOf(const QString &path)
{
    struct stat info{};
    // Anything other than a regular file yields no identity and so can never prove a copy.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Seconds and nanoseconds are combined into a single nanosecond count, the same form the
    // record stores.
    return Identity{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                    qint64(info.st_mtim.tv_sec) * ledgerNsPerSecond + info.st_mtim.tv_nsec,
                    qint64(info.st_ctim.tv_sec) * ledgerNsPerSecond + info.st_ctim.tv_nsec};
}

bool SafetyLedger::provesEqual(const QString &file, const QString &copy) const
{
    // Entries are keyed by the copy's file name alone. The table file's device and inode in the
    // stored identity tie it to one file.
    const auto proven = m_proven.constFind(QFileInfo(copy).fileName());
    if (proven == m_proven.cend())
        return false;
    const auto fileNow = identityOf(file);
    const auto copyNow = identityOf(copy);
    return fileNow && copyNow && *fileNow == proven->first && *copyNow == proven->second;
}

void SafetyLedger::noteEqual(const QString &copy, const std::optional<Identity> &fileBefore, const QString &file)
{
    note(copy, fileBefore, file, true);
}

void SafetyLedger::noteCopied(const QString &copy, const std::optional<Identity> &fileBefore, const QString &file)
{
    note(copy, fileBefore, file, false);
}

void SafetyLedger::note(const QString &copy, const std::optional<Identity> &fileBefore, const QString &file,
                        bool copySettles)
{
    const QString name = QFileInfo(copy).fileName();
    const auto fileNow = identityOf(file);
    const auto copyNow = identityOf(copy);
    // The clock gives milliseconds, converted here to the nanosecond scale of the stat times.
    const qint64 now = Clock::now().toMSecsSinceEpoch() * 1'000'000;
    // Set even when an entry is only removed, so save also writes out removals.
    m_noted = true;
    // The entry is dropped if the file's identity was unknown beforehand, changed during the
    // comparison, is gone, or changed too recently. For noteEqual the copy must also have settled.
    if (!fileBefore || fileNow != fileBefore || !copyNow || !ledgerSettled(*fileNow, now)
        || (copySettles && !ledgerSettled(*copyNow, now))) {
        m_proven.remove(name); // compared again next time
        return;
    }
    m_proven.insert(name, {*fileNow, *copyNow});
}

void SafetyLedger::save() const
{
    // Nothing was noted, so the record on disk still matches what was loaded.
    if (!m_noted)
        return;
    QByteArray text;
    // Percent-encoding keeps spaces and newlines in a name from splitting the fields or lines.
    for (auto it = m_proven.cbegin(); it != m_proven.cend(); ++it)
        text += it.key().toUtf8().toPercentEncoding() + ' ' + ledgerNumbers(it->first) + ' '
            + ledgerNumbers(it->second) + '\n';
    QSaveFile out(m_safety + recordName());
    // Commit happens only after a complete write. Otherwise QSaveFile discards the new text and
    // the old record stays.
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size())
        (void)out.commit();
}
