/*
 * Helpers for the chart tests: they build chart texts of three keyword lines, a header and
 * tab-separated rows, and write files into the test's home.
 */
#include "ChartFixture.h"

#include "AppPaths.h"
#include "TestEnvironment.h"

#include <QFile>

namespace chartfixture {

QString useInstallation()
{
    // Quiekhaus below the test home becomes the installation folder, and AppPaths then gives its
    // graphics folder.
    AppPaths::instance().init(testenv::home() + QStringLiteral("/Quiekhaus"));
    return AppPaths::instance().graphicsDir();
}

QString chartText(const QString &header, const QStringList &rows, const QString &title)
{
    // Subtitle S and footer F are fixed; only the title varies.
    QString text = QStringLiteral("Title:%1\nSubTitle: S\nFooter: F\n").arg(title) + header + QLatin1Char('\n');
    for (const QString &row : rows)
        text += row + QLatin1Char('\n');
    return text;
}

QStringList numberedRows(int count)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QStringLiteral("r%1\t%1").arg(i));
    return rows;
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = testenv::home() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace chartfixture
