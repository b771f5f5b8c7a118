/*
 * Runs python3 with dbfread on table files and turns its printed lines into string lists. Each
 * script prints one line per record. A nonzero exit records a test failure with the script's error
 * output, and whatever it printed is still returned.
 */
#include "DbfRows.h"

#include <QProcess>

#include <gtest/gtest.h>

QStringList dbfRowsOf(const QString &path, const QStringList &fields)
{
    // The path and the field names travel as arguments, never inside the script.
    const QString script = QStringLiteral(R"(
import sys
from dbfread import DBF
t = DBF(sys.argv[1], encoding='cp1252')
fields = sys.argv[2:]
for r in t.records:
    print('|'.join(str(r[f]).rstrip().replace('\r', '').replace('\n', '\\n') if r[f] is not None else ''
                   for f in fields))
)");
    QProcess process;
    // Under -c the path becomes sys.argv[1] and the field names follow it.
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script, path} + fields);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Empty lines are dropped, so a record read with a single field that is empty yields no row.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QMap<QString, QStringList> dbfFolderRows(const QString &folder)
{
    // Missing memo files are ignored, and the files come in name order.
    const QString script = QStringLiteral(R"(
import glob, os, sys
from dbfread import DBF
for path in sorted(glob.glob(os.path.join(sys.argv[1], '*.dbf'))):
    print('\x1d' + os.path.basename(path))
    t = DBF(path, encoding='cp1252', ignore_missing_memofile=True)
    for r in t.records:
        print('|'.join(str(v).rstrip().replace('\r', '').replace('\n', '\\n') if v is not None else ''
                       for v in r.values()))
)");
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script, folder});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // A line that begins with the group separator names the table of the rows below it.
    QMap<QString, QStringList> tables;
    QString table;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QChar(0x1d)))
            tables[table = line.mid(1)];
        else if (!line.isEmpty())
            tables[table].append(line);
    }
    return tables;
}
