/*
 * Carries out the litter tree's context-menu actions on young animals. Each slot reads the row at
 * the tree's menu index, taking its status from the code column and its key from the real-id
 * column. It then refuses, asks the user, opens a sales dialog or writes to the store. A take-over
 * first passes checkTakeOver; it then either hands the key to the tree through newFromBaby or runs
 * autoTakeOver, which checks the stored record and writes through YoungTakeOver. setAllAutoNew
 * repeats the automatic take-over over the sibling young rows that firstJungtierIndex finds.
 */
#include "LitterYoungEntries.h"

#include "AnimalKey.h"
#include "BackDirectDlg.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "Litter.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "WURF_.h"
#include "WaitCursor.h"
#include "WriteCheck.h"
#include "YoungSales.h"
#include "YoungStatus.h"
#include "YoungTakeOver.h"

namespace {

// Status of a row: the code column's text read as an integer, so a blank or non-numeric cell gives
// 0.
int codeOf(const QModelIndex &row) { return row.siblingAtColumn(Litter::CodeColumn).data().toString().toInt(); }
// Key of the young on a row, whitespace simplified; an empty result means the row holds no young,
// which checkTakeOver and reserve treat as a reason to stop.
QString keyOf(const QModelIndex &row) { return row.siblingAtColumn(Litter::RealIdColumn).data().toString().simplified(); }

} // namespace

LitterYoungEntries::LitterYoungEntries(Litter &tree)
    : QObject(&tree)
    , m_tree(tree)
{
}

// Decides from the row alone whether a take-over may start. A row without a key is refused, and so
// is a status above DepositPaid or equal to InStock. Any other status from Reserved up asks, and
// only the first button continues; anything lower passes without a question.
bool LitterYoungEntries::checkTakeOver(const QModelIndex &row)
{
    const QString key = keyOf(row);
    if (key.isEmpty()) {
        MessageBoxes::information(&m_tree, tr("Jungtier?"), tr("Handelt es sich um einen Jungtiereintrag?\nAbbruch..."));
        return false;
    }
    const int code = codeOf(row);
    const QStringList values{row.siblingAtColumn(Litter::NameColumn).data().toString().toHtmlEscaped(),
                             row.siblingAtColumn(Litter::NumberColumn).data().toString().toHtmlEscaped()};
    if (code > YoungStatus::DepositPaid || code == YoungStatus::InStock) {
        MessageBoxes::information(&m_tree, tr("Abbruch..."),
                                  fillTemplate(tr("<qt>Aufgrund des Status des Tiers:<br><br>Name: %1<br>ID: "
                                                  "%2<br><br> ist eine Übernahme nicht möglich!</qt>"),
                                               values));
        return false;
    }
    if (code >= YoungStatus::Reserved) {
        const int answer = MessageBoxes::information(
            &m_tree, tr("Reserviert..."),
            fillTemplate(tr("<qt>Das Jungtier besitzt den Status <b>\"Reserviert\"</b>.<br><br>Name: %1<br>ID: "
                            "%2<br><br>Soll es dennoch übernommen werden?</qt>"),
                         values),
            {tr("&Ja, übernehmen"), tr("&Nein, abbrechen")});
        return answer == 0;
    }
    return true;
}

