// The context menu of the animals-for-sale list and what its entries do.
#include "AngebotWidget.h"

#include "AbtierAbDlg.h"
#include "AngebotListHtml.h"
#include "BackDirectDlg.h"
#include "BezahlDlg.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ReserveQuestions.h"
#include "SaleHandOver.h"
#include "SaleReservation.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QAction>
#include <QMenu>

namespace {

// One context-menu entry: its Action id, untranslated text, slot and whether a separator goes
// above it.
struct ActionEntry
{
    AngebotWidget::Action id;
    const char *text;
    void (AngebotWidget::*slot)();
    bool separatorBefore = false;
};

// Menu order; every Action below ActionCount appears once, so each slot of m_actions is filled.
const ActionEntry actionEntries[] = {
    {AngebotWidget::ReserveAction, QT_TRANSLATE_NOOP("AngebotWidget", "Reservieren (einfach)"), &AngebotWidget::reserve},
    {AngebotWidget::ReserveInclusiveAction, QT_TRANSLATE_NOOP("AngebotWidget", "Reservieren"),
     &AngebotWidget::reserveInclusive},
    {AngebotWidget::ReserveModAction, QT_TRANSLATE_NOOP("AngebotWidget", "Reservierung bearbeiten"),
     &AngebotWidget::reserveMod},
    {AngebotWidget::ReserveDelAction, QT_TRANSLATE_NOOP("AngebotWidget", "Reservierung entfernen"),
     &AngebotWidget::reserveDel},
    {AngebotWidget::PaymentAction, QT_TRANSLATE_NOOP("AngebotWidget", "An-/Bezahlung"),
     &AngebotWidget::doTheBezahlstatus},
    {AngebotWidget::BackOrderAction, QT_TRANSLATE_NOOP("AngebotWidget", "Rücknahme-Daten"),
     &AngebotWidget::showBackOrder, true},
    {AngebotWidget::GiveAwayAction, QT_TRANSLATE_NOOP("AngebotWidget", "Abgeben"), &AngebotWidget::giveAway, true},
    {AngebotWidget::GoToTierAction, QT_TRANSLATE_NOOP("AngebotWidget", "Gehe zum Tier"), &AngebotWidget::goToTier,
     true},
    {AngebotWidget::GoToAbAction, QT_TRANSLATE_NOOP("AngebotWidget", "Öffne Abnehmer"), &AngebotWidget::goToAb},
    {AngebotWidget::GoToMamAction, QT_TRANSLATE_NOOP("AngebotWidget", "Gehe zur Mutter"), &AngebotWidget::goToMam},
    {AngebotWidget::GoToPapAction, QT_TRANSLATE_NOOP("AngebotWidget", "Gehe zum Vater"), &AngebotWidget::goToPap},
    {AngebotWidget::GoAnfAction, QT_TRANSLATE_NOOP("AngebotWidget", "Gehe zur Anfrage"), &AngebotWidget::goAnf},
    {AngebotWidget::OutputAction, QT_TRANSLATE_NOOP("AngebotWidget", "Liste ausgeben"), &AngebotWidget::outputList,
     true},
};

// Reads a sibling cell in the given role, simplified, so a value of spaces counts as empty.
QString cellValue(const QModelIndex &row, int column, int role)
{
    return row.siblingAtColumn(column).data(role).toString().simplified();
}

} // namespace

void AngebotWidget::createActions()
{
    m_menu = new QMenu(this);
    for (const ActionEntry &entry : actionEntries) {
        if (entry.separatorBefore)
            m_menu->addSeparator();
        QAction *action = m_menu->addAction(tr(entry.text));
        // The pointer-to-member slot is connected directly, so each entry runs its own
        // AngebotWidget method.
        connect(action, &QAction::triggered, this, entry.slot);
        m_actions[entry.id] = action;
    }
}

void AngebotWidget::setJumpTargets(bool requests, bool buyers)
{
    m_requestsTab = requests;
    m_buyersTab = buyers;
}

