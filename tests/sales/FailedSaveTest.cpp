/*
 * Checks that sales saves and order-book operations cope with a failing write. Each FailedSave
 * case builds its rows and an open dialog already holding input, reads that input back, and tells
 * whether the save reached the tables; checkFailedSave runs them. Each FailedOperation case sets
 * up rows, runs one operation returning success, and tells whether its whole result is present;
 * checkFailedOperation runs those. Setup and check lambdas capture nothing, so the keys they share
 * live in function-local statics that each setup overwrites; a check is therefore only meaningful
 * after its own case's setup. The last test raises the index of the failing write until the
 * hand-over's deletion is the write that fails.
 */
#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "ADlg.h"
#include "AbtierAbDlg.h"
#include "AntragsDlg.h"
#include "BezahlDlg.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "FailedSave.h"
#include "FailingWrite.h"
#include "JUNGTIER_.h"
#include "NACHFRAGE_.h"
#include "NachfrageRow.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "SaleHandOver.h"
#include "SaleReservation.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStockNames.h"
#include "ToldUser.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace sales_saves {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Looks a child up by object name; it returns null when none matches, and the callers dereference
// the result without checking.
template <typename T> T *in(QDialog &dialog, const char *name) { return dialog.findChild<T *>(QLatin1String(name)); }

QString addMeier()
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Meier");
    return store().addresses().addAbnehmer(buyer, true).trimmed();
}

// Found by name because the check lambdas cannot capture the key; each case using it adds only one
// Bella.
QString bella() { return store().stockNames().getStammIdByName(QStringLiteral("Bella")).trimmed(); }

// The young the reservation case opens its dialog for.
QString &reservedYoung()
{
    // A static so that a case's setup lambda and its check lambda, both captureless, see the same
    // young's key.
    static QString key;
    return key;
}

// The price "120" typed here is the value the HandOver check compares against.
void handOver(QDialog &dialog, const QString &day)
{
    in<QComboBox>(dialog, "buyer")->setCurrentText(QStringLiteral("Meier"));
    in<DateEdit>(dialog, "handOverDate")->setDateText(day);
    in<QLineEdit>(dialog, "price")->setText(QStringLiteral("120"));
}

void buyBack(QDialog &dialog)
{
    // The box is clicked before the date and price are filled in.
    in<QCheckBox>(dialog, "boughtBack")->click();
    in<DateEdit>(dialog, "backDate")->setDateText(QStringLiteral("01.07.2025"));
    in<QLineEdit>(dialog, "backPrice")->setText(QStringLiteral("30"));
}

// Bella handed over to Meier.
QString handedOver(DataFolderBuilder &folder, const QString &name)
{
    const QString animal = folder.addStammtier(name, QStringLiteral("weiblich")).trimmed();
    ABGABE_ handOver;
    handOver.id = animal;
    handOver.buyer = addMeier();
    handOver.dateText = QStringLiteral("10.05.2025");
    handOver.price = QStringLiteral("120");
    // The hand-over is written through modAbgabe, and the animal's trimmed key is returned for the
    // dialog.
    store().sales().modAbgabe(animal, handOver, true);
    return animal;
}

// Anna, a young of Bella and Bruno; reserved for Meier when asked.
QString youngAnna(DataFolderBuilder &folder, bool reserved)
{
    const QString mother = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"));
    const QString father = folder.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"));
    const QString litter = folder.addWurf(mother, father, QStringLiteral("01.03.2025"));
    // The key is stored before the optional reservation so that the reservation, the returned
    // value and later checks all use the same key.
    reservedYoung() = folder.addJungtier(litter, QStringLiteral("1"), QStringLiteral("Anna"), QStringLiteral("weiblich"));
    if (reserved) {
        RESERVIERUNG_ reservation;
        reservation.animal = reservedYoung();
        reservation.buyer = addMeier();
        reservation.reserved = true;
        reservation.remark = QStringLiteral("holt sie ab");
        store().sales().addReservierung(reservation);
    }
    return reservedYoung();
}

