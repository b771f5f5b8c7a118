// The young's entries of the litter tree: taking young into the stock,
// reserving, payments, hand-overs and buy-backs. Each acts on the row the
// context menu was opened on and rewrites that row in place.
#include "Litter.h"

#include "BackDirectDlg.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "LitterIcons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "TemplateText.h"
#include "WURF_.h"
#include "WaitCursor.h"
#include "WriteCheck.h"
#include "YoungSales.h"
#include "YoungStatus.h"
#include "YoungTakeOver.h"

#include <QAction>
#include <QPair>
#include <QStandardItem>

#include <optional>

namespace {


// A row's status is the text of its code column read as an integer; text that is not a number
// reads as 0.
int codeOf(const QModelIndex &row) { return row.siblingAtColumn(Litter::CodeColumn).data().toString().toInt(); }
// Gives the young's key from the row's real-ID column with its spaces simplified. An empty key
// means the row is no young, as checkTakeOver treats it.
QString keyOf(const QModelIndex &row) { return row.siblingAtColumn(Litter::RealIdColumn).data().toString().simplified(); }

// Maps the pay dialog's status to the code the row shows. Any other status, not paid included,
// shows as reserved.
YoungStatus::Code codeOfPayment(int status)
{
    switch (status) {
    case YoungSales::Paid:
        return YoungStatus::Paid;
    case YoungSales::Deposit:
        return YoungStatus::DepositPaid;
    default:
        return YoungStatus::Reserved;
    }
}
} // namespace

// Takes the six entries that need no sale dialog out of m_waiting; enableSaleDialogs handles the
// four that do. Reserve and unreserve share one slot, which decides by the row's code.
void Litter::connectYoungActions()
{
    m_waiting.remove(m_manualTake);
    m_waiting.remove(m_autoTake);
    m_waiting.remove(m_allTake);
    m_waiting.remove(m_reserve);
    m_waiting.remove(m_unreserve);
    m_waiting.remove(m_takeBack);
    connect(m_manualTake, &QAction::triggered, this, &Litter::setManualNew);
    connect(m_autoTake, &QAction::triggered, this, &Litter::setAutoNew);
    connect(m_allTake, &QAction::triggered, this, &Litter::setAllAutoNew);
    connect(m_reserve, &QAction::triggered, this, &Litter::reserve);
    connect(m_unreserve, &QAction::triggered, this, &Litter::reserve);
    connect(m_reservePlus, &QAction::triggered, this, &Litter::reservePlus);
    connect(m_paid, &QAction::triggered, this, &Litter::bezahlung);
    connect(m_giveAway, &QAction::triggered, this, &Litter::giveAway);
    connect(m_editGiveAway, &QAction::triggered, this, &Litter::modGiveAway);
    connect(m_takeBack, &QAction::triggered, this, &Litter::backOrdered);
}

// Each entry leaves or joins m_waiting by whether its door is open. The pay door serves the
// reserve-plus and paid entries, and the hand-over door serves give-away and its edit entry.
// Calling this again after a door opens takes those entries out of waiting.
void Litter::enableSaleDialogs()
{
    // The dialogs live in a library above this one; without them the entries wait.
    const QList<QPair<QAction *, bool>> entries{{m_reservePlus, YoungSales::pay.isOpen()},
                                                {m_paid, YoungSales::pay.isOpen()},
                                                {m_giveAway, YoungSales::giveAway.isOpen()},
                                                {m_editGiveAway, YoungSales::giveAway.isOpen()}};
    for (const auto &[entry, installed] : entries) {
        if (installed)
            m_waiting.remove(entry);
        else
            m_waiting.insert(entry);
    }
}

void Litter::setYoungCode(const QModelIndex &row, int code)
{
    // Both the icon and the code text change, so later codeOf calls on this row read the new
    // status. A missing item is skipped.
    QStandardItem *icon = m_model->itemFromIndex(row.siblingAtColumn(WurfColumn));
    QStandardItem *codeItem = m_model->itemFromIndex(row.siblingAtColumn(CodeColumn));
    if (icon)
        icon->setIcon(LitterIcons::status(code));
    if (codeItem)
        codeItem->setText(QString::number(code));
}