void AngebotWidget::popTheContextMenu(const QPoint &position)
{
    // The menu acts on the current index, not on the item under the click position.
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // Kept as a persistent index on the state column so it follows sorting; showRows clears it on
    // every load.
    m_menuIndex = current.siblingAtColumn(StateColumn);
    const Line *line = menuLine();
    // A row whose key is no longer found is treated as Available.
    const int state = line ? line->entry.state : AngebotEntry::Available;
    const bool reserved = state == AngebotEntry::Reserved || state == AngebotEntry::PaidOrDeposit;
    for (const Action entry : {ReserveAction, ReserveInclusiveAction})
        m_actions[entry]->setEnabled(!reserved);
    for (const Action entry : {ReserveModAction, ReserveDelAction, PaymentAction})
        m_actions[entry]->setEnabled(reserved);
    m_actions[BackOrderAction]->setEnabled(state == AngebotEntry::BoughtBack);
    // The buyer cell's display text is blank unless reserved, so this jump is offered only for
    // reserved rows with a buyer name.
    m_actions[GoToAbAction]->setEnabled(!cellValue(current, BuyerColumn, Qt::DisplayRole).isEmpty());
    m_actions[GoToMamAction]->setEnabled(!cellValue(current, MotherColumn, Qt::DisplayRole).isEmpty());
    m_actions[GoToPapAction]->setEnabled(!cellValue(current, FatherColumn, Qt::DisplayRole).isEmpty());
    // The request jump needs both the requests tab and a request id in the buyer cell's
    // RequestRole.
    m_actions[GoAnfAction]->setEnabled(m_requestsTab && !cellValue(current, BuyerColumn, RequestRole).isEmpty());
    m_menu->popup(m_view->viewport()->mapToGlobal(position));
}

QString AngebotWidget::menuKey() const
{
    // Empty once the persistent index is invalid, e.g. after a reload; every action then does
    // nothing.
    return m_menuIndex.isValid() ? cellValue(m_menuIndex, KeyColumn, Qt::DisplayRole) : QString();
}

const AngebotWidget::Line *AngebotWidget::menuLine() const
{
    // The line is looked up afresh by key each time, so it reflects the latest read.
    return m_model->find(menuKey());
}

bool AngebotWidget::menuRowReserved() const
{
    const Line *line = menuLine();
    return line && line->entry.isReserved();
}

bool AngebotWidget::ask(const QString &title, const QString &text) { return ReserveQuestions::ask(this, title, text); }

bool AngebotWidget::mayReserve(const Line &line, bool &blankBuyer)
{
    // ReserveQuestions gets whether there is a request, a reservation and a payment, and may set
    // blankBuyer for the write.
    return ReserveQuestions::mayReserve(this, !line.row.requestId.isEmpty(), line.entry.isReserved(),
                                        line.entry.state == AngebotEntry::PaidOrDeposit, blankBuyer);
}

void AngebotWidget::reserve()
{
    const Line *line = menuLine();
    bool blankBuyer = false;
    if (!line || !mayReserve(*line, blankBuyer))
        return;
    // A copy, since line points into the model's lines, which a refill replaces.
    const AngebotRow row = line->row;
    // A write that failed has been told by the store and left the tables as they were.
    SaleReservation(ObjectDataStore::instance()).reserve(row.key, row.requestId, blankBuyer);
}

// The request is given free with the reservation, in the same save.
void AngebotWidget::reserveInclusive()
{
    const Line *line = menuLine();
    bool blankBuyer = false;
    if (!line || !mayReserve(*line, blankBuyer))
        return;
    const AngebotRow row = line->row;
    // The row's request id is handed on to be freed when the dialog saves.
    runPayment(row.key, true, row.requestId);
}

void AngebotWidget::reserveMod()
{
    // Editing a reservation and taking a payment open the same dialog, differing only in
    // withReservation.
    if (menuRowReserved())
        runPayment(menuKey(), true);
}

void AngebotWidget::reserveDel()
{
    // Removal needs a reserved row and a confirmation.
    if (!menuRowReserved() || !ask(tr("Entfernen?"), tr("Soll die Reservierung wirklich gelöscht werden?")))
        return;
    SaleReservation(ObjectDataStore::instance()).remove(menuKey());
}

