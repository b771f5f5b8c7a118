#pragma once

#include <QString>
#include <QStringList>

// Chart texts and a chart folder for the chart viewer's tests.
namespace chartfixture {

// Points the installation folder into the test's home; returns the graphics folder.
QString useInstallation();

// A chart text of the three keyword lines, a header and the rows.
QString chartText(const QString &header, const QStringList &rows, const QString &title = QStringLiteral("T"));
// Rows "r1\t1", "r2\t2", ... with one value each.
QStringList numberedRows(int count);

QString writeFile(const QString &name, const QByteArray &bytes);

} // namespace chartfixture
