// Taking a foreign-bred animal over into the own stock.
#include "ForeignAffairsDlg.h"

#include "FREMDTIER_.h"
#include "ForeignTakeOver.h"
#include "MessageBoxes.h"
#include "NameDialog.h"
#include "ObjectDataStore.h"
#include "StoreForeign.h"
#include "StoreStockNames.h"
#include "WaitCursor.h"
#include "WriteCheck.h"

void ForeignAffairsDlg::addToStamm()
{
    // The question and name checks come before any write, so cancelling at any step leaves the
    // store untouched.
    if (m_key.isEmpty()) {
        MessageBoxes::information(this, tr("Welches Tier?"), tr("Bitte markieren Sie zuerst ein Tier!"));
        return;
    }
    const int answer = MessageBoxes::question(
        this, tr("Übernehmen..."),
        tr("Sie beabsichtigen das ausgewählte Tier als Stammtier zu übernehmen.\n\nBeachten Sie, daß alle Einträge des "
           "Tiers als Fremdzuchttier in Stammtiereinträge umgewandelt werden!\nDer Datenbankeintrag als FZ-Tier wird "
           "abschließend entfernt.\n\nAlle Beteiligungen als Zuchttier oder Ahne in Stammbäumen verweisen danach auf "
           "den Stammtiereintrag."),
        {tr("&Ok, übernehmen"), tr("&Nein, abbrechen")});
    // Answer 0 is the first button, "übernehmen"; anything else cancels.
    if (answer != 0)
        return;
    ObjectDataStore &store = m_store;
    const QString oldKey = m_key;
    // The name is simplified before the check, so doubled or edge spaces cannot slip past a name
    // the stock already has.
    QString name = store.foreign().getFremdtier(oldKey).name.simplified();
    if (name.isEmpty() || store.stockNames().hasStammName(name)) {
        // The wait cursor is ended so the name dialog is used with the normal cursor.
        WaitCursor::endLatest();
        NameDialog ask(this, name);
        // A rejected dialog keeps the old name, which then fails the same check again and cancels.
        if (ask.exec() == QDialog::Accepted)
            name = ask.name();
        if (name.isEmpty() || store.stockNames().hasStammName(name)) {
            MessageBoxes::information(this, tr("Namenskonflikt!"),
                                      tr("Sie haben keinen oder einen bereits vorhandenen Namen vergeben!\nAbbruch."));
            return;
        }
    }

    const WriteCheck check(store);
    const Result<QString> taken = ForeignTakeOver(store).takeOver(oldKey, name);
    // A failed takeover that the store did not report still needs a message; one the store
    // reported has been told already.
    if (!taken && check.ok()) {
        MessageBoxes::information(this, tr("Fehler"), tr("Fehler bei der Datenübernahme. Abbruch!"));
        return;
    }
    if (!taken)
        return; // the store has told which write failed; the foreign animal stays

    // The list follows the store: the animal's row goes, its neighbour current.
    aimPastChosen();
    m_key.clear();
    MessageBoxes::information(this, tr("Beendet..."), tr("Übernahme erfolgreich beendet."));
}
