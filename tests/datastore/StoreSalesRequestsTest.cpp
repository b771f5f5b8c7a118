/*
 * Tests the request and reservation records of the sales store. The fixture supplies m_sales for
 * writing and reading, m_core for the id counters, m_reporter for the warnings it collects, and
 * dbfRows for reading raw columns of will.dbf and have.dbf. Each test writes through m_sales and
 * then checks two things: the struct read back and the stored row text. A stored date reads as ISO
 * text, and a missing value reads as an empty field.
 */
#include "SalesGroupFixture.h"
#include "StoreSales.h"

#include "NACHFRAGE_.h"
#include "RESERVIERUNG_.h"

namespace {

class NachfrageTest : public SalesGroupTest
{
protected:
    // The default status is a null QString. ANullStatusKeepsTheStoredOneAnEmptyOneClearsIt shows
    // that modNachfrage keeps the stored status for a null one.
    static NACHFRAGE_ request(const QString &buyer, const QString &status = QString())
    {
        NACHFRAGE_ r;
        r.buyer = buyer;
        r.status = status;
        return r;
    }

    // Every reservation gets the same appointment and remark, so the have.dbf rows expected below
    // always end in "2024-05-10|holt ab|" before the payment.
    static RESERVIERUNG_ reservation(const QString &animal, const QString &buyer, bool reserved, double payment)
    {
        RESERVIERUNG_ r;
        r.animal = animal;
        r.buyer = buyer;
        r.reserved = reserved;
        r.payment = payment;
        r.appointmentText = QStringLiteral("10.05.2024");
        r.remark = QStringLiteral("holt ab");
        return r;
    }
};

} // namespace

TEST_F(NachfrageTest, ANewRequestKeepsNoMatterForColourCodeAndSex)
{
    NACHFRAGE_ r = request("4");
    r.deadlineText = "31.12.2024";
    EXPECT_EQ(m_sales.addNachfrage(r), "1");
    // SEX, COLOR and CODE were never set, yet they are stored as "no matter". The deadline typed
    // as 31.12.2024 lands as 2024-12-31, and the blank VOM and STATUS stay empty.
    EXPECT_EQ(dbfRows("will.dbf", {"ID", "ABN", "SEX", "COLOR", "CODE", "DATE", "VOM", "STATUS", "ART"}),
              QStringList{"1|4|no matter|no matter|no matter|2024-12-31|||"});
    const NACHFRAGE_ read = m_sales.getNachfrage("1");
    EXPECT_EQ(read.id, "1");
    EXPECT_EQ(read.deadlineText, "31.12.2024");
    EXPECT_EQ(read.deadline, QDate(2024, 12, 31));
    EXPECT_EQ(read.madeText, "") << "a blank date reads as no date";
    EXPECT_FALSE(read.made.isValid());
    // Handing out id 1 leaves the counter one past it.
    EXPECT_EQ(m_core.info("NAF_ID"), "2");
}

TEST_F(NachfrageTest, ACounterNamingAnExistingRequestGivesAFreeId)
{
    ASSERT_EQ(m_sales.addNachfrage(request("4")), "1");
    ASSERT_EQ(m_sales.addNachfrage(request("5")), "2");
    m_core.setInfo("NAF_ID", "1"); // a counter lost or put back

    // Ids 1 and 2 are taken, so the reset counter is not followed. The 12 handed out equals the
    // two stored rows plus ten, the step the note ids test names.
    EXPECT_EQ(m_sales.addNachfrage(request("6")), "12");
    EXPECT_EQ(dbfRows("will.dbf", {"ID", "ABN"}), (QStringList{"1|4", "2|5", "12|6"}));
    EXPECT_EQ(m_sales.getNachfrage("1").buyer, "4") << "the old request is untouched";
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(NachfrageTest, ABlankStatusNeverFindsTheOpenRequests)
{
    m_sales.addNachfrage(request("4"));
    const QString reservedFor = m_sales.addNachfrage(request("5", "17"));

    EXPECT_TRUE(m_sales.getNachfrageIdByStatus("").isNull());
    // The id found by status comes back padded to seven characters, so the expected value is
    // left-justified to match.
    EXPECT_EQ(m_sales.getNachfrageIdByStatus("17"), reservedFor.leftJustified(7));
    // A blank status matches nothing, so the open request 1 survives this delete as well as the
    // one after it.
    m_sales.delNachfrageByStatus("");
    EXPECT_EQ(dbfRows("will.dbf", {"ID"}).size(), 2);
    m_sales.delNachfrageByStatus("17");
    EXPECT_EQ(dbfRows("will.dbf", {"ID"}), QStringList{"1"});
}

TEST_F(NachfrageTest, ANullStatusKeepsTheStoredOneAnEmptyOneClearsIt)
{
    const QString id = m_sales.addNachfrage(request("4", "17"));
    NACHFRAGE_ changed = request("5");
    // changed.status is null here, so the stored "17" stays while the buyer is overwritten.
    m_sales.modNachfrage(id, changed);
    EXPECT_EQ(m_sales.getNachfrage(id).status, "17");
    EXPECT_EQ(m_sales.getNachfrage(id).buyer, "5");
    changed.status = "";
    m_sales.modNachfrage(id, changed);
    EXPECT_EQ(m_sales.getNachfrage(id).status, "");
    m_sales.setNachfrageStatus(id, "18");
    EXPECT_EQ(m_sales.getNachfrage(id).status, "18");
}

TEST_F(NachfrageTest, RequestsAreCountedPerBuyerAndDeleted)
{
    m_sales.addNachfrage(request("4"));
    const QString second = m_sales.addNachfrage(request("4"));
    m_sales.addNachfrage(request("5"));
    EXPECT_EQ(m_sales.countNachfragen("4"), 2);
    m_sales.delNachfrage(second);
    EXPECT_EQ(m_sales.countNachfragen("4"), 1);
    EXPECT_EQ(m_sales.countNachfragen("6"), 0);
    // A deleted id reads as a default-constructed request.
    EXPECT_EQ(m_sales.getNachfrage(second), NACHFRAGE_());
}

namespace {
// One payment case: name becomes the test name suffix, payment is the value written, and stored is
// the text expected in the ART column.
struct PaymentCase
{
    const char *name;
    double payment;
    const char *stored;
};

class Payments : public NachfrageTest, public ::testing::WithParamInterface<PaymentCase>
{
};
} // namespace

TEST_P(Payments, AreStoredInTheirShortForm)
{
    m_sales.addReservierung(reservation("7", "4", true, GetParam().payment));
    // RES holds 1 for a reserved animal. ART holds the payment in its shortest text, so 25.5 is
    // stored as "25.5" and 1111 as "1111" without decimals.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ABN", "RES", "TERMIN", "BEM", "ART"}),
              QStringList{QStringLiteral("7|4|1|2024-05-10|holt ab|") + GetParam().stored});
    EXPECT_EQ(m_sales.getReservierung("7").payment, GetParam().payment);
}

