#include "DbfRows.h"

#include <QProcess>

#include <gtest/gtest.h>

QStringList dbfRows(const QString &file, const QStringList &fields)
{
    const QString script = QStringLiteral(R"(
from dbfread import DBF
t = DBF('%1', encoding='latin-1')
for r in t.records:
    print('|'.join(str(r[f]).rstrip() if r[f] is not None else '' for f in %2))
)")
                               .arg(file, QStringLiteral("['") + fields.join(QStringLiteral("','")) +
                                              QStringLiteral("']"));
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
