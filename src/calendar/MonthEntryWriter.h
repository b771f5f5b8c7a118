#pragma once

#include "CalendarEntries.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;

// Appends month-sheet entries at a cursor as inserting their HTML would: the
// same characters in the same formats. Each template is parsed once, with a
// mark for every value, and its runs are written with the values put in, for
// parsing the HTML of thousands of entries took most of a month sheet's time.
// An entry whose values the HTML would change (white space it folds, markup)
// goes in as HTML.
class MonthEntryWriter
{
public:
    void append(QTextCursor &cursor, const CalendarEntries::Parts &entry);

private:
    struct Run
    {
        QString text;
        QTextCharFormat format;
        bool formatHasMarks = false;
    };
    struct Template
    {
        bool parsed = false; // false: the template makes more than text in one block
        QList<Run> runs;
    };

    const Template &templateOf(const QString &form, const QStringList &values, const QTextCursor &cursor);
    static bool standsAsItIs(const QString &value);

    QHash<QString, Template> m_templates; // by template and which values are empty
};
