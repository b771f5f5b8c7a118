// Shows the order book with a few animals on offer in every sale state, its
// requests tab after a search, its info tab, the buyer directory, the global
// address book, the sales contract and the care contract, and saves a screenshot of each into the folder given as
// argument. Fails when a picture stays blank. Run under Xvfb where it is available.
#include "ADRESSE_.h"
#include "AbnehmerDlg.h"
#include "AngebotWidget.h"
#include "AuftragsDlg.h"
#include "COLOR_.h"
#include "Clock.h"
#include "NACHFRAGE_.h"
#include "NachfrageWidget.h"
#include "PflegeDlg.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "VInputWidget.h"
#include "VertragDlg.h"
#include "DataFolderBuilder.h"
#include "GlobalAdressViewer.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "Screenshot.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>

namespace {

// Builds the data the dialogs show: three parent animals, a litter of Bella and Bruno, the buyer
// Meier, five young with colour entries and one request by Meier. Each young's sale state comes
// from the number paired with its name in young.
void fill(DataFolderBuilder &data)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString bella = data.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz").simplified();
    const QString bruno = data.addStammtier("Bruno", "männlich", "Rex", "rot").simplified();
    const QString rosi = data.addStammtier("Rosi", "weiblich", "Rex", "rot").simplified();
    store.stock().setStammField(rosi, "5", 9);
    const QString litter = data.addWurf(bella, bruno, "01.03.2025").simplified();
    ADRESSE_ buyer;
    buyer.bez = "Meier";
    const QString meier = store.addresses().addAbnehmer(buyer, true).simplified();
    // The number beside each name picks the young's state. -1 leaves it unreserved (Anna). Zero or
    // more reserves it for Meier with that payment (Bob 0, Cleo 1111, Dora 20). Anything below -1
    // records a return (Emil).
    const QList<std::pair<const char *, double>> young{{"Anna", -1}, {"Bob", 0}, {"Cleo", 1111}, {"Dora", 20},
                                                       {"Emil", -2}};
    int number = 0;
    for (const auto &[name, payment] : young) {
        ++number;
        // The running number becomes the young's number and sets its sex. Odd numbers give
        // weiblich, so Anna, Cleo and Emil are female and Bob and Dora male.
        const QString key = data.addJungtier(litter, QString::number(number), name,
                                             number % 2 ? "weiblich" : "männlich", "01.03.2025");
        COLOR_ colour;
        colour.rasse = "Glatthaar";
        colour.farbe = "schwarz";
        store.litters().addJungtierColor(key, colour);
        if (payment >= 0) {
            RESERVIERUNG_ reservation;
            reservation.animal = key;
            reservation.buyer = meier;
            reservation.reserved = true;
            reservation.payment = payment;
            reservation.appointmentText = "15.05.2025";
            store.sales().modReservierung(reservation);
        } else if (payment < -1) {
            RUECKNAHME_ back;
            back.animal = key;
            store.sales().addRuecknahme(back);
        }
    }
    // A request by Meier for a female Glatthaar, which the requests tab searches against.
    NACHFRAGE_ request;
    request.buyer = meier;
    request.sex = "weiblich";
    request.colour = "Glatthaar";
    request.code = "egal";
    request.status = "";
    request.madeText = "02.04.2025";
    store.sales().addNachfrage(request);
}

} // namespace

int main(int argc, char **argv)
{
    testenv::beginTest();
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sales-screenshots");
    QDir().mkpath(folder);
    // Two months after the litter: every young ready, the same days on every run.
    Clock::setToday(QDate(2025, 4, 30));
    DataFolderBuilder data;
    fill(data);

    // Each shot is taken before ok is tested, so one blank picture does not stop the later ones
    // from being saved.
    bool ok = true;
    {
        // Each block's dialogs are destroyed before the next block opens its own.
        AuftragsDlg book(nullptr);
        book.resize(1000, 700);
        ok = screenshot::shoot(book, folder + QStringLiteral("/order-book.png")) && ok;
        // The requests tab with the animals found for its request.
        book.tabWidget()->setCurrentIndex(AuftragsPages::Anfragen);
        NachfrageWidget &requests = *book.nachfrageWidget();
        // Selects the first request and calls childLooker directly, so the animals found for it
        // are listed before the shot is taken.
        requests.requestView()->setCurrentIndex(requests.requestModel()->index(0, NachfrageWidget::RMade));
        requests.childLooker();
        ok = screenshot::shoot(book, folder + QStringLiteral("/order-book-requests.png")) && ok;
        book.tabWidget()->setCurrentIndex(AuftragsPages::Info);
        ok = screenshot::shoot(book, folder + QStringLiteral("/order-book-info.png")) && ok;
    }
    {
        // The buyer directory opens on Meier.
        AbnehmerDlg directory(nullptr, QStringLiteral("Meier"), QString());
        ok = screenshot::shoot(directory, folder + QStringLiteral("/buyer-directory.png")) && ok;
        GlobalAdressViewer addresses(nullptr);
        ok = screenshot::shoot(addresses, folder + QStringLiteral("/global-addresses.png")) && ok;
    }
    {
        VertragDlg contract(nullptr);
        VInputWidget &input = *contract.inputWidget();
        // stammJungChanged runs before the choice. Then the fifth entry of the animal box is
        // chosen and passed to tierSelected, so the contract shows that animal.
        input.stammJungChanged();
        input.animalBox()->setCurrentIndex(4);
        input.tierSelected(input.animalBox()->currentText());
        ok = screenshot::shoot(contract, folder + QStringLiteral("/sales-contract.png")) && ok;
        PflegeDlg care(nullptr, QString());
        ok = screenshot::shoot(care, folder + QStringLiteral("/care-contract.png")) && ok;
    }
    // The clock is reset and the test environment ended only after all dialogs are gone; the exit
    // code is 1 when any shot failed.
    data.close();
    Clock::reset();
    testenv::endTest();
    return ok ? 0 : 1;
}
