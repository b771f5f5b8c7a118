// Shows the origin directory, the general address book and the managers of
// foreign-bred and guest animals with a little data
// and saves a screenshot of each into the folder given as argument. Fails when
// a picture stays blank. Run under Xvfb where it is available.
#include "ADRESSE_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "ExtraAdressDlg.h"
#include "FREMDTIER_.h"
#include "ForeignAffairsDlg.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HerkunftsDlg.h"
#include "NotAffairsDlg.h"
#include "ObjectDataStore.h"
#include "Screenshot.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <cstdio>

namespace {

// Stores two origins that differ only in name, two stock animals bought from the first one with
// purchase records, two extra addresses, and three foreign animals that are each stored again as
// guest animals. Every window shot below then has rows to show.
void fill()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HERKUNFT_ origin;
    origin.bez = "Sonnenhof";
    origin.anrede = "Mrs";
    origin.vorname = "Erna";
    origin.nachname = "Kunz";
    origin.strasse = "Mühlenweg 3";
    origin.plz = "29221";
    origin.ort = "Celle";
    origin.clan = "vom Sonnenhof";
    origin.mail = "erna@example.org";
    origin.http = "www.example.org";
    // Only the first origin's key is kept; the bought animals and the foreign animals all point to
    // it.
    const QString id = store.addresses().addHerkunft(origin, false);
    origin.bez = "Waldrand";
    store.addresses().addHerkunft(origin, false);
    // Each animal gets a purchase record that links the origin key to the new animal key, with
    // prices 12.5 and 7.
    for (const auto &[name, price] : {std::pair("Anni", "12.5"), std::pair("Berta", "7")}) {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = "weiblich";
        animal.status = "1";
        animal.herkunft = id;
        animal.birthText = "01.02.2024";
        const QString key = store.stock().addStammtier(animal, COLOR_(), false);
        HERKUNFTTIER_ bought;
        bought.id = id;
        bought.tid = key;
        bought.got = "03.04.2025";
        bought.euro = price;
        store.addresses().addHerkunftTier(bought);
    }
    for (const char *name : {"Futterhof", "Verein"}) {
        ADRESSE_ address;
        address.bez = name;
        address.nachname = "Meier";
        address.ort = "Uelzen";
        address.mail = "info@example.org";
        store.addresses().addExtraAdresse(address, false);
    }
    for (const char *name : {"Amalie", "Bruni", "Cleo"}) {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = "weiblich";
        animal.clan = id;
        store.foreign().addFremdtier(animal);
        // The same struct is stored a second time with art set to 1, once through each store call.
        animal.art = 1;
        store.foreign().addNottier(animal);
    }
}
} // namespace

// Builds the data, takes four window screenshots into the folder named by the first argument (or
// "others-screenshots"), and returns 1 if any shot failed.
int main(int argc, char **argv)
{
    testenv::beginTest();
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("others-screenshots");
    QDir().mkpath(folder);
    // Created before fill() writes anything, and closed only after the last shot.
    DataFolderBuilder data;
    fill();

    bool ok = true;
    {
        HerkunftsDlg directory(nullptr, "Sonnenhof", QString());
        directory.resize(920, 500);
        directory.openAll();
        // The call comes before "&& ok" so that every shot is still taken after a failure; with ok
        // first, short-circuiting would skip the later shots.
        ok = screenshot::shoot(directory, folder + QStringLiteral("/origin-directory.png")) && ok;
    }
    {
        ExtraAdressDlg book(nullptr, "Futterhof");
        book.resize(800, 400);
        // Loads the list's current entry into the form so the address fields are filled in the
        // picture.
        book.loadAdress(book.addressList()->currentItem());
        ok = screenshot::shoot(book, folder + QStringLiteral("/address-book.png")) && ok;
    }
    {
        ForeignAffairsDlg manager(nullptr);
        // Clicks the first row so the manager's detail part has content.
        manager.indexLeftClicked(manager.model()->index(0, 0));
        ok = screenshot::shoot(manager, folder + QStringLiteral("/foreign-bred-manager.png")) && ok;
    }
    {
        NotAffairsDlg manager(nullptr);
        ok = screenshot::shoot(manager, folder + QStringLiteral("/guest-animal-manager.png")) && ok;
    }
    data.close();
    testenv::endTest();
    return ok ? 0 : 1;
}
