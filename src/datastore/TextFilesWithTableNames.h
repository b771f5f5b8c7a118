#pragma once

#include <QString>
#include <QStringList>

// Plain text files in the data folder that older installations named like
// tables. They hold user data but are no tables: whatever walks the data
// folder's table files must leave them out, or it would take them for damaged
// tables.
namespace textfiles {

inline const QString MaleNames = QStringLiteral("namman.dbf");
inline const QString FemaleNames = QStringLiteral("nafra.dbf");
inline const QString FantasyNames = QStringLiteral("nampha.dbf");
inline const QString ContractText = QStringLiteral("pftrag.dbf");
inline const QString CertificateLabels = QStringLiteral("transgemini.dbf");

// All of them, in lower case.
const QStringList &all();

} // namespace textfiles

// True for a file name or path whose name is one of those text files, in any case.
bool isTextFileWithTableName(const QString &fileName);
