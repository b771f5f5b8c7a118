#pragma once

#include <QHash>
#include <QString>

namespace xbase {

// One listing of a folder, taken when it is made, that answers the
// case-blind name look-ups of this thread in that folder while it lives:
// opening many tables then lists the folder once instead of once per file.
// A file named exactly as asked is still found on disk; only a name in
// another case is taken from the listing, and a name it does not hold is
// looked for in the folder again (it may have come since).
class FolderSnapshot
{
public:
    explicit FolderSnapshot(const QString &folder);
    ~FolderSnapshot();
    FolderSnapshot(const FolderSnapshot &) = delete;
    FolderSnapshot &operator=(const FolderSnapshot &) = delete;

    // The snapshot of this thread that covers the folder, or nullptr.
    static const FolderSnapshot *covering(const QString &absoluteFolder);
    // The name of the file in the folder equal to name, case ignored; of names
    // alike but for case, the first by code points. Empty when there is none.
    QString find(const QString &name) const;
    bool holdsHiddenFiles() const { return m_hidden; } // names beginning with a dot
    bool holdsFormerIndexTemporaries() const { return m_indexTemporaries; } // "name.cdx.XXXXXX"

private:
    QString m_folder;
    QHash<QString, QString> m_names; // case-folded name to the name as listed
    const FolderSnapshot *m_outer;
    bool m_hidden = false;
    bool m_indexTemporaries = false;
};

} // namespace xbase