// Reads the young, its colour and its litter from the store. It refuses when the name, the colour
// names or the sex is blank, when the name starts with a digit, or when a stock animal of the
// capitalised name exists. Otherwise YoungTakeOver writes the stock record. Every refusal and a
// failed write return false.
bool LitterYoungEntries::autoTakeOver(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const JUNGTIER_ young = store.litters().getJungtier(key);
    const COLORDATA_ colour = store.litters().getJungtierColor(key);
    const WURF_ litter = store.litters().getWurf(young.wid.simplified());

    const QString number = AnimalKey::youngNumber(key).toHtmlEscaped();
    auto refuse = [&](const QString &text) {
        MessageBoxes::information(&m_tree, tr("Stammtier..."), fillTemplate(text, {number}));
        return false;
    };
    if (young.name.trimmed().isEmpty())
        return refuse(tr("<qt>Für das Jungtier ist kein Name angegeben!<p>Die Übernahme für das Tier mit der ID "
                         "<b>%2</b> wird abgebrochen!</p></qt>"));
    if (colour.namesText.trimmed().isEmpty())
        return refuse(tr("<qt>Für das Jungtier liegt kein Farbschlag vor!<p>Die Übernahme für das Tier mit der ID "
                         "<b>%2</b> wird abgebrochen!</p></qt>"));
    if (young.sex.trimmed().isEmpty())
        return refuse(tr("<qt>Für das Jungtier ist kein Geschlecht angegeben!<p>Die Übernahme für das Tier mit der "
                         "ID <b>%2</b> wird abgebrochen!</p></qt>"));

    // The wait cursor covers the name checks and the write; each refusal ends it before its
    // message box opens.
    WaitCursor busy;
    const QString name = young.name.trimmed();
    // The name cannot be empty here, since a blank one was refused above, so at(0) is in range.
    if (name.at(0).isDigit()) {
        busy.end();
        MessageBoxes::information(&m_tree, tr("Nein..."),
                                  tr("Der Namen bzw. die Bezeichnung des Tiers darf nicht mit einer Ziffer "
                                     "beginnen.\nFalsch ist:  3Anna oder 33\nAlternativen:  Anna3 oder #33"));
        return false;
    }
    // Only the first letter is raised, e.g. "anna3" becomes "Anna3", which is both the name
    // checked for duplicates and the one stored.
    const QString stockName = name.at(0).toUpper() + name.mid(1);
    if (store.stockNames().hasStammName(stockName)) {
        busy.end();
        MessageBoxes::information(&m_tree, tr("Doppelt..."),
                                  fillTemplate(tr("<qt>Ein Stammtier des Namens<br><b> %1 </b><br>existiert "
                                                  "bereits.<p>Bitte ändern Sie den Namen!</qt>"),
                                               {stockName.toHtmlEscaped()}));
        return false;
    }
    const Result<QString> taken = YoungTakeOver(store).takeOver(key, young, colour, litter, stockName);
    if (!taken)
        return false; // the store has told the user why; nothing was taken over
    emit m_tree.updateToolbarFromLitter(*taken, 0);
    return true;
}

// Manual take-over: after the status check the tree only receives the young's key through
// newFromBaby.
void LitterYoungEntries::setManualNew()
{
    if (checkTakeOver(m_tree.menuIndex()))
        emit m_tree.newFromBaby(keyOf(m_tree.menuIndex()));
}

void LitterYoungEntries::setAutoNew()
{
    if (checkTakeOver(m_tree.menuIndex()))
        autoTakeOver(keyOf(m_tree.menuIndex()));
}

// For a litter or partner row, looks under the top-level row for the first child that is not a
// partner row and returns that child's first row. For another young row it returns the first row
// under the same parent, and for a None row the first row under the row itself. An invalid index,
// or a litter holding only partner rows, gives an invalid index.
QModelIndex LitterYoungEntries::firstJungtierIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const int code = codeOf(index);
    if (code == YoungStatus::LitterRow || code == YoungStatus::PartnerRow) {
        const QModelIndex litter = topLevelIndex(index).siblingAtColumn(Litter::WurfColumn);
        for (int child = 0; child < m_tree.model()->rowCount(litter); ++child) {
            const QModelIndex strength = m_tree.model()->index(child, Litter::WurfColumn, litter);
            if (codeOf(strength) != YoungStatus::PartnerRow)
                return m_tree.model()->index(0, Litter::WurfColumn, strength);
        }
        return {};
    }
    if (code != YoungStatus::None)
        return m_tree.model()->index(0, Litter::WurfColumn, index.parent());
    // The strength row; a stillborn young has no rows under it.
    return m_tree.model()->index(0, Litter::WurfColumn, index.siblingAtColumn(Litter::WurfColumn));
}

