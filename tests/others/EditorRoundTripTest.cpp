/*
 * Defines the cases behind four parameterised suites and three plain tests, all run against the
 * shared store. Each EditorRoundTrip has up to six parts. build fills a folder and open shows an
 * editor on the result. change retypes one field, changed names the columns that may differ
 * afterwards, and an optional ok saves the way the owning page would. TextFieldCase reuses a round
 * trip's build and open for one field and column, with an optional save. EditorOpening covers
 * editors for new records. Helpers such as addOrigin, addBuyer, addGuest, openGuest and
 * openArrival are shared between cases. The namespace is reopened before each instantiation, so
 * every helper sits just before the suite that uses it.
 */
#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "BackModDlg.h"
#include "BackTierDlg.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourTermSave.h"
#include "DataFolderBuilder.h"
#include "EADlg.h"
#include "EditorRoundTrip.h"
#include "TextFieldCase.h"
#include "EditorTyping.h"
#include "ErhaltWidget.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "GoneWidget.h"
#include "HDlg.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "NAMEIDLISTEN_.h"
#include "NameDialog.h"
#include "NOTTIERDATEN_.h"
#include "NotInDlg.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "TableFields.h"
#include "ToldUser.h"

#include <QComboBox>
#include <QLineEdit>

// Named: the tests of a library are compiled as one source.
namespace others_round_trip {

// Shorthand for the singleton store that every builder writes into and every check reads from.
ObjectDataStore &store() { return ObjectDataStore::instance(); }

using edge::width;
using editor::child;
using editor::retype;
using editor::shown;

// edge::address fills an origin for the Origin table under the given designation. The clan is
// filled to the CLAN column's full width, and mail and web get long values. The trimmed key is
// returned so callers can point other rows at this breeder.
QString addOrigin(const QString &designation)
{
    HERKUNFT_ origin = edge::address<HERKUNFT_>(store::TableId::Origin, designation);
    origin.clan = edge::text(width(store::TableId::Origin, "CLAN"));
    origin.mail = edge::longMail();
    origin.http = edge::longWeb();
    return store().addresses().addHerkunft(origin, false).trimmed();
}

// The colour vocabulary a folder in use holds: the animal entries seed it on first use.
void seedColourTerms() { ASSERT_TRUE(ColourTermSave(store()).seedIfEmpty()); }

// Adds a buyer by designation alone and returns its trimmed key. Take-backs, stays and hand-overs
// refer to the buyer by that key.
QString addBuyer(const QString &designation)
{
    ADRESSE_ buyer;
    buyer.bez = designation;
    return store().addresses().addAbnehmer(buyer, true).trimmed();
}

// The other-address dialog is found by designation, so build and open must use the same string,
// "Tierärztin €". Only the fax is retyped, and addadd.dbf/FAX is the one column allowed to change.
EditorRoundTrip otherAddress()
{
    return {.name = "OtherAddress",
            .build =
                [](DataFolderBuilder &) {
                    // The address is filled by edge::address for the Addadd table, so every other
                    // column has a value that must survive the save.
                    store().addresses().addExtraAdresse(edge::address<ADRESSE_>(store::TableId::Addadd, QStringLiteral("Tierärztin €")), false);
                },
            .open = [] { return shown(std::make_unique<EADlg>(nullptr, QStringLiteral("Tierärztin €"))); },
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "fax"), QStringLiteral("0421 12345")); },
            .changed = {"addadd.dbf/FAX"}};
}

// Reuses addOrigin, and HDlg opens the origin by that same designation.
EditorRoundTrip origin()
{
    return {.name = "Origin",
            .build = [](DataFolderBuilder &) { addOrigin(QStringLiteral("Züchterei €")); },
            .open = [] { return shown(std::make_unique<HDlg>(nullptr, QStringLiteral("Züchterei €"), false)); },
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "fax"), QStringLiteral("0421 12345")); },
            .changed = {"origin.dbf/FAX"}};
}

