/*
 * Turns an animal's name into a save proposal inside a folder, and makes sure the chosen path
 * carries the exchange extension. Both functions work on text only and touch no file.
 */
#include "ExportFileName.h"

#include <QDir>

namespace ExportFileName {

QString proposal(const QString &folder, const QString &animalName)
{
    QString name = animalName.trimmed();
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Only the leading run of dots is replaced, so "..a.b" becomes "__a.b".
    for (QChar &c : name) {
        if (c != QLatin1Char('.'))
            break;
        c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("_");
    return QDir(folder).filePath(name);
}

QString withExtension(const QString &chosen)
{
    return chosen.endsWith(QLatin1String(".qex")) ? chosen : chosen + QLatin1String(".qex");
}

} // namespace ExportFileName
