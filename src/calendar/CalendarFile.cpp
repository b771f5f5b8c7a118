/*
 * Turns calendar data into Base64 text and back. The encoder writes a header (magic, version,
 * number, the two strings, build time) and then one record per note into a QDataStream over an
 * in-memory buffer. The decoder reads the same fields in the same order and stops at the first bad
 * record. Both streams go through prepare first, so their layouts match. Dates travel as Julian
 * day numbers with 0 for none, and times as milliseconds since midnight with a sentinel for none,
 * followed by a zone byte; readFile and writeFile only move that text to and from a file.
 */
#include "CalendarFile.h"

#include "WaitCursor.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTimeZone>

namespace {
// Written in place of the milliseconds when a time is invalid; a real time never reaches it
// because a day has fewer milliseconds.
constexpr quint32 NullTime = 0xFFFFFFFFu;
constexpr int MsecsPerDay = 24 * 60 * 60 * 1000;

// The time-zone byte of the older program's date-times: -1 unknown, 0 standard
// local time, 1 local summer time, 2 UTC.
enum : qint8 { LocalUnknown = -1, LocalStandard = 0, LocalDaylight = 1, Utc = 2 };

void prepare(QDataStream &stream)
{
    // Writer and reader must both set this, since a different stream version or byte order could
    // change how strings and byte arrays are laid out and the fields would no longer line up.
    stream.setVersion(QDataStream::Qt_4_2);
    stream.setByteOrder(QDataStream::BigEndian);
}

void writeDate(QDataStream &out, const QDate &date)
{
    // An invalid date is written as 0, which readDate turns back into an invalid date.
    out << quint32(date.isValid() ? date.toJulianDay() : 0);
}

bool readDate(QDataStream &in, QDate &date)
{
    quint32 julianDay = 0;
    in >> julianDay;
    date = julianDay == 0 ? QDate() : QDate::fromJulianDay(julianDay);
    // The status is checked after the read, so a stream that ends too early reports false.
    return in.status() == QDataStream::Ok;
}

void writeDateTime(QDataStream &out, const QDateTime &moment)
{
    // An invalid moment keeps whatever date and time parts it has and is marked LocalUnknown.
    if (!moment.isValid()) {
        writeDate(out, moment.date());
        out << quint32(moment.time().isValid() ? moment.time().msecsSinceStartOfDay() : NullTime)
            << qint8(LocalUnknown);
        return;
    }
    // Only a UTC spec or the UTC time zone is stored as UTC; every other valid moment is converted
    // to local time first and marked as standard or summer time.
    const bool utc = moment.timeSpec() == Qt::UTC
                     || (moment.timeSpec() == Qt::TimeZone && moment.timeZone() == QTimeZone::utc());
    const QDateTime shown = utc ? moment : moment.toLocalTime();
    writeDate(out, shown.date());
    out << quint32(shown.time().msecsSinceStartOfDay())
        << qint8(utc ? Utc : (shown.isDaylightTime() ? LocalDaylight : LocalStandard));
}

bool readDateTime(QDataStream &in, QDateTime &moment)
{
    QDate date;
    quint32 msecs = 0;
    qint8 zone = LocalUnknown;
    readDate(in, date);
    in >> msecs >> zone;
    // Refuses a read failure and any millisecond count of a whole day or more other than the
    // sentinel: 86399999 passes, 86400000 is refused.
    if (in.status() != QDataStream::Ok || (msecs != NullTime && msecs >= quint32(MsecsPerDay)))
        return false;
    const QTime time = msecs == NullTime ? QTime() : QTime::fromMSecsSinceStartOfDay(int(msecs));
    // A missing date yields an invalid moment whatever the time was, and still counts as success.
    if (!date.isValid()) {
        moment = QDateTime();
        return true;
    }
    // Only the UTC byte is honoured; standard, summer and unknown are all read back as local time.
    moment = zone == Utc ? QDateTime(date, time, Qt::UTC) : QDateTime(date, time);
    return true;
}

void writeCell(QDataStream &out, const DayCell &cell)
{
    // The field order must match readCell: column, row, kind, year, date, data, note.
    out << qint32(cell.column()) << qint32(cell.row()) << qint32(cell.kind()) << qint32(cell.year());
    writeDate(out, cell.date());
    out << cell.data() << cell.note();
}

bool readCell(QDataStream &in, DayCell &cell)
{
    qint32 column = 0, row = 0, kind = 0, year = 0;
    QDate date;
    QByteArray data;
    QString note;
    in >> column >> row >> kind >> year;
    readDate(in, date);
    in >> data >> note;
    // A record is refused on a stream error, a missing date, or a column or row outside
    // CalendarData's ranges; kind and year are taken as read.
    if (in.status() != QDataStream::Ok || !date.isValid() || column < 0 || column >= CalendarData::Columns
        || row < 0 || row >= CalendarData::Months)
        return false;
    // set takes the row before the column, while the record stores the column first.
    cell.set(row, column, date, year, kind);
    cell.setData(data);
    cell.setNote(note);
    return true;
}
} // namespace