void Litter::setCell(const QModelIndex &row, int column, const QString &text)
{
    if (QStandardItem *item = m_model->itemFromIndex(row.siblingAtColumn(column)))
        item->setText(text);
}

bool Litter::checkTakeOver(const QModelIndex &row)
{
    const QString key = keyOf(row);
    if (key.isEmpty()) {
        MessageBoxes::information(this, tr("Jungtier?"), tr("Handelt es sich um einen Jungtiereintrag?\nAbbruch..."));
        return false;
    }
    const int code = codeOf(row);
    const QStringList values{row.siblingAtColumn(NameColumn).data().toString().toHtmlEscaped(),
                             row.siblingAtColumn(NumberColumn).data().toString().toHtmlEscaped()};
    // This test relies on the order of the YoungStatus codes. Codes above DepositPaid, or already
    // in the stock, are refused. Codes from Reserved up to DepositPaid ask first, and lower codes
    // pass.
    if (code > YoungStatus::DepositPaid || code == YoungStatus::InStock) {
        MessageBoxes::information(this, tr("Abbruch..."),
                                  fillTemplate(tr("<qt>Aufgrund des Status des Tiers:<br><br>Name: %1<br>ID: "
                                                  "%2<br><br> ist eine Übernahme nicht möglich!</qt>"),
                                               values));
        return false;
    }
    if (code >= YoungStatus::Reserved) {
        const int answer = MessageBoxes::information(
            this, tr("Reserviert..."),
            fillTemplate(tr("<qt>Das Jungtier besitzt den Status <b>\"Reserviert\"</b>.<br><br>Name: %1<br>ID: "
                            "%2<br><br>Soll es dennoch übernommen werden?</qt>"),
                         values),
            {tr("&Ja, übernehmen"), tr("&Nein, abbrechen")});
        // Only answer 0, the first button, takes the young over.
        return answer == 0;
    }
    return true;
}

bool Litter::autoTakeOver(const QString &key, const QModelIndex &row)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const JUNGTIER_ young = store.getJungtier(key);
    const COLORDATA_ colour = store.getJungtierColor(key);
    const WURF_ litter = store.getWurf(young.wid.simplified());

    // This is the part of the key after the first 'j', shown in the refusal texts.
    const QString number = key.section(QLatin1Char('j'), 1).toHtmlEscaped();
    auto refuse = [&](const QString &text) {
        MessageBoxes::information(this, tr("Stammtier..."), fillTemplate(text, {number}));
        return false;
    };
    // A name, a colour and a sex are each required; the first one missing refuses with its own
    // message.
    if (young.name.trimmed().isEmpty())
        return refuse(tr("<qt>Für das Jungtier ist kein Name angegeben!<p>Die Übernahme für das Tier mit der ID "
                         "<b>%2</b> wird abgebrochen!</p></qt>"));
    if (colour.namesText.trimmed().isEmpty())
        return refuse(tr("<qt>Für das Jungtier liegt kein Farbschlag vor!<p>Die Übernahme für das Tier mit der ID "
                         "<b>%2</b> wird abgebrochen!</p></qt>"));
    if (young.sex.trimmed().isEmpty())
        return refuse(tr("<qt>Für das Jungtier ist kein Geschlecht angegeben!<p>Die Übernahme für das Tier mit der "
                         "ID <b>%2</b> wird abgebrochen!</p></qt>"));

    WaitCursor busy;
    const QString name = young.name.trimmed();
    // The wait cursor is ended before each message box.
    if (name.at(0).isDigit()) {
        busy.end();
        MessageBoxes::information(this, tr("Nein..."),
                                  tr("Der Namen bzw. die Bezeichnung des Tiers darf nicht mit einer Ziffer "
                                     "beginnen.\nFalsch ist:  3Anna oder 33\nAlternativen:  Anna3 oder #33"));
        return false;
    }
    // The stock name is the trimmed name with its first letter upper-cased, and the duplicate
    // check uses that same form.
    const QString stockName = name.at(0).toUpper() + name.mid(1);
    if (store.hasStammName(stockName)) {
        busy.end();
        MessageBoxes::information(this, tr("Doppelt..."),
                                  fillTemplate(tr("<qt>Ein Stammtier des Namens<br><b> %1 </b><br>existiert "
                                                  "bereits.<p>Bitte ändern Sie den Namen!</qt>"),
                                               {stockName.toHtmlEscaped()}));
        return false;
    }
    const TakeOverResult taken = YoungTakeOver::run(key, young, colour, litter, stockName);
    if (taken.stockId.isEmpty())
        return false; // the store has told the user why
    // After a later write failed (told by the store) the row stays as it was; the stock animal exists.
    if (taken.complete) {
        setYoungCode(row, YoungStatus::InStock);
        setCell(row, StockIdColumn, taken.stockId);
        setCell(row, NameColumn, stockName);
    }
    // These run even when a later write failed, because the stock animal exists. The toolbar gets
    // it, and both sex lists are reloaded so it appears there. The answer is true only for a
    // complete take-over.
    emit updateToolbarFromLitter(taken.stockId, 0);
    store.reloadMaennchenLists();
    store.reloadWeibchenLists();
    return taken.complete;
}

