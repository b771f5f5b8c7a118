#include "CalendarEntries.h"
#include "MonthEntryWriter.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {


CalendarEvent event(const QString &key, const QString &name, const QString &otherName = QStringLiteral("Meier"))
{
    CalendarEvent event;
    event.day = QDate(2021, 3, 9);
    event.key = key;
    event.name = name;
    event.otherKey = QStringLiteral("7");
    event.otherName = otherName;
    event.number = 1;
    return event;
}

// A cell's start: the day in a format of its own, as the month sheet writes it.
QTextCursor dayStart(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextCharFormat day;
    day.setFontWeight(QFont::Bold);
    day.setFontPointSize(12);
    cursor.insertText(QStringLiteral("9"), day);
    return cursor;
}

struct Case
{
    const char *what;
    CalendarCategory category;
    CalendarEvent event;
};

// Names that stand as they are, and the ones the HTML changes (folded white
// space, markup, an empty name between blanks).
QList<Case> writerCases()
{
    return {
        {"plain", CalendarCategory::Tod, event("12", "Anna von Bach")},
        {"plain again", CalendarCategory::Tod, event("13", "Berta")},
        {"two values of one template", CalendarCategory::Wuerfe, event("4", "A-Wurf", "Bella")},
        {"folded blanks", CalendarCategory::Abgabe, event("14", "Anna  von\tBach ", " Meier")},
        {"markup", CalendarCategory::Becken, event("2", "<b>Stall</b> & Hof")},
        {"an empty name between blanks", CalendarCategory::Abgabe, event("15", "", "")},
        {"an empty name between blanks, plain after", CalendarCategory::Erhalten, event("17", "")},
        {"a reservation without buyer", CalendarCategory::Reserv, event("18", "Junges", "")},
        {"no-break space", CalendarCategory::Erhalten, event("16", QStringLiteral("A\u00A0B"))},
        {"a key with a blank", CalendarCategory::Reserv, event("3j1 x", "Jungtier")},
        {"guest stay", CalendarCategory::Not, event("g5", "Gast")},
        {"appointment", CalendarCategory::Termine, event("8", "Impfung")},
        {"cage cleaned", CalendarCategory::Becken, event("2", "Stall 2")},
    };
}

// A day of every case, written by the writer in one call and inserted as HTML.
struct WriterDay
{
    QTextDocument written;
    QTextDocument inserted;

    WriterDay()
    {
        QList<CalendarEntries::Parts> day;
        QString html;
        for (const Case &c : writerCases()) {
            day.append(CalendarEntries::monthEntryParts(c.category, c.event));
            html += CalendarEntries::monthEntry(c.category, c.event);
        }
        QTextCursor writing = dayStart(written);
        MonthEntryWriter().append(writing, day);
        dayStart(inserted).insertHtml(html);
    }
};

// Each character of the document with its format.
QList<std::pair<QChar, QTextCharFormat>> writerCharFormats(const QTextDocument &document)
{
    QList<std::pair<QChar, QTextCharFormat>> chars;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QChar c : it.fragment().text())
                chars.append({c, it.fragment().charFormat()});
        }
    }
    return chars;
}

// The document drawn at a text width.
QImage writerPicture(QTextDocument &document, qreal width)
{
    document.setTextWidth(width);
    QImage picture(document.size().toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    document.drawContents(&painter);
    return picture;
}

} // namespace

// The entries one after the other, written by the writer and inserted as their
// HTML, give the same document: names that stand as they are, and the ones the
// HTML changes (folded white space, markup, an empty name between blanks).
TEST(MonthEntryWriter, WritesTheEntriesAsTheirHtmlInsertsThem)
{
    const QList<Case> cases = writerCases();
    QTextDocument written;
    QTextDocument inserted;
    QTextDocument writtenAtOnce;
    QTextCursor writing = dayStart(written);
    QTextCursor inserting = dayStart(inserted);
    QTextCursor writingAtOnce = dayStart(writtenAtOnce);
    MonthEntryWriter writer;
    QString html;
    QList<CalendarEntries::Parts> day;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CalendarEntries::Parts parts = CalendarEntries::monthEntryParts(c.category, c.event);
        writer.append(writing, parts);
        day.append(parts);
        html += CalendarEntries::monthEntry(c.category, c.event);

        QTextDocument one;
        QTextCursor alone = dayStart(one);
        MonthEntryWriter().append(alone, parts);
        QTextDocument oneInserted;
        dayStart(oneInserted).insertHtml(CalendarEntries::monthEntry(c.category, c.event));
        EXPECT_EQ(one.toHtml(), oneInserted.toHtml());
    }
    inserting.insertHtml(html);
    EXPECT_EQ(written.toHtml(), inserted.toHtml());
    EXPECT_EQ(writing.position(), written.characterCount() - 1) << "the cursor stands after the last entry";
    // A day's entries in one call: the runs one entry ends and the next
    // starts with go in together, and the document is the same.
    MonthEntryWriter().append(writingAtOnce, day);
    EXPECT_EQ(writtenAtOnce.toHtml(), inserted.toHtml());
    EXPECT_EQ(writingAtOnce.position(), writtenAtOnce.characterCount() - 1);
}

// The line breaks the writer writes ask for no shaping, which their HTML
// does not carry; every other character has the format its HTML gives it.
TEST(MonthEntryWriter, LineBreaksAskForNoShapingAndTheRestKeepsItsFormat)
{
    const WriterDay day;
    const auto written = writerCharFormats(day.written);
    const auto inserted = writerCharFormats(day.inserted);
    ASSERT_EQ(written.size(), inserted.size());
    int unshaped = 0;
    for (qsizetype i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(written[i].first, inserted[i].first);
        QTextCharFormat format = written[i].second;
        if (format.fontStyleStrategy() & QFont::PreferNoShaping) {
            EXPECT_EQ(written[i].first, QChar::LineSeparator);
            ++unshaped;
            format.clearProperty(QTextFormat::FontStyleStrategy);
        }
        // Where the document keeps an image's object is its own affair.
        format.clearProperty(QTextFormat::ObjectIndex);
        QTextCharFormat expected = inserted[i].second;
        expected.clearProperty(QTextFormat::ObjectIndex);
        EXPECT_EQ(format, expected);
    }
    // Every entry's break but those of the three that go in as their HTML
    // (folded blanks, markup, a no-break space).
    EXPECT_EQ(unshaped, writerCases().size() - 3);
}

// The written entries look as their HTML does, at widths that break their
// lines and at one that does not.
TEST(MonthEntryWriter, WrittenEntriesLookAsTheirHtml)
{
    WriterDay day;
    for (const qreal width : {70.0, 160.0, 900.0}) {
        SCOPED_TRACE(width);
        const QImage written = writerPicture(day.written, width);
        EXPECT_TRUE(written == writerPicture(day.inserted, width));
    }
}
