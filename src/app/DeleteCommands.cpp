/*
 * Deletes a stock animal from three starting points: a given list ID, the current animal, or a
 * name chosen in DelDlg. Each path asks for confirmation, then deleteConfirmed shows a progress
 * dialog, asks which foreign ancestors to delete with the animal and runs TierDeletion. After a
 * deletion the pages are blanked when the current animal went; otherwise the current animal the
 * store forgot is loaded again.
 */
#include "DeleteCommands.h"

#include "AnimalListHooks.h"
#include "ButtonTexts.h"
#include "ControlUnit.h"
#include "DelDlg.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "MausMain.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgressDialog.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "TierDeletion.h"

#include <memory>

namespace {

bool hasParent(const QString &key)
{
    // Both an empty key and "n" mean that parent is missing.
    return !key.isEmpty() && key != QLatin1String("n");
}

// Closes and deletes the progress dialog on every path out of a road.
struct ProgressCloser
{
    void operator()(ProgressDialog *progress) const
    {
        progress->close();
        delete progress;
    }
};
using Progress = std::unique_ptr<ProgressDialog, ProgressCloser>;

Progress showProgress(QWidget *parent)
{
    // The progress runs over TierDeletion::StepCount steps.
    Progress progress(new ProgressDialog(parent, TierDeletion::StepCount));
    progress->show();
    return progress;
}

} // namespace

DeleteCommands::DeleteCommands(MausMain &window, const AnimalListHooks &list) : m_window(window), m_list(list)
{
}

bool DeleteCommands::confirmDeletion(const QString &name)
{
    const QString text =
        tr("<qt>Sie beabsichtigen den Datensatz folgenden Tiers zu löschen!<p align=center><font color=darkRed><b>"
           "<h1>%1</h1></b></font></p><br><h2>ACHTUNG! Bitte beachten Sie:</h2><p>Falls Wurfeinträge für dieses "
           "Tier existieren, so gehen diese Daten vollständig verloren!</p><p>Falls dieses Tier Teil eines "
           "Stammbaums ist, so wird dieser automatisch verkürzt!</p>Sie wollen das ausgewählte Tier wirklich "
           "löschen?</qt>")
            .arg(name);
    return MessageBoxes::information(&m_window, tr("Wirklich löschen?"), text, {tr("&Ja"), tr("&Nein")}, 0) == 0;
}

std::optional<QStringList> DeleteCommands::chooseForeignAncestors(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const ELTERN_ parents = store.pedigree().getEltern(id);
    // Without a mother or father there is no pedigree, so nothing is asked and only the animal
    // goes.
    if (!hasParent(parents.mother) && !hasParent(parents.father))
        return QStringList();
    const int wanted = MessageBoxes::information(
        &m_window, tr("Ahnen..."),
        tr("<qt>Für das Tier liegt ein Stammbaum vor.<p>Sollen alle Fremdzuchttiere, die nicht in anderen "
           "Stammbäumen auftauchen, gelöscht werden?<br></qt>"),
        {tr("&Ja"), tr("&Nein")});
    // "&Nein" still deletes the animal, just without ancestors.
    if (wanted != 0)
        return QStringList();

    const QStringList candidates = store.pedigree().getFremdeVorfahren(id);
    // When no ancestor is left over, the user is told and the animal goes alone.
    if (candidates.isEmpty()) {
        MessageBoxes::information(&m_window, tr("Nichts..."),
                                  tr("Es konnten keine überflüssigen Fremdzuchttiere gefunden werden!"));
        return QStringList();
    }
    QString text = tr("Folgende Fremdzuchttiere werden gelöscht:\n\n");
    for (int i = 0; i < candidates.size(); ++i) {
        const FREMDTIER_ ancestor = store.foreign().getFremdtier(candidates[i]);
        // Each line is numbered from 1: number, name, clan name and birth text.
        text += tr("%1. %2, %3 - %4\n")
                    .arg(QString::number(i + 1), ancestor.name, ancestor.clanName, ancestor.birthText);
    }
    text += tr("\nSollen diese Fremdzuchttiere wirklich gelöscht werden?");
    const int choice = MessageBoxes::information(&m_window, tr("Resultat..."), text,
                                                 {tr("&Ja, alle"), tr("&Nein"), ButtonTexts::cancel()});
    if (choice == 0)
        return candidates;
    // A box closed without a choice cancels as "&Abbrechen" does: nothing is deleted.
    if (choice == 1)
        return QStringList();
    return std::nullopt;
}

