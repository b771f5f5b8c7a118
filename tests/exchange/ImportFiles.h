#pragma once

#include <QString>
#include <QStringList>

class DataFolderBuilder;

// Exchange files for the import tests, written as a peer writes them.
namespace importfiles {

struct Stamm
{
    QString name = QStringLiteral("Flocke");
    QString clan = QStringLiteral("Sonnenhof");
    QString sex = QStringLiteral("weiblich");
    QString geb = QStringLiteral("01.02.2024");
    QString herk = QStringLiteral("Hof Sommer##Frau##Erika Sommer##Hauptstr. 1, 12345 Ahausen");
    QString color = QStringLiteral("schwarz$$aa$$Glatthaar$$Ch Ch$$$$rot");
    QString zbnr = QStringLiteral("ZB-7");
    QString bem = QStringLiteral("Zahm und neugierig");
    QString gew = QStringLiteral("85");
    QString stark = QStringLiteral("3 (1,2,0)");
};

// The header, the stamm block and the further blocks given (each its lines).
QString fileText(const Stamm &stamm, const QStringList &blocks = {});
// The rows of a table of the data folder as python3-dbfread reads them; the
// store is written back and opened again around the reading.
QStringList tableRows(DataFolderBuilder &folder, const QString &table, const QStringList &fields);
// Writes the text in Windows-1252 into the test's home; the file's path.
QString write(const QString &name, const QString &text);

} // namespace importfiles
