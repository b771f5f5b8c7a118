/*
 * Checks that a date which cannot exist, typed into the income or the expense dialog, is refused
 * with the booking's own message and books nothing. SetUp stocks 10 bales of hay so a booking of
 * one bale would otherwise pass. It then notes the IDs in both booking tables, so the test can
 * compare them after both dialogs have refused. The shared helper types a whole booking the way a
 * user would and presses the dialog's OK handler.
 */
#include "AusKontoDlg.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "InKontoDlg.h"
#include "KassenFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

class BookingDateTest : public KassenFixture
{
protected:
    void SetUp() override
    {
        KassenFixture::SetUp();
        buy(addArticle("Heu", "Straw/Hay"), "10", "40.00");
        // Taken after the hay purchase, so whatever that purchase writes is part of the baseline.
        m_bookings = dbfRows("einbu.dbf", {"ID"}) + dbfRows("ausbu.dbf", {"ID"});
    }

    // A booking of one bale of the hay in stock typed as the user does, the date last; "&Übernehmen" taken.
    template <typename Dialog> void refusesAnImpossibleDate()
    {
        // Cleared so that only this dialog's boxes are counted; an empty ID opens the dialog for a
        // new booking.
        m_boxes.clear();
        Dialog dialog(nullptr, QString());
        // Typed keys pick the entry by its start, so "Straw" chooses "Straw/Hay" and fills the
        // article list.
        QTest::keyClicks(dialog.template findChild<QComboBox *>("category"), "Straw");
        QTest::keyClicks(dialog.template findChild<QComboBox *>("article"), "Heu");
        // ASSERT ends the helper here, since without an article a later refusal could come from
        // another check.
        ASSERT_EQ(dialog.template findChild<QComboBox *>("article")->currentText(), "Heu");
        QTest::keyClicks(dialog.template findChild<QLineEdit *>("quantity"), "1");
        QTest::keyClicks(dialog.template findChild<QLineEdit *>("price"), "4.00");
        auto *date = dialog.template findChild<DateEdit *>("date");
        // 31 February is typed as bare digits, as a user would type it.
        typeDate(*date, QStringLiteral("31022026"));
        dialog.ok_pressed();

        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(m_boxes.size(), 1) << m_boxes.join("\n").toStdString();
        EXPECT_EQ(m_boxes[0], "Ungültiges Datum | Sie haben ein ungültiges Datum eingegeben!\n\nDie Buchung "
                              "verlangt allerdings zwingend ein gültiges Datum.");
        // The field keeps the digits as typed rather than putting a valid date, such as today, in
        // their place.
        EXPECT_EQ(date->dateText(), "31022026") << "not today";
    }

    QStringList m_bookings;
};

} // namespace

// The date field hands on what was typed, so the booking's own check speaks.
TEST_F(BookingDateTest, AnImpossibleTypedDateIsRefusedInTheBookingsWords)
{
    {
        // Labels failures from the shared helper with the dialog they came from.
        SCOPED_TRACE("income");
        refusesAnImpossibleDate<InKontoDlg>();
    }
    {
        SCOPED_TRACE("expense");
        refusesAnImpossibleDate<AusKontoDlg>();
    }
    EXPECT_EQ(dbfRows("einbu.dbf", {"ID"}) + dbfRows("ausbu.dbf", {"ID"}), m_bookings) << "nothing booked";
}