void LitterYoungEntries::setAllAutoNew()
{
    // A refused young is skipped; a write that failed (told by the store) ends the run.
    const WriteCheck check;
    for (QModelIndex row = firstJungtierIndex(m_tree.menuIndex()); row.isValid(); row = row.siblingAtRow(row.row() + 1)) {
        // A stillborn or dead young has no colour and could otherwise slip through.
        const int code = codeOf(row);
        if (code == YoungStatus::None || code == YoungStatus::Lost)
            continue;
        // The && chain keeps the order: a row failing checkTakeOver is never taken over, and
        // check.ok() is asked only after autoTakeOver returned false.
        if (checkTakeOver(row) && !autoTakeOver(keyOf(row)) && !check.ok())
            return;
    }
}

// Toggles a reservation. A Reserved row asks first and writes reserved = false; any other status
// writes reserved = true. Either way the buyer is emptied and payment set to NotPaid, so removing
// a reservation also drops its payment status.
void LitterYoungEntries::reserve()
{
    const QModelIndex row = m_tree.menuIndex();
    const QString key = keyOf(row);
    if (key.isEmpty())
        return;
    RESERVIERUNG_ reservation;
    reservation.animal = key;
    reservation.buyer = QStringLiteral("");
    reservation.payment = YoungStatus::NotPaid;
    if (codeOf(row) == YoungStatus::Reserved) {
        const int answer = MessageBoxes::information(
            &m_tree, tr("Reservierung..."),
            tr("Sie beabsichtigen die Reservierung/Zahlstatus für dieses Jungtier zu entfernen?"),
            {tr("&Ja"), tr("&Nein, abbrechen")});
        if (answer != 0)
            return;
        reservation.reserved = false;
    } else {
        reservation.reserved = true;
    }
    // The row shows what is stored once the page has read it.
    const WriteCheck check;
    ObjectDataStore::instance().sales().modReservierung(reservation);
    if (!check.ok())
        return; // told by the store
}

// Opens the payment dialog with true for any status up to TakenBack; higher statuses do nothing.
void LitterYoungEntries::reservePlus()
{
    const QModelIndex row = m_tree.menuIndex();
    if (codeOf(row) > YoungStatus::TakenBack)
        return;
    YoungSales::pay.open(&m_tree, keyOf(row), true);
}

// Opens the payment dialog with false only for statuses from Reserved through DepositPaid.
void LitterYoungEntries::bezahlung()
{
    const QModelIndex row = m_tree.menuIndex();
    const int code = codeOf(row);
    if (code < YoungStatus::Reserved || code > YoungStatus::DepositPaid)
        return;
    YoungSales::pay.open(&m_tree, keyOf(row), false);
}

// The tree shows a hand-over or a buy-back, like a take-over, a reservation or
// a payment, once its page has read the store.
void LitterYoungEntries::giveAway()
{
    // Any row with a key opens the hand-over dialog with false; modGiveAway opens it with true,
    // and only on a row already GivenAway.
    const QString key = keyOf(m_tree.menuIndex());
    if (!key.isEmpty())
        YoungSales::giveAway.open(&m_tree, key, false);
}

void LitterYoungEntries::modGiveAway()
{
    const QModelIndex row = m_tree.menuIndex();
    if (codeOf(row) == YoungStatus::GivenAway)
        YoungSales::giveAway.open(&m_tree, keyOf(row), true);
}

void LitterYoungEntries::backOrdered()
{
    // The buy-back dialog opens only when the tree's menu state allows taking back; its result is
    // not read.
    if (!m_tree.menuState().takeBack)
        return;
    BackDirectDlg dialog(&m_tree, keyOf(m_tree.menuIndex()));
    dialog.exec();
}

#include "moc_LitterYoungEntries.cpp"
