// The context menus of the requests tab and what their entries do.
#include "NachfrageWidget.h"

#include "AbtierAbDlg.h"
#include "AngebotEntry.h"
#include "AntragsDlg.h"
#include "BezahlDlg.h"
#include "ListDocument.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ReserveQuestions.h"
#include "SaleReservation.h"
#include "SalesPictures.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreSales.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WriteCheck.h"

#include <QAction>
#include <QFont>
#include <QMenu>

namespace {

// One row of the table that createActions() turns into a QAction: the m_actions slot it fills, its
// translatable text, the slot it triggers, and where its icon comes from.
struct RequestActionEntry
{
    NachfrageWidget::Action id;
    const char *text;
    void (NachfrageWidget::*slot)();
    const char *themeName; // nullptr: a picture of the order book, or none
    // Used only together with themeName, when the theme has no such icon.
    QStyle::StandardPixmap fallback;
    // A picture file of the order book, used only when themeName is nullptr; nullptr here as well
    // means the action has no icon.
    const char *picture;
};

// Each of the fifteen Action values below ActionCount has exactly one entry here. createActions()
// stores each action under its id, and the rest of the tab uses m_actions entries without checking
// them. The texts are only marked with the "NachfrageWidget" context, so tr() in createActions()
// finds their translations.
const RequestActionEntry requestActionEntries[] = {
    {NachfrageWidget::SearchAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Suche..."), &NachfrageWidget::childLooker,
     "edit-find", QStyle::SP_FileDialogContentsView, nullptr},
    {NachfrageWidget::NewAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Neue Anfrage anlegen"),
     &NachfrageWidget::doNeu, "document-new", QStyle::SP_FileIcon, nullptr},
    {NachfrageWidget::ModAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Anfrage bearbeiten"), &NachfrageWidget::doMod,
     "document-edit", QStyle::SP_FileDialogDetailedView, nullptr},
    {NachfrageWidget::DelAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Anfrage löschen"), &NachfrageWidget::doDel,
     "edit-delete", QStyle::SP_TrashIcon, nullptr},
    {NachfrageWidget::DelReserveAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Reservierung entfernen"),
     &NachfrageWidget::delReserve, nullptr, QStyle::SP_CustomBase, nullptr},
    {NachfrageWidget::PaymentAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Reservierung/Bezahlung bearbeiten"),
     &NachfrageWidget::doAnfResInclusive, nullptr, QStyle::SP_CustomBase, "cash_pic.xpm"},
    {NachfrageWidget::HandOverAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Abgeben"), &NachfrageWidget::doTheAbnahme,
     nullptr, QStyle::SP_CustomBase, "abgabe_mini.xpm"},
    {NachfrageWidget::GoToAnimalAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Gehe zum reservierten Tier"),
     &NachfrageWidget::goToJung, nullptr, QStyle::SP_CustomBase, nullptr},
    {NachfrageWidget::GoToBuyerAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Öffne Abnehmer/Anfragenden"),
     &NachfrageWidget::goToAb, nullptr, QStyle::SP_CustomBase, nullptr},
    {NachfrageWidget::OutputAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Anfragenliste ausgeben"),
     &NachfrageWidget::doOutput, "document-print", QStyle::SP_FileDialogListView, nullptr},
    {NachfrageWidget::ReserveResultAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Reservieren für Anfragenden"),
     &NachfrageWidget::reserve, nullptr, QStyle::SP_CustomBase, "res_pic.xpm"},
    {NachfrageWidget::GiveAwayResultAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Abgeben an Anfragenden"),
     &NachfrageWidget::giveAway, nullptr, QStyle::SP_CustomBase, "abgabe_mini.xpm"},
    {NachfrageWidget::GoToResultAnimalAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Gehe zum Tier"),
     &NachfrageWidget::goToSearchJung, nullptr, QStyle::SP_CustomBase, nullptr},
    {NachfrageWidget::GoToResultBuyerAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Öffne res. Abnehmer"),
     &NachfrageWidget::goToSearchAb, nullptr, QStyle::SP_CustomBase, nullptr},
    {NachfrageWidget::OutputResultAction, QT_TRANSLATE_NOOP("NachfrageWidget", "Ergebnisliste ausgeben"),
     &NachfrageWidget::doSearchOutput, "document-print", QStyle::SP_FileDialogListView, nullptr},
};

// A theme name wins, with its standard pixmap as the fallback. Otherwise the picture is used, and
// with neither the icon stays empty, as for DelReserveAction.
QIcon iconOf(const RequestActionEntry &entry)
{
    if (entry.themeName)
        return themeIcon(entry.themeName, entry.fallback);
    return entry.picture ? SalesPictures::picture(QString::fromLatin1(entry.picture)) : QIcon();
}

} // namespace

