#pragma once

#include "CalendarEntries.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;

// Appends month-sheet entries at a cursor as inserting their HTML would: the
// same characters in the same formats, but for line breaks, which ask for no
// shaping (a wish their HTML does not carry). Each template is parsed once, with a
// mark for every value, and its runs are written with the values put in, for
// parsing the HTML of thousands of entries took most of a month sheet's time.
// Neighbouring runs of one format, the end of an entry and the start of the
// next, go in as one insertion. An entry whose values the HTML would change
// (white space it folds, markup) goes in as HTML.
class MonthEntryWriter
{
public:
    // The entries one after the other, at the cursor, which ends behind them.
    void append(QTextCursor &cursor, const QList<CalendarEntries::Parts> &entries);
    void append(QTextCursor &cursor, const CalendarEntries::Parts &entry);

private:
    struct Run
    {
        QString text;
        QTextCharFormat format;
        bool textHasMarks = false;
        QList<int> markedProperties; // the format's texts that hold a value (a link's target, an image's name)
    };
    struct Template
    {
        bool parsed = false; // false: the template makes more than text in one block
        QList<Run> runs;
    };

    const Template &templateOf(const CalendarEntries::Parts &entry, const QTextCursor &cursor);
    void write(QTextCursor &cursor, const QString &text, const QTextCharFormat &format);
    void writeRun(QTextCursor &cursor, const QString &text, const QTextCharFormat &format);
    void flush(QTextCursor &cursor);
    static bool standsAsItIs(const QString &value);

    QHash<QString, QHash<quint32, Template>> m_templates; // by template, then by which values are empty
    QString m_pendingText;                                // not yet inserted, in m_pendingFormat
    QTextCharFormat m_pendingFormat;
};