void Litter::setManualNew()
{
    // Manual take-over only passes the key on through newFromBaby; the row is not rewritten here.
    if (checkTakeOver(m_menuIndex))
        emit newFromBaby(keyOf(m_menuIndex));
}

void Litter::setAutoNew()
{
    if (checkTakeOver(m_menuIndex))
        autoTakeOver(keyOf(m_menuIndex), m_menuIndex);
}

// Finds the first young row under the litter of any row in the tree. From a litter or partner row
// it takes the litter's first child that is not a partner row and answers that row's first child.
// From a young row it answers the first sibling, and from a strength row its first child. An
// invalid index, or a litter with only partner rows, gives an invalid index.
QModelIndex Litter::firstJungtierIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const int code = codeOf(index);
    if (code == YoungStatus::LitterRow || code == YoungStatus::PartnerRow) {
        const QModelIndex litter = topLevelIndex(index).siblingAtColumn(WurfColumn);
        for (int child = 0; child < m_model->rowCount(litter); ++child) {
            const QModelIndex strength = m_model->index(child, WurfColumn, litter);
            if (codeOf(strength) != YoungStatus::PartnerRow)
                return m_model->index(0, WurfColumn, strength);
        }
        return {};
    }
    if (code != YoungStatus::None)
        return m_model->index(0, WurfColumn, index.parent());
    // The strength row; a stillborn young has no rows under it.
    return m_model->index(0, WurfColumn, index.siblingAtColumn(WurfColumn));
}

void Litter::setAllAutoNew()
{
    // A refused young is skipped; a write that failed (told by the store) ends the run.
    const WriteCheck check;
    // Walks the young below one strength row sibling by sibling until the rows run out. The
    // WriteCheck spans the whole walk, so a refused take-over moves on while a failed store write
    // stops the walk.
    for (QModelIndex row = firstJungtierIndex(m_menuIndex); row.isValid(); row = row.siblingAtRow(row.row() + 1)) {
        // A stillborn or dead young has no colour and could otherwise slip through.
        const int code = codeOf(row);
        if (code == YoungStatus::None || code == YoungStatus::Lost)
            continue;
        if (checkTakeOver(row) && !autoTakeOver(keyOf(row), row) && !check.ok())
            return;
    }
}