// Prices are written with two decimals, and the remark is an edge memo. After the back price is
// retyped to "15", any other column that reads back differently shows up outside
// backrev.dbf/ZPREIS.
EditorRoundTrip takeBack()
{
    return {.name = "TakeBack",
            .build =
                [](DataFolderBuilder &folder) {
                    RUECKNAHME_ back;
                    back.animal = folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich")).trimmed();
                    back.buyer = addBuyer(QStringLiteral("Müller €"));
                    back.handOverText = QStringLiteral("03.04.2024");
                    back.handOverPrice = QStringLiteral("40.00");
                    back.backText = QString(); // no date
                    back.backPrice = QStringLiteral("12.50");
                    back.remark = edge::memo();
                    store().sales().addRuecknahme(back);
                },
            .open = [] { return shown(std::make_unique<BackModDlg>(nullptr, QStringLiteral("1"))); },
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "backPrice"), QStringLiteral("15")); },
            .changed = {"backrev.dbf/ZPREIS"}};
}

// A foreign-bred animal with every column filled: a sex word the dialog does
// not offer, its breeding kind as the store adds it, awards and studbook
// number at their full width, no birth date.
EditorRoundTrip foreignBred()
{
    // The same breeder key goes into both clan and code, and the colour fills the Genealani COLOR
    // width. The mother is a stock animal added first.
    return {.name = "ForeignBred",
            .build =
                [](DataFolderBuilder &folder) {
                    seedColourTerms();
                    const QString breeder = addOrigin(QStringLiteral("Züchterei €"));
                    FREMDTIER_ animal;
                    animal.name = QStringLiteral("Jö Fremd");
                    animal.sex = QStringLiteral("w");
                    animal.clan = breeder;
                    animal.code = breeder;
                    animal.color = edge::text(width(store::TableId::Genealani, "COLOR"));
                    animal.mother = folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich")).trimmed();
                    const QString key = store().foreign().addFremdtier(animal).trimmed();
                    FREMDTIERDATEN_ dates;
                    dates.id = key;
                    dates.givenAwayText = QStringLiteral("03.04.2024");
                    // T3 and T4 are filled to their full column widths. The awards field, which
                    // writes T3, then replaces a value as long as the column allows.
                    dates.t3 = edge::text(width(store::TableId::Oldiedates, "T3"));
                    dates.t4 = edge::text(width(store::TableId::Oldiedates, "T4"));
                    store().foreign().addFremdtierDaten(dates);
                    COLOR_ colour;
                    colour.rasse = QStringLiteral("Glatthaar");
                    colour.farbe = QStringLiteral("Lilac");
                    colour.fcode = QStringLiteral("bb");
                    // The gene code is filled with 70 characters, a fixed length rather than a
                    // width read from the table.
                    colour.zcode = edge::text(70);
                    store().foreign().addFremdtierColor(key, colour);
                },
            .open =
                [] {
                    // The second argument is 1 for this existing animal. NewForeignBred below
                    // passes -1 to open the same dialog for a new record.
                    auto editor = std::make_unique<OldieInDlg>(nullptr, 1, QString());
                    editor->loadAnimal(QStringLiteral("u1"));
                    return shown(std::move(editor));
                },
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "awards"), QStringLiteral("Best in Show")); },
            .changed = {"oldiedates.dbf/T3"}};
}

// A guest or emergency animal of the kind with its stay and colour rows, the memos with line breaks.
void addGuest(DataFolderBuilder &, int kind)
{
    seedColourTerms();
    FREMDTIER_ animal;
    animal.name = QStringLiteral("Jö Gast");
    animal.sex = QStringLiteral("Kastrat");
    animal.art = kind;
    animal.clan = addOrigin(QStringLiteral("Züchterei €"));
    animal.color = edge::memo();
    const QString key = store().foreign().addNottier(animal).trimmed();
    NOTTIERDATEN_ stay;
    stay.id = key;
    stay.abnehmer = addBuyer(QStringLiteral("Müller €"));
    stay.remark = edge::memo();
    stay.pricePerDay = QStringLiteral("2.50");
    stay.fromText = QStringLiteral("03.04.2024");
    stay.emergencyPhone = edge::text(width(store::TableId::Notdates, "NOTRUF"));
    stay.vertrag = kind == NotInDlg::Emergency ? 1 : 2;
    store().foreign().addNottierDaten(stay);
    COLORDATA_ colour;
    colour.rasse = QStringLiteral("Glatthaar");
    colour.zub = edge::memo();
    store().foreign().addNottierColor(key, colour);
}

