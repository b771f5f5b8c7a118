/*
 * Checks that the store's report of a failed write names the file the injected failure hit, by the
 * kind of that file.
 */
#include "FailedFileNamed.h"

#include "DiskFile.h"
#include "FileTransaction.h"

#include <QFileInfo>

#include <gtest/gtest.h>

void expectFailedFileNamed(const QString &report)
{
    const QFileInfo failed(xbase::DiskFile::failedPath());
    const QString name = failed.fileName();
    if (name.isEmpty())
        return; // no injected failure: the store refused on its own
    SCOPED_TRACE("failed file " + name.toStdString() + ", told: " + report.toStdString());
    const QString suffix = failed.suffix().toLower();
    // The transaction's own files are tested before the suffix, because they are reported as the
    // change log, not by name.
    if (xbase::FileTransaction::isOwnFile(name)) {
        EXPECT_TRUE(report.contains(QStringLiteral("Änderungsprotokoll")));
    } else if (suffix == QStringLiteral("cdx")) {
        EXPECT_TRUE(report.contains(QStringLiteral("Index")));
        EXPECT_TRUE(report.contains(name, Qt::CaseInsensitive));
    } else if (suffix == QStringLiteral("dbf") || suffix == QStringLiteral("fpt")) {
        // A memo file's failure is reported by its table, so both suffixes expect "Tabelle
        // <base>.dbf".
        EXPECT_TRUE(report.contains(QStringLiteral("Tabelle ") + failed.completeBaseName() + QStringLiteral(".dbf"),
                                    Qt::CaseInsensitive));
    } else {
        EXPECT_TRUE(report.contains(name)); // a file beside the tables, such as the pending settings
    }
}
