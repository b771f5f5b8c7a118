#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

// One list of name suggestions in its file: plain text despite its ".dbf"
// name, the names joined by "##", sorted, in Windows-1252. A line break never
// separates two names: lines are joined before the text is split at "##".
class NameListFile
{
public:
    // fileName: the list's file in folder; an existing file of that name in
    // another case (copied from Windows) is used instead.
    NameListFile(const QString &folder, const QString &fileName);

    const QString &path() const { return m_path; }

    // A missing or unreadable file gives the empty list.
    QStringList read() const;
    // Replaces the whole file with the names sorted; the old file stays intact on failure.
    Result<void> write(QStringList names) const;

    static QStringList parse(const QString &text);
    static QString format(QStringList names);
    // "##" separates names, so a name must not hold it or begin or end with
    // "#": it would come back as other names.
    static bool isStorable(const QString &name);
    // The first character as a capital.
    static QString capitalised(const QString &name);
    // The entries of an imported text file: one per line, or, with semicolons,
    // the lines joined and split at ";". Empty lines and parts are dropped.
    static QStringList importEntries(const QString &text, bool semicolons);

private:
    QString m_path;
};