QString CalendarFile::encodeCalendarData(const CalendarData &data)
{
    // The inner block ends the stream and buffer before the bytes are encoded.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        prepare(out);
        // Magic and Version come first so decodeCalendarData can reject foreign text before
        // reading anything else.
        out << Magic << Version << qint32(data.number) << data.string1 << data.string2;
        writeDateTime(out, data.buildTime);
        const WaitCursor busy;
        for (const DayCell &cell : data.notes)
            writeCell(out, cell);
    }
    return QString::fromLatin1(bytes.toBase64());
}

CalendarFile::Decoded CalendarFile::decodeCalendarData(const QString &text)
{
    Decoded result;
    result.data.buildTime = QDateTime();
    const QByteArray ascii = text.trimmed().toLatin1();
    // With AbortOnBase64DecodingErrors, any character outside the Base64 alphabet makes decoding
    // fail instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    // Empty or whitespace-only text is refused separately, because it decodes without error to
    // nothing.
    if (ascii.isEmpty() || !decoded) {
        result.error = tr("Die Datei ist keine Kalenderdatei: sie enthält keinen Base64-Text.");
        return result;
    }
    QDataStream in(*decoded);
    prepare(in);
    qint32 magic = 0;
    qint32 version = 0;
    in >> magic;
    if (in.status() != QDataStream::Ok || magic != Magic) {
        result.error = tr("Die Datei ist keine Kalenderdatei: die Kennung am Anfang fehlt.");
        return result;
    }
    in >> version;
    // Only exactly Version is accepted; both older and newer numbers are refused.
    if (in.status() != QDataStream::Ok || version != Version) {
        result.error = tr("Die Kalenderdatei hat eine unbekannte Version (%1).").arg(version);
        return result;
    }
    CalendarData data;
    qint32 number = 0;
    in >> number >> data.string1 >> data.string2;
    if (in.status() != QDataStream::Ok || !readDateTime(in, data.buildTime)) {
        result.error = tr("Die Kalenderdatei ist beschädigt oder unvollständig: der Kopf ist unlesbar.");
        return result;
    }
    data.number = number;
    const WaitCursor busy;
    // Records are read until the stream ends. A bad one stops the loop, but the notes read so far
    // are still returned alongside the error.
    while (!in.atEnd()) {
        DayCell cell;
        if (!readCell(in, cell)) {
            result.error = tr("Die Kalenderdatei ist beschädigt oder unvollständig: nach %1 Notiz(en) folgt "
                              "ein unlesbarer Eintrag.")
                               .arg(data.notes.size());
            break;
        }
        // A later record with the same day key replaces the earlier one.
        data.notes.insert(cell.dayKey(), cell);
    }
    result.data = data;
    return result;
}

CalendarFile::Decoded CalendarFile::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Decoded result;
        result.error = tr("Die Datei %1 kann nicht gelesen werden.").arg(path);
        return result;
    }
    // The text is read as UTF-8; the Base64 characters are plain ASCII.
    return decodeCalendarData(QString::fromUtf8(file.readAll()));
}

bool CalendarFile::writeFile(const QString &path, const CalendarData &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray text = encodeCalendarData(data).toLatin1();
    // Success needs every byte written and a successful flush.
    return file.write(text) == text.size() && file.flush();
}