void AngebotWidget::doTheBezahlstatus()
{
    if (menuRowReserved())
        runPayment(menuKey(), false);
}

// The dialog writes what it saves; the list shows it once it has read the store.
void AngebotWidget::runPayment(const QString &key, bool withReservation, const QString &freedRequest)
{
    BezahlDlg dialog(false, this, key, withReservation);
    // Empty for reserveMod and doTheBezahlstatus, which leave any request alone.
    dialog.freeRequestOnSave(freedRequest);
    dialog.exec();
}

void AngebotWidget::giveAway()
{
    const Line *line = menuLine();
    if (!line)
        return;
    const AngebotRow row = line->row;
    // Taken before the dialog, because the handed-over animal's row disappears on the next read.
    const QString neighbour = m_nextCurrent.neighbourOfCurrent(*m_view);
    AbtierAbDlg dialog(this, false, row.key, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The animal's row goes when the follower reads the handed-over animal; its neighbour is current then.
    m_nextCurrent.aimAt(neighbour);
    // The request question comes only after an accepted handover and only for a row with a request
    // id.
    if (!row.requestId.isEmpty() &&
        ask(tr("Anfrage"),
            tr("Das Tier wurde auf eine Anfrage hin reserviert.<br>Soll die dazugehörige Anfrage gelöscht werden?")))
        SaleHandOver(ObjectDataStore::instance()).dropRequestOf(row.key);
}

void AngebotWidget::showBackOrder()
{
    const QString key = menuKey();
    if (key.isEmpty())
        return;
    BackDirectDlg dialog(this, key);
    dialog.exec();
}

void AngebotWidget::goToTier()
{
    if (!menuKey().isEmpty())
        emit enterJungel(menuKey());
}

void AngebotWidget::goToMam()
{
    // The jump uses the mother's key from ValueRole, not the name shown.
    const QString mother = m_menuIndex.isValid() ? cellValue(m_menuIndex, MotherColumn, ValueRole) : QString();
    if (!mother.isEmpty())
        emit enterJungel(mother);
}

void AngebotWidget::goToPap()
{
    const QString father = m_menuIndex.isValid() ? cellValue(m_menuIndex, FatherColumn, ValueRole) : QString();
    if (!father.isEmpty())
        emit enterJungel(father);
}

void AngebotWidget::goToAb()
{
    const QString buyer = m_menuIndex.isValid() ? cellValue(m_menuIndex, BuyerColumn, ValueRole) : QString();
    // The buyer id comes from ValueRole, which is blank unless the row is reserved.
    if (!buyer.isEmpty())
        emit showTheAbnehmer(buyer, 1);
}

void AngebotWidget::goAnf()
{
    const QString request = m_menuIndex.isValid() ? cellValue(m_menuIndex, BuyerColumn, RequestRole) : QString();
    if (!request.isEmpty())
        emit openAnfrage(request);
}

// Every row in the list's order, whatever the filter hides.
void AngebotWidget::outputList()
{
    // Tests all model rows, not the filtered ones.
    if (m_model->rowCount() == 0) {
        MessageBoxes::information(this, tr("Keine abgabefähigen Tiere..."), tr("Keine abgabefähigen Tiere vorhanden!"));
        return;
    }
    QList<QStringList> rows;
    rows.reserve(m_model->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // Cells are read in DisplayRole, so blanked reservation cells print blank too.
        const auto text = [&](int column) { return m_model->index(row, column).data().toString(); };
        // The status comes from statusText because the state cell has no display text; the order
        // follows AngebotListHtml::Cell.
        rows.append({m_model->line(row).entry.statusText(), text(NameColumn),
                     text(SexColumn), text(ColourColumn), text(DaysColumn), text(BuyerColumn),
                     text(AppointmentColumn), text(BirthColumn), text(StudbookColumn)});
    }
    OP_Dlg output(this, true);
    // The built HTML is handed to the output dialog as its text.
    output.setText(AngebotListHtml::build(rows));
    output.exec();
}
