/*
 * Tests the offer lines that salesRows builds from the stock, litter, address and sales tables.
 * The fixture stores parents, a litter of five young, one stock animal with status five, a buyer,
 * a reservation, a request and a take-back. The tests then compare three readings, which must
 * agree line for line: getAngebotRows, getAngebotRow for a single key, and getAngebotSuchRows. The
 * search rows differ from the list only in leaving out the parents.
 */
#include "StammFixture.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreSalesRows.h"
#include "StoreStock.h"

#include "ADRESSE_.h"
#include "AngebotRow.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "NACHFRAGE_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"

#include <algorithm>

namespace {

// Bella and Bruno with a litter of five young: Anna reserved with a deposit,
// Bob named by a request and once taken back, Cleo taken into the stock, Dora
// handed over and Emil dead; beside them Rosi offered from the stock and Max
// handed over.
class StoreSalesRowsTest : public StammTest
{
protected:
    void SetUp() override
    {
        StammTest::SetUp();
        // The store hands ids back padded, and simplified() trims them so they compare with the
        // row keys and the references below.
        bella = add(animal("Bella", "weiblich")).simplified();
        bruno = add(animal("Bruno", "männlich")).simplified();
        // The third argument is the status. Rosi's "5" puts her in the offer, while Max's "2"
        // keeps him out.
        STAMMTIER_ rosi = animal("Rosi", "weiblich", "5");
        rosi.birthText = "01.01.2024";
        rosi.code = "ZB-7";
        rosiId = addWithColour(rosi, colour("Rot", "Rex")).simplified();
        ELTERN_ parents;
        parents.id = rosiId;
        parents.mother = bella;
        parents.father = bruno;
        // Bella and Bruno are entered as Rosi's parents, which gives her line a mother and father
        // name.
        ASSERT_TRUE(store().pedigree().addEltern(parents));
        add(animal("Max", "männlich", "2"));

        WURF_ litter;
        litter.mother = bella;
        litter.father = bruno;
        litter.dateText = "01.03.2025";
        const QString wurf = store().litters().addWurf(litter).simplified();
        // Anna's colorAdd is what her line shows as studbook.
        anna = addYoung(wurf, "1", "Anna", "weiblich", [](JUNGTIER_ &y) { y.colorAdd = "Z-1"; });
        bob = addYoung(wurf, "2", "Bob", "männlich", [](JUNGTIER_ &) {});
        // A young with a stock id counts as taken into the stock and is missing from the offer.
        addYoung(wurf, "3", "Cleo", "weiblich", [](JUNGTIER_ &y) { y.sid = "99"; });
        addYoung(wurf, "4", "Dora", "weiblich", [](JUNGTIER_ &y) { y.handOverText = "01.05.2025"; });
        addYoung(wurf, "5", "Emil", "männlich", [](JUNGTIER_ &y) { y.deathText = "02.03.2025"; });
        COLOR_ black = colour("Schwarz", "Glatthaar");
        store().litters().addJungtierColor(anna, black);

        ADRESSE_ buyer;
        buyer.bez = "Meier";
        meier = store().addresses().addAbnehmer(buyer, true).simplified();
        RESERVIERUNG_ reservation;
        reservation.animal = anna;
        reservation.buyer = meier;
        reservation.reserved = true;
        reservation.payment = 12.5;
        reservation.appointmentText = "15.05.2025";
        // Anna has no reservation row yet, so modReservierung appends one.
        store().sales().modReservierung(reservation);
        NACHFRAGE_ request;
        request.buyer = meier;
        // The request names Bob through its status, and the list shows that as Bob's requestId.
        request.status = bob;
        requestId = store().sales().addNachfrage(request).simplified();
        RUECKNAHME_ back;
        back.animal = bob;
        back.backText = "01.04.2025";
        // This take-back of Bob is what sets his line's boughtBack.
        store().sales().addRuecknahme(back);
    }

    // Builds a young of the litter with id litter + "j" + number: litter "1" and number "2" give
    // "1j2". The callback adjusts the young before it is stored, and the id is returned.
    QString addYoung(const QString &wurf, const QString &number, const QString &name, const QString &sex,
                     const std::function<void(JUNGTIER_ &)> &more)
    {
        JUNGTIER_ young;
        young.wid = wurf;
        young.tid = wurf + "j" + number;
        young.name = name;
        young.sex = sex;
        young.birthText = "01.03.2025";
        more(young);
        store().litters().addJungtier(young);
        return young.tid;
    }

    QString bella, bruno, rosiId, anna, bob, meier, requestId;
};

} // namespace