// Shared by both guest round trips, the guest field cases and the eye-colour test, which all build
// exactly one foreign animal and open it as "g1".
std::unique_ptr<QWidget> openGuest()
{
    auto editor = std::make_unique<NotInDlg>(nullptr);
    editor->loadAnimal(QStringLiteral("g1"));
    return shown(std::move(editor));
}

// After the price is retyped to "3", notdates.dbf/KOHLE is the only column allowed to differ.
EditorRoundTrip emergencyAnimal()
{
    return {.name = "EmergencyAnimal",
            .build = [](DataFolderBuilder &folder) { addGuest(folder, NotInDlg::Emergency); },
            .open = openGuest,
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "price"), QStringLiteral("3")); },
            .changed = {"notdates.dbf/KOHLE"}};
}

// Only the emergency phone is retyped. NOTRUF was filled to full width by addGuest, so the shorter
// value replaces a full one.
EditorRoundTrip guestAnimal()
{
    return {.name = "GuestAnimal",
            .build = [](DataFolderBuilder &folder) { addGuest(folder, NotInDlg::Guest); },
            .open = openGuest,
            .change = [](QWidget &editor) { retype(child<QLineEdit>(editor, "phone"), QStringLiteral("0421 12345")); },
            .changed = {"notdates.dbf/NOTRUF"}};
}

// A stock animal handed over and dead there, its cage still named.
EditorRoundTrip goneState()
{
    // Status "4" and cage "K7" are written directly into the stock record. They must stay
    // unchanged when the panel saves only the price.
    return {.name = "GoneState",
            .build =
                [](DataFolderBuilder &folder) {
                    const QString animal = folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich")).trimmed();
                    store().stock().setStammField(animal, QStringLiteral("4"), StammField::Status);
                    store().stock().setStammField(animal, QStringLiteral("K7"), StammField::Becken);
                    ABGABE_ handOver;
                    handOver.id = animal;
                    handOver.buyer = addBuyer(QStringLiteral("Müller €"));
                    handOver.dateText = QStringLiteral("03.04.2024");
                    handOver.price = QStringLiteral("12.50");
                    handOver.remark = edge::memo();
                    store().sales().addAbgabe(handOver);
                    TOD_ death;
                    death.id = animal;
                    death.dateText = QStringLiteral("05.06.2024");
                    death.cause = edge::memo();
                    store().sales().addTod(death);
                    // The call is made only for its effect: the folder then has its breeding-group
                    // table, like one in use.
                    store().breeding().getZuchtgruppeNameIds(); // a folder in use has its breeding-group table
                },
            .open =
                [] {
                    // The animal is loaded as current before the panel is built, because the ok
                    // step reads the current animal's birth date.
                    store().stock().loadCurrentStammtier(QStringLiteral("1"));
                    auto panel = std::make_unique<GoneWidget>(nullptr);
                    panel->loadData(QStringLiteral("1"));
                    return shown(std::move(panel));
                },
            .change = [](QWidget &panel) { retype(child<QLineEdit>(panel, "price"), QStringLiteral("15")); },
            .changed = {"staab.dbf/PREIS"},
            .ok =
                [](QWidget &panel) {
                    // The two ASSERT_TRUE calls make a failed check or a failed write fail the
                    // round trip. saveGoneState further down tolerates a refused check.
                    auto &gone = static_cast<GoneWidget &>(panel);
                    ASSERT_TRUE(gone.checkData(store().stock().getCurrentStammtier().birthText));
                    ASSERT_TRUE(gone.writeData(QStringLiteral("1")));
                }};
}

// Loads the animal as current and opens its arrival panel on the same key. The save steps below
// read the birth date from that current animal.
std::unique_ptr<QWidget> openArrival(const QString &key)
{
    store().stock().loadCurrentStammtier(key);
    auto panel = std::make_unique<ErhaltWidget>(nullptr);
    panel->loadData(key);
    return shown(std::move(panel));
}

