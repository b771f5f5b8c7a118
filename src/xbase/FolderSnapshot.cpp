#include "FolderSnapshot.h"

#include "FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace xbase {
namespace {
thread_local const FolderSnapshot *t_current = nullptr;

QString cleanFolder(const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }
} // namespace

FolderSnapshot::FolderSnapshot(const QString &folder) : m_folder(cleanFolder(folder)), m_outer(t_current)
{
    // Unsorted is much cheaper to list; of names alike but for case, the one
    // first by code points is kept, whatever order the folder gives.
    for (const QString &name : QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        m_hidden = m_hidden || name.startsWith(QLatin1Char('.'));
        m_indexTemporaries = m_indexTemporaries || FileNames::isFormerIndexTemporary(name);
        const QString key = name.toCaseFolded();
        const auto known = m_names.constFind(key);
        if (known == m_names.cend() || name < known.value())
            m_names.insert(key, name);
    }
    t_current = this;
}

FolderSnapshot::~FolderSnapshot() { t_current = m_outer; }

const FolderSnapshot *FolderSnapshot::covering(const QString &absoluteFolder)
{
    const QString folder = cleanFolder(absoluteFolder);
    for (const FolderSnapshot *s = t_current; s; s = s->m_outer) {
        if (s->m_folder == folder)
            return s;
    }
    return nullptr;
}

QString FolderSnapshot::find(const QString &name) const { return m_names.value(name.toCaseFolded()); }

} // namespace xbase