// Every action is parented to the widget and connected to its member slot. This must run before
// menuOf(), setBuyersTab() or either popup, since they all read m_actions.
void NachfrageWidget::createActions()
{
    for (const RequestActionEntry &entry : requestActionEntries) {
        auto *action = new QAction(iconOf(entry), tr(entry.text), this);
        connect(action, &QAction::triggered, this, entry.slot);
        m_actions[entry.id] = action;
    }
    // Groups of the request menu: search; new, edit and delete; the three reservation entries; the
    // two "go to" entries; output.
    m_requestMenu = menuOf({SearchAction, ActionCount, NewAction, ModAction, DelAction, ActionCount,
                            DelReserveAction, PaymentAction, HandOverAction, ActionCount, GoToAnimalAction,
                            GoToBuyerAction, ActionCount, OutputAction});
    m_resultMenu = menuOf({ReserveResultAction, GiveAwayResultAction, ActionCount, GoToResultAnimalAction,
                           GoToResultBuyerAction, ActionCount, OutputResultAction});
    // Both "open buyer" entries start disabled until the book reports that a buyers tab exists.
    setBuyersTab(false);
}

// ActionCount in the list stands for a separator.
QMenu *NachfrageWidget::menuOf(std::initializer_list<Action> actions)
{
    // Parented to the widget, so the menu is destroyed with it; the entries are the shared QAction
    // objects, not copies.
    auto *menu = new QMenu(this);
    for (const Action action : actions) {
        if (action == ActionCount)
            menu->addSeparator();
        else
            menu->addAction(m_actions[action]);
    }
    return menu;
}

void NachfrageWidget::setBuyersTab(bool present)
{
    // Besides enabling the two entries, the flag is kept for other code of the tab to read.
    m_buyersTab = present;
    m_actions[GoToBuyerAction]->setEnabled(present);
    m_actions[GoToResultBuyerAction]->setEnabled(present);
}

void NachfrageWidget::popTheContextMenu(const QPoint &position)
{
    // With no current request there is no menu at all.
    const int row = currentRequestRow();
    if (row < 0)
        return;
    // The status column holds the key of the reserved animal. Only when it is non-empty are the
    // four reservation entries enabled; the other entries keep their state.
    const bool reserved = !requestStatusAt(row).isEmpty();
    for (const Action entry : {DelReserveAction, PaymentAction, HandOverAction, GoToAnimalAction})
        m_actions[entry]->setEnabled(reserved);
    m_requestMenu->popup(m_requestView->viewport()->mapToGlobal(position));
}

void NachfrageWidget::popTheSearchMenu(const QPoint &position)
{
    const int row = currentResultRow();
    if (row < 0)
        return;
    // A result row whose mark is Marked cannot be reserved again from here. Giving it away and the
    // other entries stay enabled.
    m_actions[ReserveResultAction]->setEnabled(m_results->result(row).mark != NachfrageResultModel::Mark::Marked);
    m_resultMenu->popup(m_resultView->viewport()->mapToGlobal(position));
}

bool NachfrageWidget::ask(const QString &title, const QString &text)
{
    return ReserveQuestions::ask(this, title, text);
}

// The dialog has written the request when it is accepted; the list shows it
// once it has read the store again, as its current row.
void NachfrageWidget::doNeu()
{
    // An empty id opens the dialog for a new request. aimAt() only notes the id; the row becomes
    // current when the list is next refreshed from the store.
    AntragsDlg dialog(this, QString());
    if (dialog.exec() == QDialog::Accepted)
        m_nextCurrent.aimAt(dialog.nachfrage().id);
}

void NachfrageWidget::doMod()
{
    const int row = currentRequestRow();
    if (row < 0) {
        MessageBoxes::information(this, tr("Welchen Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!<br>Bitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,<br>der bearbeitet werden soll!"));
        return;
    }
    // Only a request that holds an animal gets this warning. Button 0 is "Weiter", and every other
    // answer returns without opening the dialog.
    if (!requestStatusAt(row).isEmpty() &&
        MessageBoxes::information(this, tr("Achtung..."),
                                  tr("<html>Für diese Anfrage wurde bereits ein Tier reserviert.<br>Bedenken Sie "
                                     "folgendes:<br>Auch wenn Sie die Kriterien ändern, bleibt die bisherige<br>"
                                     "Reservierung bestehen.</html>"),
                                  {tr("&Weiter"), tr("&Abbrechen")}) != 0)
        return;
    // The dialog writes the request; the list reads it again.
    AntragsDlg dialog(this, requestIdAt(row));
    // The result is ignored because the dialog writes the request itself, and the list picks it up
    // from the store.
    dialog.exec();
}