// A bought animal: the day it came, its price with decimals, the remark with line breaks.
EditorRoundTrip purchase()
{
    // The purchase row is keyed by the origin's id and linked to the stock animal through tid.
    return {.name = "Purchase",
            .build =
                [](DataFolderBuilder &folder) {
                    const QString animal = folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich")).trimmed();
                    HERKUNFTTIER_ bought;
                    bought.id = addOrigin(QStringLiteral("Züchterei €"));
                    bought.tid = animal;
                    bought.got = QStringLiteral("03.04.2024");
                    bought.euro = QStringLiteral("12.50");
                    bought.bem = edge::memo();
                    store().addresses().addHerkunftTier(bought);
                },
            .open = [] { return openArrival(QStringLiteral("1")); },
            .change = [](QWidget &panel) { retype(child<QLineEdit>(panel, "boughtPrice"), QStringLiteral("15")); },
            .changed = {"originanim.dbf/EURO"},
            .ok =
                [](QWidget &panel) {
                    auto &arrival = static_cast<ErhaltWidget &>(panel);
                    // The birth date goes into checkData along with two default-constructed values
                    // in one braced argument.
                    ASSERT_TRUE(arrival.checkData({store().stock().getCurrentStammtier().birthText, {}, {}}));
                    ASSERT_TRUE(arrival.writeData(QStringLiteral("1")));
                }};
}

} // namespace others_round_trip

