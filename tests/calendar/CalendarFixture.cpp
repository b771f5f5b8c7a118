#include "CalendarFixture.h"

#include "AppPaths.h"
#include "BECKEN_.h"
#include "CalendarExtDlg.h"
#include "Clock.h"
#include "DbfRows.h"
#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"
#include "TERMIN_.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

void CalendarTest::SetUp()
{
    Clock::setNow(QDateTime(QDate(2021, 3, 10), QTime(10, 0)));
    m_builder = std::make_unique<DataFolderBuilder>();
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_shown.append(request);
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
    m_bella = m_builder->addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
    m_bruno = m_builder->addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich")).trimmed();
}

void CalendarTest::TearDown()
{
    EXPECT_TRUE(m_builder->close());
}

QString CalendarTest::addCage(const QString &name, const QString &cleaned, const QString &nextClean)
{
    BECKEN_ cage;
    cage.bez = name;
    cage.cleanedText = cleaned;
    cage.cycle = QStringLiteral("7");
    cage.nextCleanText = nextClean;
    return store().addBecken(cage).trimmed();
}

QString CalendarTest::addAppointment(const QString &title, const QString &day, const QString &category,
                                     const QString &time)
{
    TERMIN_ appointment;
    appointment.prio = QStringLiteral("1");
    appointment.kat = category;
    appointment.dateText = day;
    appointment.time = time;
    appointment.kurz = title;
    return store().addTermin(appointment).trimmed();
}

QString CalendarTest::addReservedYoung(const QString &litterDay, const QString &reservationDay)
{
    const QString litter = m_builder->addWurf(m_bella, m_bruno, litterDay).trimmed();
    JUNGTIER_ young;
    young.wid = litter;
    young.tid = litter + QStringLiteral("j1");
    young.name = QStringLiteral("Flocke");
    store().addJungtier(young);
    RESERVIERUNG_ reservation;
    reservation.animal = young.tid;
    reservation.appointmentText = reservationDay;
    store().addReservierung(reservation);
    return young.tid;
}

QStringList CalendarTest::dbfRows(const QString &table, const QStringList &fields) const
{
    return dbfRowsOf(AppPaths::instance().basePath() + table, fields);
}

namespace {
QTextCursor cellSelection(const CalendarExtDlg &calendar, int day)
{
    const QTextTableCell cell = calendar.dayCell(day);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor;
}
} // namespace

QString CalendarTest::cellText(const CalendarExtDlg &calendar, int day)
{
    return cellSelection(calendar, day).selection().toPlainText();
}

QString CalendarTest::cellHtml(const CalendarExtDlg &calendar, int day)
{
    return cellSelection(calendar, day).selection().toHtml();
}
