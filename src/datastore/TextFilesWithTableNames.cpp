/*
 * Matches the bare file name of a path against the table-named text files, ignoring case.
 */
#include "TextFilesWithTableNames.h"

namespace textfiles {

const QStringList &all()
{
    static const QStringList names{MaleNames, FemaleNames, FantasyNames, ContractText, CertificateLabels};
    return names;
}

} // namespace textfiles

bool isTextFileWithTableName(const QString &fileName)
{
    // The later of the two separator kinds wins; with neither, -1 + 1 takes the whole name.
    const qsizetype slash = qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return textfiles::all().contains(fileName.mid(slash + 1), Qt::CaseInsensitive);
}
