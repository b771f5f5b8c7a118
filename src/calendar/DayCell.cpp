/*
 * Holds the position, date, year, kind, data and note of one calendar cell and turns it into a
 * table item. toItem stores the whole cell in the item's UserRole, so code reading items back gets
 * the cell. It sets the item's colours, flags, tooltip and size hint from the cell's kind, its
 * month and its note.
 */
#include "DayCell.h"

#include "GermanNames.h"

#include <QBrush>
#include <QColor>
#include <QTableWidgetItem>

namespace {
const QColor EventColour(QStringLiteral("#ffcf97"));
const QColor SundayColour(187, 255, 187);
const QColor TextColour(0, 62, 0);
const QColor NeighbourTextColour(QStringLiteral("#e6e6e6"));
constexpr qint64 JulianDayOf1970 = 2440588;
} // namespace

void DayCell::set(int row, int column, const QDate &date, int year, int kind)
{
    m_row = row;
    m_column = column;
    m_date = date;
    m_year = year;
    m_kind = kind;
}

// Subtracting the constant makes that Julian day key 0, and each following day one more; the next
// day gives 1.
qint64 DayCell::dayKeyOf(const QDate &date) { return date.toJulianDay() - JulianDayOf1970; }

void DayCell::registerType()
{
    // The static local makes the registration run only on the first call.
    static const int id = qRegisterMetaType<DayCell>("DayCell");
    Q_UNUSED(id);
}

QTableWidgetItem *DayCell::toItem() const
{
    // The type is registered before the cell is packed into a QVariant.
    registerType();
    auto *item = new QTableWidgetItem(QString::number(day()));
    item->setData(Qt::UserRole, QVariant::fromValue(*this));
    item->setTextAlignment(Qt::AlignCenter);
    // Event days get the solid colour and only plain Sundays get the dotted green pattern, so a
    // Sunday with events shows as an event day.
    if (m_kind == WithEvents)
        item->setBackground(EventColour);
    else if (m_kind == Plain && m_date.dayOfWeek() == Qt::Sunday)
        item->setBackground(QBrush(SundayColour, Qt::Dense5Pattern));
    else
        item->setBackground(Qt::white);
    // Days of neighbouring months are drawn pale and have no item flags, so they are neither
    // enabled nor selectable.
    if (inOwnMonth()) {
        item->setForeground(TextColour);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    } else {
        item->setForeground(NeighbourTextColour);
        item->setFlags(Qt::NoItemFlags);
    }
    const QString day = GermanNames::locale().toString(m_date, QStringLiteral("dddd, dd.MMMM yyyy"));
    item->setToolTip(m_note.isEmpty() ? QStringLiteral("<html><b>%1</b></html>").arg(day)
                                      : QStringLiteral("<html><b>%1</b>, %2</html>").arg(day, m_note));
    // A cell with a note asks for a larger size.
    item->setSizeHint(m_note.isEmpty() ? QSize(12, 12) : QSize(20, 20));
    return item;
}
