/*
 * Installs a DiskFile write hook for its lifetime, recording each written file's lower-case name.
 */
#include "WrittenTables.h"

#include "DiskFile.h"

#include <QFileInfo>

WrittenTables::WrittenTables()
{
    xbase::DiskFile::setWriteHook(
        [this](const QString &path, qint64) { files.append(QFileInfo(path).fileName().toLower()); });
}

WrittenTables::~WrittenTables()
{
    xbase::DiskFile::setWriteHook({});
}