// The requests of the operation cases: the one acted on, and one that held the animal before.
struct Requests
{
    // The request the operation under test works on.
    QString acted;
    // The request that held the animal before the operation.
    QString held;
};
Requests &requests()
{
    static Requests ids;
    return ids;
}
// Both accessors return references into the one static, so assigning through them sets the shared
// keys.
QString &request() { return requests().acted; }
QString &otherRequest() { return requests().held; }

// The status passed here is either empty or an animal's key; addRequest(meier, reservedYoung())
// gives a request that holds Anna. The id is simplified, so whitespace at the ends is removed and
// inner runs are collapsed.
QString addRequest(const QString &buyer, const QString &status)
{
    NACHFRAGE_ asked;
    asked.buyer = buyer;
    asked.status = status;
    return store().sales().addNachfrage(asked).simplified();
}

// Trimmed so that a padded empty column compares as empty in the checks below.
QString requestStatus(const QString &id) { return store().sales().getNachfrage(id).status.trimmed(); }

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(
        FailedSave{"ChangedBuyer",
                   [](DataFolderBuilder &) {
                       addMeier();
                       // The town is typed before the dialog is handed over, so a failed save must
                       // leave "Bremen" in the field.
                       auto dialog = std::make_unique<ADlg>(nullptr, QStringLiteral("Meier"));
                       in<QLineEdit>(*dialog, "town")->setText(QStringLiteral("Bremen"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return in<QLineEdit>(d, "town")->text(); },
                   [] { return store().addresses().getAbnehmerByName(QStringLiteral("Meier")).ort == QLatin1String("Bremen"); }},
        FailedSave{"HandOver",
                   [](DataFolderBuilder &folder) {
                       addMeier();
                       const QString animal = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"));
                       // The false flag opens the hand-over form, while the buy-back cases pass
                       // true on an animal already handed over.
                       auto dialog = std::make_unique<AbtierAbDlg>(nullptr, false, animal.trimmed(), QString());
                       handOver(*dialog, QStringLiteral("10.05.2025"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) {
                       return in<DateEdit>(d, "handOverDate")->dateText() + in<QLineEdit>(d, "price")->text();
                   },
                   [] { return store().sales().getAbgabe(bella(), true).price.trimmed() == QLatin1String("120"); }},
        FailedSave{"BuyBack",
                   [](DataFolderBuilder &folder) {
                       const QString bella = handedOver(folder, QStringLiteral("Bella"));
                       auto dialog = std::make_unique<AbtierAbDlg>(nullptr, true, bella, QString());
                       buyBack(*dialog);
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return in<DateEdit>(d, "backDate")->dateText(); },
                   [] { return store().sales().getRuecknahmenOfTier(bella()).size() == 1; }},
        FailedSave{"Reservation",
                   [](DataFolderBuilder &folder) {
                       addMeier();
                       const QString mother = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"));
                       const QString father = folder.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"));
                       const QString litter = folder.addWurf(mother, father, QStringLiteral("01.03.2025"));
                       // Same young as youngAnna builds, but without a reservation, so the dialog
                       // creates one.
                       reservedYoung() = folder.addJungtier(litter, QStringLiteral("1"), QStringLiteral("Anna"),
                                                            QStringLiteral("weiblich"));
                       auto dialog = std::make_unique<BezahlDlg>(false, nullptr, reservedYoung(), true);
                       in<QComboBox>(*dialog, "buyer")->setCurrentText(QStringLiteral("Meier"));
                       in<QAbstractButton>(*dialog, "paid")->click();
                       in<QLineEdit>(*dialog, "total")->setText(QStringLiteral("100"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) {
                       return in<QComboBox>(d, "buyer")->currentText() + in<QLineEdit>(d, "total")->text();
                   },
                   [] { return store().sales().getReservierung(reservedYoung()).reserved; }},
        // The young's hand-over ends its reservation.
        FailedSave{"YoungHandOver",
                   [](DataFolderBuilder &folder) {
                       auto dialog = std::make_unique<AbtierAbDlg>(nullptr, false, youngAnna(folder, true), QString());
                       handOver(*dialog, QStringLiteral("12.05.2025"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) {
                       return in<DateEdit>(d, "handOverDate")->dateText() + in<QLineEdit>(d, "price")->text();
                   },
                   [] {
                       return !store().litters().getJungtier(reservedYoung()).abnehmer.trimmed().isEmpty()
                              && !store().sales().getReservierung(reservedYoung()).reserved;
                   }},
        FailedSave{"Payment",
                   [](DataFolderBuilder &folder) {
                       // The last argument differs from the reservation case, and the dialog is
                       // opened on a young that is already reserved.
                       auto dialog = std::make_unique<BezahlDlg>(false, nullptr, youngAnna(folder, true), false);
                       in<QAbstractButton>(*dialog, "paid")->click();
                       in<QLineEdit>(*dialog, "total")->setText(QStringLiteral("90"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return in<QLineEdit>(d, "total")->text(); },
                   [] {
                       const JUNGTIER_ young = store().litters().getJungtier(reservedYoung());
                       const RESERVIERUNG_ reservation = store().sales().getReservierung(reservedYoung());
                       // Saved needs both rows: the young's ex3 column must read "90" and the
                       // reservation's payment must hold the compared value.
                       return young.ex3.trimmed() == QLatin1String("90") && reservation.payment == 1111;
                   }},
        // The reservation from the list of animals for sale gives the request free that held the animal.
        FailedSave{"ReservationFreeingItsRequest",
                   [](DataFolderBuilder &folder) {
                       youngAnna(folder, false);
                       request() = addRequest(addMeier(), reservedYoung());
                       auto dialog = std::make_unique<BezahlDlg>(false, nullptr, reservedYoung(), true);
                       // The dialog is told which request to free once the reservation is saved;
                       // the check needs the reservation in place and that request's status empty.
                       dialog->freeRequestOnSave(request());
                       in<QComboBox>(*dialog, "buyer")->setCurrentText(QStringLiteral("Meier"));
                       in<QLineEdit>(*dialog, "total")->setText(QStringLiteral("80"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) {
                       return in<QComboBox>(d, "buyer")->currentText() + in<QLineEdit>(d, "total")->text();
                   },
                   [] {
                       return store().sales().getReservierung(reservedYoung()).reserved && requestStatus(request()).isEmpty();
                   }},
        FailedSave{"NewRequest",
                   [](DataFolderBuilder &) {
                       addMeier();
                       auto dialog = std::make_unique<AntragsDlg>(nullptr, QString());
                       // findChild without a name takes the first combo box in the dialog.
                       dialog->findChild<QComboBox *>()->setCurrentText(QStringLiteral("Meier"));
                       return std::unique_ptr<QDialog>(std::move(dialog));
                   },
                   [](QDialog &d) { return d.findChild<QComboBox *>()->currentText(); },
                   [] { return store().sales().getNachfrageRows().size() == 1; }}),
    failedSaveName);

TEST_P(FailedOperationTest, LeavesTheTablesAsTheyWereOrWhole) { checkFailedOperation(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    OrderBook, FailedOperationTest,
    ::testing::Values(
        FailedOperation{"ReservationFreeingItsRequest",
                        [](DataFolderBuilder &folder) {
                            youngAnna(folder, false);
                            request() = addRequest(addMeier(), reservedYoung());
                        },
                        [] { return SaleReservation(store()).reserve(reservedYoung(), request(), true); },
                        [] {
                            return store().sales().getReservierung(reservedYoung()).reserved
                                   && requestStatus(request()).isEmpty();
                        }},
        FailedOperation{"ReservationForARequest",
                        [](DataFolderBuilder &folder) {
                            youngAnna(folder, true);
                            // Meier was added by youngAnna, so his key is looked up by name
                            // instead of being added a second time.
                            const QString meier = store().addresses().getAbnehmerIdByName(QStringLiteral("Meier"));
                            otherRequest() = addRequest(meier, reservedYoung());
                            ADRESSE_ buyer;
                            buyer.bez = QStringLiteral("Schulze");
                            // Schulze's request starts empty; the whole result is Anna reserved
                            // for Schulze, his request holding her, and Meier's request freed.
                            request() = addRequest(store().addresses().addAbnehmer(buyer, true), QString());
                        },
                        [] {
                            return SaleReservation(store()).reserveFor(reservedYoung(), request(), otherRequest(),
                                                                       true);
                        },
                        [] {
                            const RESERVIERUNG_ reservation = store().sales().getReservierung(reservedYoung());
                            return store().addresses().getAbnehmerName(reservation.buyer) == QLatin1String("Schulze")
                                   && requestStatus(request()) == reservedYoung()
                                   && requestStatus(otherRequest()).isEmpty();
                        }},
        FailedOperation{"ReservationRemovedWithItsRequest",
                        [](DataFolderBuilder &folder) {
                            youngAnna(folder, true);
                            request() = addRequest(store().addresses().getAbnehmerIdByName(QStringLiteral("Meier")),
                                                   reservedYoung());
                        },
                        [] { return SaleReservation(store()).remove(reservedYoung(), request()); },
                        [] {
                            return !store().sales().getReservierung(reservedYoung()).reserved
                                   && requestStatus(request()).isEmpty();
                        }},
        FailedOperation{"RequestOfAHandedOverAnimal",
                        [](DataFolderBuilder &folder) {
                            youngAnna(folder, false);
                            // A second request with status "x" sits beside the one holding Anna;
                            // one remaining row afterwards shows that only the request holding the
                            // young was dropped.
                            addRequest(addMeier(), QStringLiteral("x"));
                            request() = addRequest(store().addresses().getAbnehmerIdByName(QStringLiteral("Meier")),
                                                   reservedYoung());
                        },
                        [] { return SaleHandOver(store()).dropRequestOf(reservedYoung()); },
                        [] { return store().sales().getNachfrageRows().size() == 1; }}),
    failedOperationName);

// The take-back row and the hand-over's deletion are one save: when a write of
// that deletion fails, a second press must not write the take-back row a second time.
TEST(FailedBuyBack, ASecondPressAfterAFailedHandOverDeletionAddsNoSecondTakeBack)
{
    DataFolderBuilder folder;
    bool deletionFailed = false;
    // Each pass fails the nth write of the save and stops at the first pass whose failure fell in
    // the deletion, or after 29 passes.
    for (int nth = 1; nth < 30 && !deletionFailed; ++nth) {
        SCOPED_TRACE(nth);
        // A new animal per pass keeps the rows left by earlier passes from mixing into this pass's
        // checks, though the folder is shared.
        const QString animal = handedOver(folder, QStringLiteral("Bella%1").arg(nth));
        AbtierAbDlg dialog(nullptr, true, animal, QString());
        dialog.show();
        buyBack(dialog);
        ToldUser told;
        {
            const FailingWrite failing(nth);
            // The failing write is active only for the first press; it is gone before the second
            // press.
            dialog.ok_pressed();
        }
        // An accepted dialog means the save finished before reaching the nth write, so higher
        // indexes would not fail any write either.
        if (dialog.result() == QDialog::Accepted)
            break; // every write came before the failing one
        ASSERT_EQ(told.messages.size(), 1);
        // A message naming staab.dbf marks a failed write of the hand-over's deletion; any other
        // message means the take-back row failed, so the next index is tried.
        if (!told.messages.first().contains(QLatin1String("staab.dbf")))
            continue; // a write of the take-back row failed
        deletionFailed = true;
        dialog.ok_pressed();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // After the second press there must still be one take-back row and no hand-over row left
        // for the animal.
        EXPECT_EQ(store().sales().getRuecknahmenOfTier(animal).size(), 1);
        EXPECT_TRUE(store().sales().getAbgabe(animal, true).id.trimmed().isEmpty());
    }
    // Fails the test if no index in the range made the deletion's write fail, since then the case
    // was never reached.
    EXPECT_TRUE(deletionFailed) << "no write of the hand-over's deletion failed";
}

} // namespace sales_saves
