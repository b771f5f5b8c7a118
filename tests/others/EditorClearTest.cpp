/*
 * Lists the cases that EditorClearTest hands to checkEditorClear, under names made by
 * editorClearName. Each case has four parts. build puts a filled record into the folder, and open
 * shows the editor on that record. clear empties one widget, found by object name, and column
 * names the table and column as "file/COLUMN". There are two builders: a take-back of a stock
 * animal to a buyer, and a guest or emergency animal whose stay and colour rows are filled. They
 * give every field a value before it is emptied.
 */
#include "ADRESSE_.h"
#include "BackModDlg.h"
#include "COLORDATA_.h"
#include "ColourTermSave.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "EditorClear.h"
#include "EditorTyping.h"
#include "FREMDTIER_.h"
#include "NOTTIERDATEN_.h"
#include "NotInDlg.h"
#include "ObjectDataStore.h"
#include "RUECKNAHME_.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreSales.h"

#include <QLineEdit>
#include <QTextEdit>

// Named: the tests of a library are compiled as one source.
namespace others_clear {

// Shorthand for the one shared store, which every builder and test here writes into.
ObjectDataStore &store() { return ObjectDataStore::instance(); }

using editor::child;
using editor::shown;

// Every take-back field is given a value, so emptying either date or price makes a real change.
void addTakeBack(DataFolderBuilder &folder)
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Müller");
    RUECKNAHME_ back;
    back.animal = folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich")).trimmed();
    // The buyer comes from addAbnehmer, and its trimmed key ties the take-back to that address.
    back.buyer = store().addresses().addAbnehmer(buyer, true).trimmed();
    back.handOverText = QStringLiteral("03.04.2024");
    back.handOverPrice = QStringLiteral("40");
    back.backText = QStringLiteral("05.05.2024");
    back.backPrice = QStringLiteral("12.5");
    back.remark = QStringLiteral("zurück");
    store().sales().addRuecknahme(back);
}

EditorClear takeBack(const char *name, const char *field, const char *column)
{
    // The designated initialisers must follow EditorClear's member order, and members not named
    // keep their defaults.
    return {.name = name,
            .build = addTakeBack,
            .open = [] { return shown(std::make_unique<BackModDlg>(nullptr, QStringLiteral("1"))); },
            .clear = [field](QWidget &editor) { emptyField(child<QWidget>(editor, field)); },
            .column = QString::fromLatin1(column)};
}

// A guest or emergency animal of the kind with every stay date, its price and its accessories.
void addGuest(int kind)
{
    // ASSERT_TRUE inside a void function only returns from addGuest. The failure is still
    // recorded, but the caller goes on.
    ASSERT_TRUE(ColourTermSave(store()).seedIfEmpty());
    FREMDTIER_ animal;
    animal.name = QStringLiteral("Gast");
    animal.sex = QStringLiteral("Kastrat");
    animal.art = kind;
    const QString key = store().foreign().addNottier(animal).trimmed();
    NOTTIERDATEN_ stay;
    stay.id = key;
    stay.pricePerDay = QStringLiteral("2.5");
    stay.fromText = QStringLiteral("03.04.2024");
    stay.untilText = QStringLiteral("13.04.2024");
    stay.deathText = QStringLiteral("20.04.2024");
    // vertrag is 1 for an emergency animal and 2 for a guest. The same builder therefore serves
    // both kinds of NotInDlg.
    stay.vertrag = kind == NotInDlg::Emergency ? 1 : 2;
    store().foreign().addNottierDaten(stay);
    COLORDATA_ colour;
    colour.rasse = QStringLiteral("Glatthaar");
    colour.zub = QStringLiteral("Heu\nPellets");
    store().foreign().addNottierColor(key, colour);
}

EditorClear guest(const char *name, int kind, const char *field, const char *column)
{
    // The guest builder ignores the folder, and kind is captured so each case adds its own kind of
    // animal.
    return {.name = name,
            .build = [kind](DataFolderBuilder &) { addGuest(kind); },
            .open =
                [] {
                    auto editor = std::make_unique<NotInDlg>(nullptr);
                    // "g1" is the key the editor is expected to find for the one foreign animal
                    // that build adds.
                    editor->loadAnimal(QStringLiteral("g1"));
                    return shown(std::move(editor));
                },
            .clear = [field](QWidget &editor) { emptyField(child<QWidget>(editor, field)); },
            .column = QString::fromLatin1(column)};
}

TEST_P(EditorClearTest, WritesTheEmptiedFieldEmpty) { checkEditorClear(GetParam()); }

// Nine cases. The guest's "intake" and the emergency's "received" both map to notdates.dbf/VON,
// and "pricePerDay" and "price" both map to KOHLE.
INSTANTIATE_TEST_SUITE_P(
    Others, EditorClearTest,
    ::testing::Values(takeBack("TakeBackDate", "backDate", "backrev.dbf/ZAM"),
                      takeBack("TakeBackPrice", "backPrice", "backrev.dbf/ZPREIS"),
                      guest("GuestIntake", NotInDlg::Guest, "intake", "notdates.dbf/VON"),
                      guest("GuestUntil", NotInDlg::Guest, "until", "notdates.dbf/BIS"),
                      guest("GuestDeath", NotInDlg::Guest, "death", "notdates.dbf/TOD"),
                      guest("GuestPricePerDay", NotInDlg::Guest, "pricePerDay", "notdates.dbf/KOHLE"),
                      guest("GuestAccessories", NotInDlg::Guest, "accessories", "notcolbas.dbf/ZUB"),
                      guest("EmergencyReceived", NotInDlg::Emergency, "received", "notdates.dbf/VON"),
                      guest("EmergencyPrice", NotInDlg::Emergency, "price", "notdates.dbf/KOHLE")),
    editorClearName);

} // namespace others_clear
