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
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script, path} + fields);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