void NachfrageWidget::doDel()
{
    const int row = currentRequestRow();
    if (row < 0) {
        MessageBoxes::information(this, tr("Welchen Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!<br>Bitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,<br>der entfernt werden soll!"));
        return;
    }
    // An empty creation date leaves out the whole "vom" part of the question. Both texts are
    // HTML-escaped because the message is rich text.
    const QString made = m_requests->item(row, RMade)->text();
    const QString when = made.isEmpty() ? QString() : tr("vom <b>%1</b>").arg(made.toHtmlEscaped());
    const QString text = tr("Sie beabsichtigen die Nachfrage<ul><li>%1 von <b>%2</b></li></ul>zu löschen!  Die Daten "
                            "sind unwiderruflich verloren!<br>Trotzdem löschen?");
    // Only button 0 ("Ja") goes on to delete.
    if (MessageBoxes::warning(this, tr("Löschen"),
                              fillTemplate(text, {when, m_requests->item(row, RBuyer)->text().toHtmlEscaped()}),
                              {tr("&Ja"), tr("&Nein")}) != 0)
        return;
    // The neighbour is taken while the deleted row still exists. The aim is set only when the
    // write went through; after a failed write the current row stays where it was.
    const QString neighbour = m_nextCurrent.neighbourOfCurrent(*m_requestView);
    const WriteCheck check;
    ObjectDataStore::instance().sales().delNachfrage(requestIdAt(row));
    if (check.ok())
        m_nextCurrent.aimAt(neighbour);
}

QString NachfrageWidget::neighbourIfCurrent(const QString &requestId) const
{
    // Returns empty when the request is not in the list or is not the current row.
    const int row = requestRowOf(requestId);
    return row >= 0 && row == currentRequestRow() ? m_nextCurrent.neighbourOfCurrent(*m_requestView) : QString();
}

void NachfrageWidget::doAnfResInclusive()
{
    const QString key = requestStatusAt(currentRequestRow());
    // An empty key means no animal is reserved, so the payment dialog is not opened.
    if (key.isEmpty())
        return;
    BezahlDlg dialog(true, this, key, true);
    // Recording the key tells the next refresh that this tab made the change itself, so the result
    // list is kept rather than emptied.
    if (dialog.exec() == QDialog::Accepted)
        m_ownSaleChanges.append(key);
}

void NachfrageWidget::delReserve()
{
    const int row = currentRequestRow();
    if (row < 0) {
        MessageBoxes::information(this, tr("Für welches Tier?"),
                                  tr("Sie müssen zuerst die Anfrage markieren,<br>für die die Reservierung entfernt "
                                     "werden soll."));
        return;
    }
    // Nothing is reserved for this request, so there is nothing to remove.
    const QString key = requestStatusAt(row);
    if (key.isEmpty())
        return;
    // A failed write has been told by the store and left the tables as they were.
    if (SaleReservation(ObjectDataStore::instance()).remove(key, requestIdAt(row)))
        m_ownSaleChanges.append(key);
}

// The request asked for first: an animal it holds already, or one it holds
// with a payment, is not reserved anew before the user agreed.
bool NachfrageWidget::mayReserve(int resultRow, bool &clearAppointment)
{
    // forRequest is true when the result row is already reserved for some request. The row's state
    // goes to ReserveQuestions in two forms: whether it is above 1, and whether it equals
    // PaidOrDeposit.
    const bool forRequest = !m_results->result(resultRow).request.isEmpty();
    const int state = m_results->result(resultRow).state;
    return ReserveQuestions::mayReserve(this, forRequest, state > 1, state == AngebotEntry::PaidOrDeposit,
                                        clearAppointment);
}

void NachfrageWidget::reserve()
{
    const int resultRow = currentResultRow();
    if (resultRow < 0) {
        MessageBoxes::information(this, tr("Welches Tier?"),
                                  tr("Sie müssen zuerst das Tier markieren,<br>das reserviert werden soll."));
        return;
    }
    const QString key = resultKeyAt(resultRow);
    // Returns -1 before the first search or click, when m_resultRequest is empty, and after the
    // results' request has been deleted.
    const int requestRow = requestRowOf(m_resultRequest);
    if (key.isEmpty() || requestRow < 0)
        return; // the request of the results is gone
    bool clearAppointment = false;
    if (!mayReserve(resultRow, clearAppointment))
        return;
    // The request the animal was held for until now, trimmed; empty when it was held for none.
    // reserveFor() takes it along with the new request.
    const QString otherRequest = m_results->result(resultRow).request.trimmed();
    // A failed write has been told by the store and left the tables as they were.
    if (SaleReservation(ObjectDataStore::instance()).reserveFor(key, m_resultRequest, otherRequest, clearAppointment))
        m_ownSaleChanges.append(key);
}

