/*
 * Holds the fixed table of data-sheet entries and looks entries up by code or by main-window menu
 * number. Each entry links a code, an optional parent code, the tree text and icon. An entry that
 * can be shown also has its label and runner, and, where the manager narrows the sheet, the kind
 * of selection and a function that gives the choices. Those choice functions read the object store
 * at each call, so the years offered follow the current data. Texts are only marked here for
 * translation under the OverOPW context; the entries keep the source texts.
 */
#include "SheetCatalogue.h"

#include "AbListParser.h"
#include "AbgabetierParser.h"
#include "AbgegebenJungParser.h"
#include "AdressListParser.h"
#include "AllSauJahrParser.h"
#include "BeckenParser.h"
#include "EinkaufsParser.h"
#include "GeburtsListParser.h"
#include "GesamtListParser.h"
#include "HerListParser.h"
#include "MedParser.h"
#include "NDListParser.h"
#include "ObjectDataStore.h"
#include "StammSexListParser.h"
#include "StammSexStatusListParser.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "TodJungParser.h"
#include "TrophyParser.h"
#include "VerkaufsParser.h"
#include "WurfJahrParser.h"
#include "ZBWurfJahrParser.h"
#include "ZuDaParser.h"
#include "ZuGruParser.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

// A sheet lands by setting its entry's runner (and, for a list the manager
// narrows, its choices); each runner stands on a line of its own.
namespace {

using S = SheetEntry::Selection;

// The years of the litters, ascending.
QList<SheetChoice> litterYearChoices()
{
    // The empty string is passed as the animal id.
    QList<int> years = ObjectDataStore::instance().litters().getWurfJahre(QString());
    // Sorted here, so the combo lists the years ascending whatever order the store returns.
    std::sort(years.begin(), years.end());
    return SheetChoice::years(years);
}

// The years in which young were handed over, or died: ascending, without the
// undated ones, which the combo's last entry takes.
QList<SheetChoice> handOverYearChoices()
{
    // Passed on in the order the store returns; nothing is sorted or removed here.
    return SheetChoice::years(ObjectDataStore::instance().litters().getJungtierAbgabeJahre());
}

// The years of death of the stock animals a deceased list shows: the male
// lists take every animal that is not female, castrates included.
QList<SheetChoice> stockDeathYears(int filter)
{
    QList<int> years = ObjectDataStore::instance().sales().getTodYears(filter);
    // Year 0 is dropped, so years {0, 2019, 2021} give two choices.
    years.removeAll(0);
    return SheetChoice::years(years);
}

// The three death lists differ only in the filter they pass to getTodYears.
QList<SheetChoice> femaleDeathYearChoices()
{
    return stockDeathYears(1);
}

QList<SheetChoice> maleDeathYearChoices()
{
    return stockDeathYears(0);
}

QList<SheetChoice> deathYearChoices()
{
    return stockDeathYears(-1);
}

QList<SheetChoice> saleYearChoices()
{
    // As with the purchase and young-death years, no year is removed or sorted here.
    return SheetChoice::years(ObjectDataStore::instance().sales().getAbgabeYears());
}

QList<SheetChoice> purchaseYearChoices()
{
    return SheetChoice::years(ObjectDataStore::instance().addresses().getHerkunftTierYears());
}

QList<SheetChoice> youngDeathYearChoices()
{
    return SheetChoice::years(ObjectDataStore::instance().litters().getJungtierTodJahre());
}

// QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged.
#define TEXT(text) QT_TRANSLATE_NOOP("OverOPW", text)

// Every code occurs once, so find() matches at most one entry. Entries with only text, icon, bold
// and toggles, and no runner, are group headings; each .parent names the code of the entry it
// hangs under. Codes 4 and 3 both toggle their children and have a runner of their own, shown in
// landscape. Code 70 is the only entry with Numbering and a runList. The Years entries share
// litterYearChoices, and the YearsOrUndated entries each have their own year function.
const QList<SheetEntry> Entries = {
    {.code = 1, .text = TEXT("Zuchtdaten"), .icon = "view-statistics", .bold = true, .toggles = true},
    {.code = 1111, .parent = 1, .text = TEXT("Allgemeine Zuchtdaten"), .icon = "office-chart-bar",
     .label = TEXT("Allgemeine Zuchtdaten"),
     .run = &ZuDaParser::forChoice},
    {.code = 1113, .parent = 1, .text = TEXT("Würfe/Jahr"), .icon = "view-calendar-birthday",
     .label = TEXT("Würfe / Jahr"), .selection = S::Years, .selectionLabel = TEXT("Jahr:"),
     .choices = &litterYearChoices,
     .run = &WurfJahrParser::forChoice},
    {.code = 1114, .parent = 1, .text = TEXT("Jungtiere/Jahr"), .icon = "view-list-text",
     .label = TEXT("Junge / Jahr"), .selection = S::Years, .selectionLabel = TEXT("Jahr:"),
     .choices = &litterYearChoices,
     .run = &ZBWurfJahrParser::forChoice},
    {.code = 1112, .parent = 1, .text = TEXT("Zuchtsauen / Jahr"), .icon = "view-list-text",
     .label = TEXT("Zuchtsauen / Jahr"), .selection = S::Years, .selectionLabel = TEXT("Jahr:"),
     .choices = &litterYearChoices,
     .run = &AllSauJahrParser::forChoice},
    {.code = 70, .text = TEXT("Aktueller Gesamtbestand"), .icon = "format-list-ordered",
     .label = TEXT("Aktueller Gesamtbestand"), .selection = S::Numbering,
     .run = &GesamtListParser::forChoice, .runList = &GesamtListParser::withList},
    {.code = 2, .text = TEXT("Übersicht Stammtiere"), .icon = "system-users", .bold = true, .toggles = true},
    {.code = 4, .parent = 2, .text = TEXT("Säue"), .icon = "user-identity", .toggles = true,
     .label = TEXT("Übersicht - weibliche Stammtiere"), .landscape = true,
     .run = &StammSexListParser::forFemales},
    {.code = 40, .parent = 4, .text = TEXT("Zuchttiere"), .icon = "view-list-details",
     .label = TEXT("Weibliche Stammtiere - Zucht"),
     .run = &StammSexStatusListParser::forChoice<1, 1>},
    {.code = 41, .parent = 4, .text = TEXT("verstorbene Tiere"), .icon = "view-list-details",
     .label = TEXT("Weibliche Stammtiere - verstorben"), .selection = S::YearsOrUndated,
     .selectionLabel = TEXT("Jahr:"),
     .choices = &femaleDeathYearChoices,
     .run = &StammSexStatusListParser::forChoice<1, 7>},
    {.code = 42, .parent = 4, .text = TEXT("Standardhaltung"), .icon = "view-list-details",
     .label = TEXT("Weibliche Stammtiere - Standard"),
     .run = &StammSexStatusListParser::forChoice<1, 0>},
    {.code = 43, .parent = 4, .text = TEXT("Aktueller Bestand"), .icon = "view-list-details",
     .label = TEXT("Weibliche Stammtiere - Aktueller Bestand"),
     .run = &StammSexStatusListParser::forChoice<1, 10>},
    {.code = 3, .parent = 2, .text = TEXT("Böcke"), .icon = "user-identity", .toggles = true,
     .label = TEXT("Übersicht - männliche Stammtiere"), .landscape = true,
     .run = &StammSexListParser::forMales},
    {.code = 30, .parent = 3, .text = TEXT("Zuchttiere"), .icon = "view-list-details",
     .label = TEXT("Männliche Stammtiere - Zucht"),
     .run = &StammSexStatusListParser::forChoice<0, 1>},
    {.code = 31, .parent = 3, .text = TEXT("verstorbene Tiere"), .icon = "view-list-details",
     .label = TEXT("Männliche Stammtiere - verstorben"), .selection = S::YearsOrUndated,
     .selectionLabel = TEXT("Jahr:"),
     .choices = &maleDeathYearChoices,
     .run = &StammSexStatusListParser::forChoice<0, 7>},
    {.code = 32, .parent = 3, .text = TEXT("Standardhaltung"), .icon = "view-list-details",
     .label = TEXT("Männliche Stammtiere - Standard"),
     .run = &StammSexStatusListParser::forChoice<0, 0>},
    {.code = 33, .parent = 3, .text = TEXT("Aktueller Bestand"), .icon = "view-list-details",
     .label = TEXT("Männliche Stammtiere - Aktueller Bestand"),
     .run = &StammSexStatusListParser::forChoice<0, 10>},
    {.code = 20, .parent = 2, .text = TEXT("Zuchttiere"), .icon = "view-list-details",
     .label = TEXT("Stammtiere - Zucht"),
     .run = &StammSexStatusListParser::forChoice<-1, 1>},
    {.code = 21, .parent = 2, .text = TEXT("verstorbene Tiere"), .icon = "view-list-details",
     .label = TEXT("Stammtiere - Verstorben"), .selection = S::YearsOrUndated, .selectionLabel = TEXT("Jahr:"),
     .choices = &deathYearChoices,
     .run = &StammSexStatusListParser::forChoice<-1, 7>},
    {.code = 22, .parent = 2, .text = TEXT("Standardhaltung"), .icon = "view-list-details",
     .label = TEXT("Stammtiere - Standard"),
     .run = &StammSexStatusListParser::forChoice<-1, 0>},
    {.code = 23, .parent = 2, .text = TEXT("Aktueller Bestand"), .icon = "view-list-details",
     .label = TEXT("Stammtiere - Aktueller Bestand"),
     .run = &StammSexStatusListParser::forChoice<-1, 10>},
    {.code = 12, .text = TEXT("Übersicht Jungtiere"), .icon = "view-pim-contacts", .bold = true, .toggles = true},
    {.code = 121, .parent = 12, .text = TEXT("abgegebene Junge"), .icon = "go-next",
     .label = TEXT("Jungtiere - Abgegeben"), .selection = S::YearsOrUndated, .selectionLabel = TEXT("Jahr:"),
     .choices = &handOverYearChoices,
     .run = &AbgegebenJungParser::forChoice},
    {.code = 122, .parent = 12, .text = TEXT("verstorbene Junge"), .icon = "view-list-details",
     .label = TEXT("Jungtiere - Verstorben"), .selection = S::YearsOrUndated, .selectionLabel = TEXT("Im Jahr:"),
     .choices = &youngDeathYearChoices,
     .run = &TodJungParser::forChoice},
    {.code = 123, .parent = 12, .text = TEXT("verfügbare Junge"), .icon = "view-list-text",
     .label = TEXT("Jungtiere - Verfügbar"),
     .run = &AbgabetierParser::forChoice},
    {.code = 6, .text = TEXT("Herkunft/Züchter"), .icon = "go-home",
     .label = TEXT("Übersicht - Züchter/Herkunft"), .selection = S::Names, .selectionLabel = TEXT("Auswahl:"),
     .choices = &HerListParser::choices,
     .run = &HerListParser::forChoice},
    {.code = 5, .text = TEXT("Abnehmer/Kunden"), .icon = "im-user",
     .label = TEXT("Übersicht - Abnehmer"), .selection = S::Names, .selectionLabel = TEXT("Auswahl:"),
     .choices = &AbListParser::choices,
     .run = &AbListParser::forChoice},
    {.code = 14, .text = TEXT("Andere Adressen"), .icon = "contact-new",
     .label = TEXT("Übersicht - andere Adressen"),
     .run = &AdressListParser::forChoice},
    {.code = 9, .text = TEXT("Verkaufte Tiere"), .icon = "wallet-open",
     .label = TEXT("Übersicht - Tierverkäufe"), .selection = S::YearsOrUndated, .selectionLabel = TEXT("Jahr:"),
     .choices = &saleYearChoices,
     .run = &VerkaufsParser::forChoice},
    {.code = 8, .text = TEXT("Tiere Einkauf"), .icon = "view-pim-tasks",
     .label = TEXT("Übersicht - gekaufte Tiere"), .selection = S::YearsOrUndated, .selectionLabel = TEXT("Jahr:"),
     .choices = &purchaseYearChoices,
     .run = &EinkaufsParser::forChoice},
    {.code = 15, .text = TEXT("Anstehende Decktermine"), .icon = "view-calendar-day",
     .label = TEXT("Anstehende Decktermine"),
     .run = &NDListParser::forChoice},
    {.code = 13, .text = TEXT("Ausstehende Würfe"), .icon = "view-calendar-upcoming-events",
     .label = TEXT("Ausstehende Würfe"),
     .run = &GeburtsListParser::forChoice},
    {.code = 18, .text = TEXT("Zuchtgruppen"), .icon = "user-group-properties",
     .label = TEXT("Zuchtgruppen"),
     .run = &ZuGruParser::forChoice},
    {.code = 16, .text = TEXT("Dauermedikation"), .icon = "help-about",
     .label = TEXT("Dauermedikation"),
     .run = &MedParser::forChoice},
    {.code = 17, .text = TEXT("Ausstellungen/Preise"), .icon = "games-highscores",
     .label = TEXT("Ausstellungen / Preise"),
     .run = &TrophyParser::forChoice},
    {.code = 111, .text = TEXT("Käfige"), .icon = "view-grid",
     .label = TEXT("Übersicht - Becken, Käfige"), .selection = S::Names, .selectionLabel = TEXT("Auswahl:"),
     .choices = &BeckenParser::choices,
     .run = &BeckenParser::forChoice},
};

#undef TEXT

// The main window's data-sheet actions by their number; 0 opens the manager itself.
constexpr std::array<std::pair<int, int>, 10> MenuCodes{{
    {1, 13}, {2, 15}, {3, 123}, {5, 9}, {6, 8}, {7, 70}, {8, 1111}, {9, 1112}, {10, 1114}, {11, 1113},
}};

} // namespace

const QList<SheetEntry> &SheetCatalogue::entries()
{
    // A reference to the one static list; pointers that find() returns into it remain valid for
    // the whole run.
    return Entries;
}

const SheetEntry *SheetCatalogue::find(const QList<SheetEntry> &entries, int code)
{
    // A linear search; the first entry with the code wins.
    for (const SheetEntry &entry : entries)
        if (entry.code == code)
            return &entry;
    // An unknown code gives nullptr. The pointer returned otherwise points into the list passed in
    // and is only valid while that list lives unchanged.
    return nullptr;
}

const SheetEntry *SheetCatalogue::forMenu(int number)
{
    // MenuCodes holds the numbers 1 to 11 except 4. Number 7 gives the entry of code 70, and 0, 4
    // or any other number give nullptr.
    for (const auto &[menu, code] : MenuCodes)
        if (menu == number)
            return find(Entries, code);
    // A number without a code in MenuCodes gives nullptr without any search.
    return nullptr;
}