TEST_F(StoreSalesRowsTest, TheOfferHoldsTheAvailableYoungAndTheStockOfStatusFiveWithEverythingTheirLinesShow)
{
    const QList<AngebotRow> rows = store().salesRows().getAngebotRows();
    QStringList keys;
    for (const AngebotRow &row : rows)
        keys.append(row.key);
    // Young come before the stock animal, and Cleo, Dora, Emil and Max are absent.
    EXPECT_EQ(keys, (QStringList{anna, bob, rosiId}));
    ASSERT_EQ(rows.size(), 3);

    const AngebotRow &a = rows[0];
    EXPECT_TRUE(a.young);
    EXPECT_EQ(a.name, "Anna");
    EXPECT_EQ(a.sex, "weiblich");
    EXPECT_EQ(a.birthText, "01.03.2025");
    EXPECT_EQ(a.birth, QDate(2025, 3, 1));
    EXPECT_EQ(a.studbook, "Z-1");
    // The colour set with addJungtierColor in SetUp is what the line shows.
    EXPECT_EQ(a.colourNames, store().litters().getJungtierColor(anna).namesText);
    EXPECT_FALSE(a.colourNames.isEmpty());
    EXPECT_EQ(a.colourCodes, store().litters().getJungtierColor(anna).codesText);
    EXPECT_EQ(a.motherKey, bella);
    EXPECT_EQ(a.motherName, "Bella");
    EXPECT_EQ(a.fatherKey, bruno);
    EXPECT_EQ(a.fatherName, "Bruno");
    EXPECT_TRUE(a.reserved);
    // Payment, buyer and appointment all come from Anna's reservation, and the buyer name comes
    // from the address table.
    EXPECT_EQ(a.payment, 12.5);
    EXPECT_EQ(a.buyerId, meier);
    EXPECT_EQ(a.buyerName, "Meier");
    EXPECT_EQ(a.appointmentText, "15.05.2025");
    EXPECT_EQ(a.appointment, QDate(2025, 5, 15));
    EXPECT_TRUE(a.requestId.isEmpty());
    EXPECT_FALSE(a.boughtBack);

    const AngebotRow &b = rows[1];
    EXPECT_FALSE(b.reserved);
    EXPECT_TRUE(b.buyerName.isEmpty());
    EXPECT_EQ(b.requestId, requestId) << "a request names it without a reservation";
    EXPECT_TRUE(b.boughtBack);

    const AngebotRow &r = rows[2];
    EXPECT_FALSE(r.young);
    EXPECT_EQ(r.name, "Rosi");
    EXPECT_EQ(r.studbook, "ZB-7");
    // Rosi's birth date comes from her stock record's birthText.
    EXPECT_EQ(r.birth, QDate(2024, 1, 1));
    EXPECT_EQ(r.colourNames, store().stock().getStammColor(rosiId, false).namesText);
    EXPECT_EQ(r.motherName, "Bella");
    EXPECT_EQ(r.fatherName, "Bruno");
    EXPECT_FALSE(r.reserved);
}

// The whole list reads the sales tables in one walk each, one animal by
// lookups: both must give the same line.
TEST_F(StoreSalesRowsTest, OneAnimalsLineIsItsLineOfTheWholeList)
{
    const QList<AngebotRow> rows = store().salesRows().getAngebotRows();
    ASSERT_FALSE(rows.isEmpty());
    for (const AngebotRow &row : rows)
        EXPECT_EQ(store().salesRows().getAngebotRow(row.key), row) << row.key.toStdString();
    // An unknown stock id and an unknown young id both give a line with an empty key.
    EXPECT_TRUE(store().salesRows().getAngebotRow("4711").key.isEmpty());
    EXPECT_TRUE(store().salesRows().getAngebotRow("4711j1").key.isEmpty());
}

// The search reads whole tables where the list looks animals up: it must see
// every line as the list does, but for the parents it leaves out.
TEST_F(StoreSalesRowsTest, TheSearchRowsAreTheListsLinesWithoutParents)
{
    // With the gene reducer on, the list shows reduced codes. The setting is switched off again at
    // the end.
    ProgramSettings::instance().writeInt(SettingId::Genreducer, 1);
    COLOR_ coded = colour("Lilac", "Rex");
    coded.fcode = "AA bb CC EE PP rnrn SS";
    coded.rcode = "chch fzfz LL lulu MM rhrh Rxrx snsn stst";
    // Anna and Rosi both get full gene codes, so reduced and plain codes can differ.
    store().litters().modJungtierColor(anna, coded);
    store().stock().modStammColor(rosiId, coded);
    QList<AngebotRow> expected = store().salesRows().getAngebotRows();
    for (AngebotRow &row : expected)
        row.motherKey = row.motherName = row.fatherKey = row.fatherName = QString();
    const QList<AngebotRow> found = store().salesRows().getAngebotSuchRows();
    EXPECT_EQ(found, expected);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].colourCodesPlain, store().litters().getJungtierColorPlain(anna).codesText);
    EXPECT_NE(found[0].colourCodesPlain, found[0].colourCodes) << "the list shows the reduced codes";
    EXPECT_EQ(found[2].colourCodesPlain, store().stock().getStammColorPlain(rosiId).codesText);
    ProgramSettings::instance().writeInt(SettingId::Genreducer, 0);
}

TEST_F(StoreSalesRowsTest, AReservationWithoutItsFlagAndAnOpenRequestNameNothing)
{
    RESERVIERUNG_ cleared;
    cleared.animal = anna;
    cleared.reserved = false;
    // The null buyer keeps the stored one. Only the reserved flag goes.
    store().sales().modReservierung(cleared);
    // A blank status no longer names Bob, so the request is open.
    store().sales().setNachfrageStatus(requestId, "");

    const QList<AngebotRow> rows = store().salesRows().getAngebotRows();
    const auto line = [&](const QString &key) {
        return *std::find_if(rows.begin(), rows.end(), [&](const AngebotRow &row) { return row.key == key; });
    };
    EXPECT_FALSE(line(anna).reserved);
    EXPECT_TRUE(line(bob).requestId.isEmpty());
    // The single-line reading must agree with the list after these changes too.
    EXPECT_EQ(store().salesRows().getAngebotRow(anna), line(anna));
    EXPECT_EQ(store().salesRows().getAngebotRow(bob), line(bob));
}
