/*
 * Builds exchange files for the import tests. fileText assembles a fixed header, the stamm block
 * with one tagged line per Stamm field, and any further blocks in the order given. write encodes
 * the text through LegacyText into the test's home directory. tableRows closes the data folder to
 * read a dbf table and reopens the store, so a test can go on importing afterwards.
 */
#include "ImportFiles.h"

#include "AppPaths.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "LegacyText.h"
#include "ObjectDataStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace importfiles {

QString fileText(const Stamm &stamm, const QStringList &blocks)
{
    // A fixed header ahead of the stamm block, the same for every test file.
    QString text = QStringLiteral("<data fliq_export>\n   <datetime>Mon Dec 14 10:00:00 2026\n   <reg>\n"
                                  "   <from>Anna Muster\n</data_fliq_export>\n\n<stamm>\n");
    // The ten fields in the order a file lists them, each written as a three-space-indented
    // "<tag>value" line.
    const QList<std::pair<const char *, QString>> lines{
        {"name", stamm.name}, {"clan", stamm.clan}, {"sex", stamm.sex},   {"geb", stamm.geb},
        {"herk", stamm.herk}, {"color", stamm.color}, {"zbnr", stamm.zbnr}, {"bem", stamm.bem},
        {"gew", stamm.gew},   {"stark", stamm.stark}};
    for (const auto &[tag, value] : lines)
        text += QStringLiteral("   <%1>%2\n").arg(QLatin1String(tag), value);
    text += QStringLiteral("</stamm>12\n");
    // Blocks are appended unchanged, so each must bring its own tags and trailing newline.
    for (const QString &block : blocks)
        text += block;
    return text;
}

QStringList tableRows(DataFolderBuilder &folder, const QString &table, const QStringList &fields)
{
    // The store is closed before the table file is read, so the file holds what the store wrote.
    folder.close();
    const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + table, fields);
    // Reopened so the store can be used again after the read.
    ObjectDataStore::instance().openDatabase();
    return rows;
}

QString write(const QString &name, const QString &text)
{
    const QString path = QDir(testenv::home()).filePath(name);
    QFile file(path);
    // If the file cannot be opened nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(LegacyText::encode(text));
    return path;
}

} // namespace importfiles