// The ancestors go in the animal's own change: whenever the animal stays, they stay too.
bool DeleteCommands::deleteConfirmed(const TierDeletion::Animal &animal)
{
    // The progress is shown before the questions, so it is also closed when one of them cancels
    // the deletion.
    Progress progress = showProgress(&m_window);
    const std::optional<QStringList> ancestors = chooseForeignAncestors(animal.id);
    if (!ancestors)
        return false;
    // The dialog is drawn at each step without running other events: no click or timer may join the change.
    ProgressDialog *shown = progress.get();
    TierDeletion deletion(ObjectDataStore::instance(), [shown](int step) {
        shown->setValue(step);
        shown->repaint();
    });
    // A failed deletion returns false, and the callers then leave the pages as they are.
    return deletion.remove(animal, *ancestors).hasValue();
}

void DeleteCommands::blankViewsAfterDeletion()
{
    m_window.setViewsEnabled(false);
    m_window.resetAllViews();
    // The title for no animal, matching the disabled and reset pages.
    m_window.setWindowTitle(MausMain::windowTitleFor(QString()));
}

void DeleteCommands::deleteKunden(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The list's IDs carry the blank padding of the table, the current one may not.
    if (id.trimmed() == store.stock().getCurrentStammtier().id.trimmed() && !id.trimmed().isEmpty()) {
        deleteCurrentAnimal();
        return;
    }
    // The pages are blanked afterwards: the shown animal's edits are asked about first, as before opening another.
    if (m_window.keepsUnsavedEdits())
        return;
    const STAMMTIER_ animal = store.stock().getStammtier(id);
    if (!confirmDeletion(animal.name))
        return;
    // The last field is true only on the path that deletes the current animal.
    if (!deleteConfirmed({id, TierDeletion::isMale(animal.sex), animal.wid, animal.name, false}))
        return;
    blankViewsAfterDeletion();
}

void DeleteCommands::deleteKunden()
{
    // With no current animal only the focus moves to the window.
    if (m_window.control().currentAnimal().isEmpty()) {
        m_window.setFocus(Qt::OtherFocusReason);
        return;
    }
    deleteCurrentAnimal();
}

void DeleteCommands::deleteCurrentAnimal()
{
    // A copy: the deletion empties the store's current animal.
    const STAMMTIER_ animal = ObjectDataStore::instance().stock().getCurrentStammtier();
    if (!confirmDeletion(animal.name))
        return;
    if (!deleteConfirmed({animal.id, TierDeletion::isMale(animal.sex), animal.wid, animal.name, true}))
        return;
    blankViewsAfterDeletion();
    // Focus returns to the window after the pages were blanked.
    m_window.setFocus(Qt::OtherFocusReason);
}

void DeleteCommands::deleteMausDlg()
{
    DelDlg chooser(&m_window);
    if (chooser.exec() != QDialog::Accepted)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = chooser.chosenId();
    // The name is read by ID so the confirmation shows it as stored.
    const QString name = store.stock().getStammField(id, StammField::Name);
    if (!confirmDeletion(name))
        return;
    // Read before the deletion, which empties the store's current animal.
    const QString currentId = store.stock().getCurrentStammtier().id;
    const bool male = TierDeletion::isMale(store.stock().getStammField(id, StammField::Sex));
    if (!deleteConfirmed({id, male, store.stock().getStammField(id, StammField::Wid), name, false}))
        return;
    // Compared trimmed, since the IDs may carry the table's padding.
    const bool wasCurrent = id.trimmed() == currentId.trimmed();
    if (wasCurrent) {
        blankViewsAfterDeletion();
    } else if (!currentId.trimmed().isEmpty()) {
        // The store forgets its current animal on every deletion; the pages still show this one.
        store.stock().loadCurrentStammtier(currentId);
        store.stock().loadCurrentStammColor(currentId);
    }
}
