#pragma once

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>

class QTableWidgetItem;

// One day cell of the year view: its place in the month row, its day, its kind
// (0 plain, 2 with events) and its tooltip note. It travels in a QVariant as the
// user data of the table item that shows it.
class DayCell
{
public:
    enum Kind { Plain = 0, WithEvents = 2 };

    DayCell() = default;
    DayCell(int column, int row, int kind) : m_column(column), m_row(row), m_kind(kind) {}

    void set(int row, int column, const QDate &date, int year, int kind);

    int column() const { return m_column; }
    int row() const { return m_row; }
    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    int year() const { return m_year; }
    void setYear(int year) { m_year = year; }
    const QDate &date() const { return m_date; }
    int day() const { return m_date.day(); }
    int month() const { return m_date.month(); }
    int dateYear() const { return m_date.year(); }
    const QByteArray &data() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }
    const QString &note() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }

    // Days from 1970-01-01 to the cell's date: the key of the notes map.
    qint64 dayKey() const { return dayKeyOf(m_date); }
    static qint64 dayKeyOf(const QDate &date);
    // Whether the cell shows a day of its own month row (not a neighbour's).
    bool inOwnMonth() const { return m_date.month() == m_row + 1; }

    // A new table item showing the cell, the cell attached as user data.
    QTableWidgetItem *toItem() const;
    // Registers the type under "DayCell"; called before the first use in a QVariant.
    static void registerType();

    bool operator==(const DayCell &) const = default;

private:
    int m_column = 0;
    int m_row = 0;
    int m_kind = Plain;
    int m_year = 0;
    QDate m_date;
    QByteArray m_data;
    QString m_note;
};

Q_DECLARE_METATYPE(DayCell)