void NachfrageWidget::settleRequestAfterHandOver(const QString &requestId, const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The question comes before the write. The neighbour is needed only when the request goes, and
    // only when its row is current.
    const bool drop = ask(tr("Anfrage?"), tr("Kann die dazugehörige Anfrage gelöscht werden?"));
    const QString neighbour = drop ? neighbourIfCurrent(requestId) : QString();
    // One WriteCheck covers whichever write follows. The aim is set only when the write succeeded;
    // when the request is kept, the neighbour is empty.
    const WriteCheck check(store);
    if (drop)
        store.sales().delNachfrage(requestId);
    else if (store.sales().getNachfrage(requestId).status.trimmed() == key)
        // A request kept open lets go of the animal it held, and only of that one.
        store.sales().setNachfrageStatus(requestId, QStringLiteral(""));
    if (check.ok())
        m_nextCurrent.aimAt(neighbour);
}

void NachfrageWidget::doTheAbnahme()
{
    const int row = currentRequestRow();
    const QString key = requestStatusAt(row);
    if (key.isEmpty())
        return;
    const QString id = requestIdAt(row);
    // The buyer's designation from the request row is passed to the hand-over dialog.
    AbtierAbDlg dialog(this, false, key, m_requests->item(row, RBuyer)->text());
    if (dialog.exec() != QDialog::Accepted)
        return;
    settleRequestAfterHandOver(id, key);
}

void NachfrageWidget::giveAway()
{
    const QString key = resultKeyAt(currentResultRow());
    const int requestRow = requestRowOf(m_resultRequest);
    if (key.isEmpty() || requestRow < 0)
        return; // the request of the results is gone
    // The id is copied so that settling uses the request the hand-over started from, even if
    // m_resultRequest changes while the dialog runs.
    const QString id = m_resultRequest;
    AbtierAbDlg dialog(this, false, key, m_requests->item(requestRow, RBuyer)->text());
    if (dialog.exec() != QDialog::Accepted)
        return;
    settleRequestAfterHandOver(id, key);
}

void NachfrageWidget::goToJung()
{
    const QString key = requestStatusAt(currentRequestRow());
    if (!key.isEmpty())
        emit enterJungel(key);
}

void NachfrageWidget::goToSearchJung()
{
    const QString key = resultKeyAt(currentResultRow());
    if (!key.isEmpty())
        emit enterJungel(key);
}

void NachfrageWidget::goToAb()
{
    const int row = currentRequestRow();
    // The buyer is found by his designation in the request row; an empty designation emits
    // nothing.
    const QString designation = row < 0 ? QString() : m_requests->item(row, RBuyer)->text();
    if (!designation.isEmpty())
        emit showTheAbnehmer(ObjectDataStore::instance().addresses().getAbnehmerIdByName(designation), 1);
}

void NachfrageWidget::goToSearchAb()
{
    const int row = currentResultRow();
    // For a result, the buyer is the one the animal is reserved for; an unreserved row has an
    // empty name and emits nothing.
    const QString designation = row < 0 ? QString() : m_results->result(row).reservedFor;
    if (!designation.isEmpty())
        emit showTheAbnehmer(ObjectDataStore::instance().addresses().getAbnehmerIdByName(designation), 1);
}

void NachfrageWidget::doOutput()
{
    // An empty list gets a message instead of an empty printout.
    if (m_requests->rowCount() == 0) {
        MessageBoxes::information(this, tr("Keine Nachfragen..."), tr("Keine Nachfragen vorhanden!"));
        return;
    }
    OP_Dlg output(this, false);
    output.setText(requestListHtml());
    output.exec();
}

QString NachfrageWidget::requestListHtml() const
{
    // Seven columns: the status, then RMade through RDeadline. The request id column is not
    // printed, and only the "Gencode" caption is not bold.
    ListDocument list(ListDocument::orderBookLook(),
                      {{.caption = tr("Status")}, {.caption = tr("Datum")}, {.caption = tr("Nachfragender")},
                       {.caption = tr("m/w")}, {.caption = tr("Rasse/Farbe")},
                       {.caption = tr("Gencode"), .boldCaption = false}, {.caption = tr("Frist")}});
    list.setHead(tr("Nachfragen"), tr("Liste aller Nachfragen"));
    for (int row = 0; row < m_requests->rowCount(); ++row) {
        // The status prints only as "Ok" or "---", never as the reserved animal's key.
        QList<HtmlTemplate::Value> cells{requestStatusAt(row).isEmpty() ? QStringLiteral("---") : tr("Ok")};
        for (int column = RMade; column <= RDeadline; ++column)
            cells.append(m_requests->item(row, column)->text());
        list.addRow(cells);
    }
    return list.html();
}
