/*
 * Implements the CalendarTest fixture. SetUp fixes the clock, creates a fresh data folder, routes
 * message boxes into a recording hook and adds the stock animals Bella and Bruno. The add helpers
 * write records through the store singleton and return trimmed keys for later lookups. The cell
 * helpers select one day's whole table cell in a calendar dialog's document and return it as text
 * or HTML. TearDown checks that closing the folder succeeds.
 */
#include "CalendarFixture.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreCalendar.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreSales.h"

#include "ABGABE_.h"
#include "AppPaths.h"
#include "BECKEN_.h"
#include "CalendarExtDlg.h"
#include "Clock.h"
#include "DbfRows.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "NOTTIERDATEN_.h"
#include "RESERVIERUNG_.h"
#include "TERMIN_.h"
#include "TOD_.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

void CalendarTest::SetUp()
{
    // A fixed "now" of 10 March 2021, 10:00, so today-based defaults such as a new entry's date
    // are the same in every run.
    Clock::setNow(QDateTime(QDate(2021, 3, 10), QTime(10, 0)));
    m_builder = std::make_unique<DataFolderBuilder>();
    // Keeps every request for later assertions. It answers with queued values in order, then with
    // 0 once m_answers runs out.
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_shown.append(request);
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
    // Keys are trimmed of surrounding spaces here, as every helper below also does before handing
    // a key on.
    m_bella = m_builder->addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
    m_bruno = m_builder->addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich")).trimmed();
}

void CalendarTest::TearDown()
{
    // A failed close of the data folder fails the test that has just run.
    EXPECT_TRUE(m_builder->close());
}

QString CalendarTest::addCage(const QString &name, const QString &cleaned, const QString &nextClean)
{
    BECKEN_ cage;
    cage.bez = name;
    cage.cleanedText = cleaned;
    // Every cage gets the cleaning cycle "7"; only the two date texts vary between calls.
    cage.cycle = QStringLiteral("7");
    cage.nextCleanText = nextClean;
    return store().cages().addBecken(cage).trimmed();
}

QString CalendarTest::addAppointment(const QString &title, const QString &day, const QString &category,
                                     const QString &time)
{
    TERMIN_ appointment;
    // Every appointment gets priority "1"; title, day, category and time come from the caller.
    appointment.prio = QStringLiteral("1");
    appointment.kat = category;
    appointment.dateText = day;
    appointment.time = time;
    appointment.kurz = title;
    return store().calendar().addTermin(appointment).trimmed();
}

QString CalendarTest::addReservedYoung(const QString &litterDay, const QString &reservationDay, const QString &suffix)
{
    // The young's key is the litter's key plus the suffix, so litter "12" with the default "j1"
    // gives "12j1". Different suffixes allow several young in one litter.
    const QString litter = m_builder->addWurf(m_bella, m_bruno, litterDay).trimmed();
    JUNGTIER_ young;
    young.wid = litter;
    young.tid = litter + suffix;
    young.name = QStringLiteral("Flocke");
    store().litters().addJungtier(young);
    // The reservation refers to the young by that composed key.
    RESERVIERUNG_ reservation;
    reservation.animal = young.tid;
    reservation.appointmentText = reservationDay;
    store().sales().addReservierung(reservation);
    return young.tid;
}

void CalendarTest::addAnimalEvents(const QString &young, const AnimalEventDays &days, const QString &guestName)
{
    ABGABE_ handOver;
    handOver.id = m_bruno;
    handOver.dateText = days.handOver;
    store().sales().addAbgabe(handOver);
    ABGABE_ youngHandOver;
    youngHandOver.dateText = days.youngHandOver;
    store().litters().setJungtierAbgabe(young, youngHandOver);
    HERKUNFTTIER_ bought;
    bought.id = QStringLiteral("1");
    bought.tid = m_bella;
    bought.got = days.received;
    store().addresses().addHerkunftTier(bought);
    TOD_ death;
    death.id = m_bruno;
    death.dateText = days.death;
    store().sales().addTod(death);
    FREMDTIER_ guest;
    guest.name = guestName;
    guest.art = 1;
    NOTTIERDATEN_ stay;
    // The stay is linked to the guest through the key that addNottier returns.
    stay.id = store().foreign().addNottier(guest);
    stay.fromText = days.stayFrom;
    stay.untilText = days.stayUntil;
    store().foreign().addNottierDaten(stay);
}

QStringList CalendarTest::dbfRows(const QString &table, const QStringList &fields) const
{
    // Reads the table file straight from the data folder, apart from the store, so a test can
    // check what was actually written.
    return dbfRowsOf(AppPaths::instance().basePath() + table, fields);
}

namespace {
QTextCursor cellSelection(const CalendarExtDlg &calendar, int day)
{
    const QTextTableCell cell = calendar.dayCell(day);
    QTextCursor cursor = cell.firstCursorPosition();
    // The anchor stays at the cell's first position while the cursor moves to its last, so the
    // selection spans the whole cell content.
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