// Toggles the reservation by the row's code. A Reserved row, after a yes, is written back as not
// reserved. Any other row is written as reserved, with no buyer and not paid. In both cases the
// row changes only when the store write succeeded.
void Litter::reserve()
{
    const QModelIndex row = m_menuIndex;
    const QString key = keyOf(row);
    if (key.isEmpty())
        return;
    RESERVIERUNG_ reservation;
    reservation.animal = key;
    reservation.buyer = QStringLiteral("");
    reservation.payment = YoungStatus::NotPaid;
    if (codeOf(row) == YoungStatus::Reserved) {
        const int answer = MessageBoxes::information(
            this, tr("Reservierung..."),
            tr("Sie beabsichtigen die Reservierung/Zahlstatus für dieses Jungtier zu entfernen?"),
            {tr("&Ja"), tr("&Nein, abbrechen")});
        if (answer != 0)
            return;
        reservation.reserved = false;
        const WriteCheck check;
        ObjectDataStore::instance().modReservierung(reservation);
        if (!check.ok())
            return; // told by the store; the row stays as stored
        // As a full load would show it: a young that came back before shows so again.
        setYoungCode(row, ObjectDataStore::instance().hasRuecknahmeOfTier(key) ? YoungStatus::TakenBack : YoungStatus::Available);
        return;
    }
    reservation.reserved = true;
    const WriteCheck check;
    ObjectDataStore::instance().modReservierung(reservation);
    if (check.ok())
        setYoungCode(row, YoungStatus::Reserved);
}

void Litter::reservePlus()
{
    const QModelIndex row = m_menuIndex;
    // Rows whose code lies above TakenBack are left alone.
    if (codeOf(row) > YoungStatus::TakenBack)
        return;
    const YoungSales::Payment result = YoungSales::pay.open(this, keyOf(row), true);
    if (!result.accepted)
        return;
    // On accept the code follows the dialog's paid status, and the buyer cell is set only when the
    // dialog returned a buyer.
    setYoungCode(row, codeOfPayment(result.status));
    if (!result.buyer.isEmpty())
        setCell(row, BuyerColumn, result.buyer);
}

void Litter::bezahlung()
{
    const QModelIndex row = m_menuIndex;
    const int code = codeOf(row);
    // Only rows from Reserved to DepositPaid can record a payment.
    if (code < YoungStatus::Reserved || code > YoungStatus::DepositPaid)
        return;
    const YoungSales::Payment result = YoungSales::pay.open(this, keyOf(row), false);
    // The row is rewritten only when the dialog accepted a status different from the one it began
    // with.
    if (result.accepted && result.status != result.initialStatus)
        setYoungCode(row, codeOfPayment(result.status));
}

void Litter::showHandOver(const QModelIndex &row)
{
    // Reads the buyer and hand-over text back from the store, so the row shows what the dialog
    // stored.
    const JUNGTIER_ young = ObjectDataStore::instance().getJungtier(keyOf(row));
    setCell(row, BuyerColumn, young.abnehmer);
    setCell(row, HandOverColumn, young.handOverText);
}

void Litter::giveAway()
{
    const QModelIndex row = m_menuIndex;
    if (keyOf(row).isEmpty())
        return;
    if (!YoungSales::giveAway.open(this, keyOf(row), false).accepted)
        return;
    // The row turns GivenAway only after the dialog was accepted.
    setYoungCode(row, YoungStatus::GivenAway);
    showHandOver(row);
}

void Litter::modGiveAway()
{
    const QModelIndex row = m_menuIndex;
    if (codeOf(row) != YoungStatus::GivenAway)
        return;
    const YoungSales::HandOver result = YoungSales::giveAway.open(this, keyOf(row), true);
    if (!result.accepted)
        return;
    // A buy-back in the edit dialog turns the row to TakenBack and empties its buyer and hand-over
    // cells. Otherwise those cells are reread from the store.
    if (result.boughtBack) {
        setYoungCode(row, YoungStatus::TakenBack);
        setCell(row, BuyerColumn, QString());
        setCell(row, HandOverColumn, QString());
        return;
    }
    showHandOver(row);
}

void Litter::backOrdered()
{
    // Only taken-back rows open the buy-back dialog, and the row is not rewritten after it closes.
    if (codeOf(m_menuIndex) != YoungStatus::TakenBack)
        return;
    BackDirectDlg dialog(this, keyOf(m_menuIndex));
    dialog.exec();
}
