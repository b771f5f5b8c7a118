#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>

// What the safety copy has proven of its copies, kept in the safety folder:
// for each copy, the identity of the table file it was found equal to and of
// the copy itself (device, inode, size, modification and change time). While
// both identities stand, the copy still equals its table and neither needs
// reading: every write gives a file a new change time, which no program can
// set back. A file changed within the last seconds is not recorded, since a
// coarse clock could give a write in the same tick the same times; a copy
// this program has just written and read back is the exception, as nothing
// else writes the safety folder: it is recorded once its table has settled.
//
// The record is only a short cut: when it is missing, unreadable or does not
// fit, the files are compared byte for byte as without it.
class SafetyLedger
{
public:
    // safety: the safety folder, ending with "/".
    explicit SafetyLedger(const QString &safety);

    // The copy was proven equal to the file and neither has changed since.
    bool provesEqual(const QString &file, const QString &copy) const;
    // The two were just found equal; fileBefore is the file's identity taken
    // before they were compared, so that a change meanwhile is not recorded.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Identity &) const = default;
    };
    static std::optional<Identity> identityOf(const QString &path);
    void noteEqual(const QString &copy, const std::optional<Identity> &fileBefore, const QString &file);
    // A copy just written and found equal byte for byte, fileBefore taken
    // before the copy began: recorded when the file had settled by then and
    // is unchanged since, whatever the copy's own times.
    void noteCopied(const QString &copy, const std::optional<Identity> &fileBefore, const QString &file);
    // Writes the record when something was noted; a failure only costs a comparison later.
    void save() const;

    // Files changed this recently (in seconds) are not recorded.
    static constexpr qint64 SettledSeconds = 2;
    static QString recordName() { return QStringLiteral(".kopien"); }

private:
    void note(const QString &copy, const std::optional<Identity> &fileBefore, const QString &file, bool copySettles);

    QString m_safety;
    QHash<QString, std::pair<Identity, Identity>> m_proven; // by the copy's file name: file, copy
    bool m_noted = false;
};