INSTANTIATE_TEST_SUITE_P(Values, Payments,
                         ::testing::Values(PaymentCase{"NotPaid", 0, "0"}, PaymentCase{"PaidInFull", 1111, "1111"},
                                           PaymentCase{"Deposit", 25.5, "25.5"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NachfrageTest, AClearedFlagKeepsTheRowButNoLongerCountsAsReserved)
{
    m_sales.addReservierung(reservation("7", "4", true, 25.5));
    m_sales.addReservierung(reservation("8", "4", true, 0));
    // The reservation is found by animal only. Its null buyer keeps the stored "4", and only the
    // flag is cleared.
    m_sales.modReservierung(reservation("7", QString(), false, 25.5));

    EXPECT_EQ(m_sales.countReservierungen("4"), 1);
    // Animal ids come back padded to seven characters, and animal 7 is left out now that its flag
    // is cleared.
    EXPECT_EQ(m_sales.getReservierteTiereOfAbnehmer("4"), QStringList{"8      "});
    EXPECT_EQ(m_sales.getReservierteTiere(), QStringList{"8      "});
    const RESERVIERUNG_ kept = m_sales.getReservierung("7");
    EXPECT_FALSE(kept.reserved);
    // The kept buyer reads back padded to the column's 80 characters.
    EXPECT_EQ(kept.buyer, QString("4").leftJustified(80));
    EXPECT_EQ(kept.appointmentText, "10.05.2024");
    EXPECT_EQ(kept.appointment, QDate(2024, 5, 10));
    EXPECT_EQ(kept.payment, 25.5);
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "RES"}), (QStringList{"7|0", "8|1"}));
}

TEST_F(NachfrageTest, ChangingTheReservationOfAnAnimalWithoutRowAppendsOne)
{
    // No row exists for animal 7, so this change appends one.
    m_sales.modReservierung(reservation("7", "4", true, 0));
    EXPECT_TRUE(m_sales.getReservierung("7").reserved);
    m_sales.setReservierungArt("7", "1111");
    // Animal 9 has no row, and setting its payment text creates none.
    m_sales.setReservierungArt("9", "1111");
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ART"}), QStringList{"7|1111"});
    EXPECT_EQ(m_sales.getReservierung("9"), RESERVIERUNG_());
}

TEST_F(StoreTest, RequestsAndReservationsThroughTheStore)
{
    store().openDatabase();
    NACHFRAGE_ r;
    r.buyer = "4";
    const QString id = store().sales().addNachfrage(r);
    store().sales().setNachfrageStatus(id, "12j1");
    RESERVIERUNG_ reservation;
    reservation.animal = "12j1";
    reservation.buyer = "4";
    reservation.reserved = true;
    store().sales().addReservierung(reservation);

    // The store gives the request id padded, hence trimmed before the comparison.
    EXPECT_EQ(store().sales().getNachfrageIdByStatus("12j1").trimmed(), id);
    EXPECT_EQ(store().sales().countNachfragen("4"), 1);
    EXPECT_EQ(store().sales().countReservierungen("4"), 1);
    store().sales().delReservierung("12j1");
    EXPECT_EQ(store().sales().getReservierteTiere(), QStringList{});
}

// The payment column holds seven characters: 99999.99 would be stored as 99999.9.
TEST_F(NachfrageTest, APaymentTheColumnCannotHoldWholeIsRefusedAndTheStoredOneStays)
{
    m_sales.modReservierung(reservation("7", "4", true, 25.5));
    // "99999.99" is eight characters long, so it is refused with exactly one warning and the row
    // keeps 25.5.
    m_sales.modReservierung(reservation("7", "4", true, 99999.99));
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ART"}), QStringList{"7|25.5"});
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_reporter.warnings.first().contains("ART: \"99999.99\" ist länger als die 7 Zeichen"))
        << m_reporter.warnings.first().toStdString();
    // "99999.9" fills the seven characters exactly and is stored.
    m_sales.modReservierung(reservation("7", "4", true, 99999.9));
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ART"}), QStringList{"7|99999.9"});
}