// Both tests below run over the same eight cases, giving sixteen runs.
TEST_P(EditorRoundTripTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged) { checkEditorRoundTrip(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Editors, EditorRoundTripTest,
                         ::testing::Values(others_round_trip::otherAddress(), others_round_trip::origin(),
                                           others_round_trip::takeBack(), others_round_trip::foreignBred(),
                                           others_round_trip::emergencyAnimal(), others_round_trip::guestAnimal(),
                                           others_round_trip::goneState(), others_round_trip::purchase()),
                         editorRoundTripName);

namespace others_round_trip {

// Builds and opens the guest exactly as the guest round trip does, but checks a single field and
// column.
TextFieldCase guestField(const char *name, const char *field, const char *column)
{
    return {name, [](DataFolderBuilder &folder) { addGuest(folder, NotInDlg::Guest); }, openGuest, field, column};
}

TextFieldCase originField(const char *name, const char *field, const char *column)
{
    // Reuses origin's build and open, so the field is checked against an origin filled by
    // addOrigin.
    const EditorRoundTrip editor = origin();
    return {name, editor.build, editor.open, field, column};
}

TextFieldCase foreignBredEyes()
{
    const EditorRoundTrip editor = foreignBred();
    // The "eyes" field writes frecolbas.dbf/ZCODE, which foreignBred filled with 70 characters.
    return {"ForeignBredEyes", editor.build, editor.open, "eyes", "frecolbas.dbf/ZCODE"};
}

// The status panel's save as the animal page runs it: its checks, and its writes once they pass.
void saveGoneState(QWidget &panel)
{
    auto &gone = static_cast<GoneWidget &>(panel);
    // Unlike goneState's ok, a refused check is not a failure here. writeData runs only when
    // checkData passes, so a case whose text the panel rejects ends without a write.
    if (gone.checkData(store().stock().getCurrentStammtier().birthText)) {
        ASSERT_TRUE(gone.writeData(QStringLiteral("1")));
    }
}

TextFieldCase goneField(const char *name, const char *field, const char *column)
{
    const EditorRoundTrip editor = goneState();
    // The case keeps goneState's data and window and adds saveGoneState, because the panel has no
    // OK button of its own.
    return {name, editor.build, editor.open, field, column, saveGoneState};
}

} // namespace others_round_trip

// Six cases, each a field together with the column it is expected to write.
TEST_P(TextFieldTest, IsStoredWholeOrTold) { checkTextField(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fields, TextFieldTest,
                         ::testing::Values(others_round_trip::guestField("GuestEyes", "eyes", "notcolbas.dbf/ZCODE"),
                                           others_round_trip::guestField("GuestPhone", "phone", "notdates.dbf/NOTRUF"),
                                           others_round_trip::originField("OriginTown", "town", "origin.dbf/ORT"),
                                           others_round_trip::originField("OriginKennelName", "kennelName",
                                                                          "origin.dbf/CLAN"),
                                           others_round_trip::foreignBredEyes(),
                                           others_round_trip::goneField("HandOverBuyer", "buyer", "export.dbf/BEZ")),
                         textFieldName);

namespace others_round_trip {

// key must be a string literal: the lambda keeps only the pointer. The write runs only when the
// arrival panel's checks pass.
std::function<void(QWidget &)> saveArrival(const char *key)
{
    return [key](QWidget &panel) {
        auto &arrival = static_cast<ErhaltWidget &>(panel);
        if (arrival.checkData({store().stock().getCurrentStammtier().birthText, {}, {}})) {
            ASSERT_TRUE(arrival.writeData(QLatin1String(key)));
        }
    };
}

// A young of an own litter taken into the stock as "2", the litter's mother being "1".
void addOwnBred(DataFolderBuilder &folder)
{
    const QString mother = folder.addStammtier(QStringLiteral("Lotte"), QStringLiteral("weiblich")).trimmed();
    // The litter belongs to the mother added just before, with no father and a birth date of
    // 01.02.2020.
    const QString litter = folder.addWurf(mother, QString(), QStringLiteral("01.02.2020"));
    STAMMTIER_ animal;
    animal.name = QStringLiteral("Kleine");
    animal.sex = QStringLiteral("weiblich");
    animal.birthText = QStringLiteral("01.02.2020");
    animal.status = QStringLiteral("0");
    // The young is registered in the litter, and wid links the new stock animal to that litter
    // entry.
    animal.wid = folder.addJungtier(litter, QStringLiteral("1"), animal.name, animal.sex, animal.birthText);
    // The mother took key "1", so the young must be "2". ASSERT_EQ stops the build step if it is
    // not, since ownBredRemark opens "2".
    ASSERT_EQ(store().stock().addStammtier(animal, COLOR_(), false).trimmed(), "2");
}

TextFieldCase purchaseRemark()
{
    const EditorRoundTrip editor = purchase();
    return {"PurchaseRemark", editor.build, editor.open, "boughtRemark", "originanim.dbf/BEM", saveArrival("1")};
}

TextFieldCase ownBredRemark()
{
    // The own-bred arrival writes its remark to the same originanim.dbf/BEM column as the
    // purchase.
    return {"OwnBredRemark", addOwnBred, [] { return openArrival(QStringLiteral("2")); }, "ownRemark",
            "originanim.dbf/BEM", saveArrival("2")};
}

} // namespace others_round_trip

TEST_P(UnstorableTextTest, IsRefusedByTheWindow) { checkUnstorableTextRefused(GetParam()); }

// The texts of the status panel kept in memos, the one-line cause of death too.
INSTANTIATE_TEST_SUITE_P(StatusPanel, UnstorableTextTest,
                         ::testing::Values(others_round_trip::purchaseRemark(), others_round_trip::ownBredRemark(),
                                           others_round_trip::goneField("DeathCause", "cause", "stato.dbf/WARUM")),
                         textFieldName);

namespace others_round_trip {

// A guest whose colour row names a breed and a colour but holds no gene code,
// as rows of other installations do.
void addGuestWithUncodedColour(DataFolderBuilder &folder)
{
    // After the normal guest is added, its colour row is replaced by one holding a breed and a
    // colour with two spaces but no gene code.
    addGuest(folder, NotInDlg::Guest);
    COLORDATA_ colour;
    colour.rasse = QStringLiteral("Glatthaar");
    colour.farbe = QStringLiteral("Lilac  Creme €");
    colour.zub = edge::memo();
    store().foreign().modNottierColor(QStringLiteral("g1"), colour);
}

TEST(GuestEyeColourTest, IsStoredAsTypedAndChangesNothingElseOfTheColourRow)
{
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(addGuestWithUncodedColour(folder));
    // A snapshot of every table field, so any column the window changes besides ZCODE shows up as
    // a difference.
    const TableFields before = tableFields();
    {
        // The block destroys the window, and ToldUser with it, before the tables are compared.
        const ToldUser told;
        const std::unique_ptr<QWidget> window = openGuest();
        retype(child<QComboBox>(*window, "eyes")->lineEdit(), QStringLiteral("rubinrot"));
        editor::clickOk(*window);
        EXPECT_EQ(told.messages, QStringList());
    }
    EXPECT_EQ(tableFieldDifferences(before, tableFields(), {"notcolbas.dbf/ZCODE"}), QStringList());
    EXPECT_EQ(editor::changedColumn(before, QStringLiteral("notcolbas.dbf/ZCODE")), "rubinrot");
    const COLORDATA_ stored = store().foreign().getNottierColor(QStringLiteral("g1"));
    EXPECT_EQ(stored.rasse, "Glatthaar");
    // The comparison above requires every column but ZCODE to be unchanged. The single space is
    // therefore how the stored row reads back, not something the window wrote.
    EXPECT_EQ(stored.farbe, "Lilac Creme €");
}

TEST(PostcodeTest, TakesDigitsOnly)
{
    DataFolderBuilder folder;
    const EditorRoundTrip editor = origin();
    ASSERT_NO_FATAL_FAILURE(editor.build(folder));
    const TableFields before = tableFields();
    {
        const std::unique_ptr<QWidget> window = editor.open();
        auto *postcode = child<QLineEdit>(*window, "postcode");
        // Non-digits are dropped as they are typed: "12,50" keeps 1, 2, 5 and 0.
        retype(postcode, QStringLiteral("12,50"));
        EXPECT_EQ(postcode->text(), "1250") << "a separator is no part of a postcode";
        // Dots, hyphens and spaces are dropped alike.
        retype(postcode, QStringLiteral("1.2-3 4"));
        EXPECT_EQ(postcode->text(), "1234");
        editor::clickOk(*window);
    }
    // Only the last retyped value, "1234", reaches the PLZ column.
    EXPECT_EQ(editor::changedColumn(before, QStringLiteral("origin.dbf/PLZ")), "1234");
}

// A buyer typed into the hand-over's box that no buyer has is made a new
// buyer: the box takes no more than the buyer's designation holds.
TEST(HandOverBuyerTest, ANewBuyerTypedTakesNoMoreThanTheBuyerWindow)
{
    DataFolderBuilder folder;
    const EditorRoundTrip editor = goneState();
    ASSERT_NO_FATAL_FAILURE(editor.build(folder));
    // ASSERT_GT makes sure the typed name is longer than the BEZ column, so the cut really
    // happens.
    const int width = edge::width(store::TableId::Export, "BEZ");
    const QString typed = QStringLiteral("Familie Müller-Lüdenscheidt aus Oberammergau");
    ASSERT_GT(typed.size(), width);
    {
        const std::unique_ptr<QWidget> window = editor.open();
        auto *buyer = child<QComboBox>(*window, "buyer");
        retype(buyer->lineEdit(), typed);
        EXPECT_EQ(buyer->currentText(), typed.left(width));
        // goneState's ok runs checkData and writeData as asserted steps. The new buyer is stored
        // during that save.
        editor.ok(*window);
    }
    // The buyer is looked up by the cut name, so a buyer stored under the full typed text would
    // not be found.
    const QString id = store().addresses().getAbnehmerIdByName(typed.left(width)).trimmed();
    ASSERT_FALSE(id.isEmpty()) << "the new buyer is stored under the name shown";
    EXPECT_EQ(store().addresses().getAbnehmer(id).bez, typed.left(width));
}

} // namespace others_round_trip

namespace others_round_trip {

void addMara(DataFolderBuilder &folder)
{
    // Seeds the colour terms and adds one stock animal. The new-record editors below open against
    // "Mara", and the take-back entry opens on key "1".
    seedColourTerms();
    folder.addStammtier(QStringLiteral("Mara"), QStringLiteral("weiblich"));
}

} // namespace others_round_trip

TEST_P(EditorOpeningTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

// Four editors for new records, checked by the same binding check the round trips use.
INSTANTIATE_TEST_SUITE_P(
    NewRecords, EditorOpeningTest,
    ::testing::Values(
        EditorOpening{"NewForeignBred", others_round_trip::addMara,
                      [] { return editor::shown(std::make_unique<OldieInDlg>(nullptr, -1, QString())); }},
        EditorOpening{"NewGuest", others_round_trip::addMara, [] { return editor::shown(std::make_unique<NotInDlg>(nullptr)); }},
        EditorOpening{"NewName", others_round_trip::addMara,
                      [] { return editor::shown(std::make_unique<NameDialog>(nullptr, QStringLiteral("Mara"))); }},
        EditorOpening{"TakeBackEntry", others_round_trip::addMara,
                      [] { return editor::shown(std::make_unique<BackTierDlg>(nullptr, QStringLiteral("1"))); }}),
    editorOpeningName);
