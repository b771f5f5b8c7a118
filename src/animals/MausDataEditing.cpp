/*
 * Switches the base data page between viewing and editing and reacts to each field's change
 * signal. Each slot ignores changes while m_loading is set, records what kind of edit it was in
 * m_marks and calls followEdits. followEdits enters editing while hasChanges holds and leaves
 * editing otherwise. A change of sex is checked against litters and pairs, and a castrate's date
 * is stored at once. checkUnsavedChanges, checkBeforeExit and cancelOperation run askSaveChanges
 * and then read m_editing to see what the user chose.
 */
#include "MausData.h"

#include "BaseDataForm.h"
#include "DateDlg.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PixLabel.h"
#include "SexWords.h"
#include "STAMMTIER_.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "WriteCheck.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

void MausData::enterEditMode()
{
    // Repeated edits keep the page as it is. While editing, the edit frame with its buttons takes
    // the picture's place.
    if (m_editing)
        return;
    m_editing = true;
    m_picture->hide();
    m_editFrame->show();
}

void MausData::leaveEditMode()
{
    m_editing = false;
    // Clearing the marks makes the next edit start from nothing.
    m_marks = {};
    m_editFrame->hide();
    m_picture->show();
}

// An edit typed or taken back to what was loaded puts the page back into viewing.
void MausData::followEdits()
{
    if (hasChanges())
        enterEditMode();
    else if (m_editing)
        leaveEditMode();
}

void MausData::changesName(const QString &text)
{
    // This runs even while loading. For example "33" becomes "3" and then "", with one message for
    // each step.
    if (!text.isEmpty() && text.at(0).isDigit()) {
        MessageBoxes::information(this, tr("Nein..."),
                                  tr("Der Namen bzw. die Bezeichnung des Tiers darf nicht mit einer Ziffer "
                                     "beginnen.<br>Falsch ist:  3Anna oder 33<br>Alternativen:  Anna3 oder #33"));
        m_form->name()->setText(text.mid(1)); // checked again through this slot
        return;
    }
    if (m_loading)
        return;
    m_marks.base = true;
    // The name mark makes checkAnimalEdits look for a duplicate name before the save.
    m_marks.name = true;
    followEdits();
}

void MausData::changesStamm(const QString &)
{
    if (m_loading)
        return;
    m_marks.base = true;
    followEdits();
}

void MausData::changesHerkunft(const QString &)
{
    if (m_loading)
        return;
    m_marks.base = true;
    m_marks.origin = true;
    m_form->showKennelName();
    // An origin without a kennel name leaves a disabled field, which must not keep the previous
    // text.
    if (!m_form->clan()->isEnabled())
        m_form->clan()->clear();
    followEdits();
}

void MausData::changesColor(const QString &)
{
    if (m_loading)
        return;
    m_marks.colour = true;
    followEdits();
}

void MausData::changesEyes(const QString &text)
{
    if (m_loading)
        return;
    m_marks.colour = true;
    // The eye code goes into m_colour at once, so the save takes it with the colour.
    m_colour.zcode = text;
    followEdits();
}

void MausData::changesExtern(uint)
{
    if (m_loading)
        return;
    m_marks.status = true;
    followEdits();
}

void MausData::changesGeschlecht(const QString &text)
{
    if (m_loading)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The comparison is with the stored animal, not with the previous field value.
    const SexKind stored = SexWords::kind(store.stock().getCurrentStammtier().sex);
    const SexKind picked = SexWords::kind(text);
    if (picked != stored) {
        // Litters and pair entries fix the role of a mother or a father: the
        // refused change leaves the page as it was.
        const bool wasFemale = stored == SexKind::Female;
        // Only a switch into or out of female is checked; for example, male to castrate passes.
        if (wasFemale != (picked == SexKind::Female)
            && (store.stock().hasCurrentStammZuchtpaar(!wasFemale) || store.stock().hasCurrentStammWurf(!wasFemale))) {
            MessageBoxes::warning(this, tr("Puuuhhh!"),
                                  tr("Geschlechterwechsel?!<br><br>Es existieren bereits Einträge im Bereich Würfe "
                                     "und/oder Zuchtpaar!<br>Ein Geschlechterwechsel kann nicht mehr durchgeführt "
                                     "werden!<br>"));
            // The stored sex is restored, and no castrate signal is sent.
            m_form->selectSex(store.stock().getCurrentStammtier().sex);
            return;
        }
        m_marks.base = true;
        followEdits();
    } else if (picked != SexKind::Castrate) {
        m_marks.base = true;
        followEdits();
    }
    if (picked == SexKind::Castrate) {
        askCastrationDate();
        emit showKastrat(true);
    } else {
        emit showKastrat(false);
    }
}

void MausData::askCastrationDate()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The date is kept as an info entry under the animal's trimmed key with "K" in front.
    const QString key = QStringLiteral("K") + m_key.trimmed();
    DateDlg dialog(this, tr("Bitte geben Sie das Datum der Kastration ein:"), tr("Kastrationsdatum"),
                   store.info().getInfo(key), {});
    // Stored at once: the date stays whether the page is saved or not. A write that
    // failed has been told by the store: the dialog opens again with the date.
    while (dialog.exec() == QDialog::Accepted) {
        if (storeCastrationDate(key, dialog.dateText()))
            return;
    }
}

bool MausData::storeCastrationDate(const QString &key, const QString &date)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    store.info().setInfo(key, date);
    return check.ok();
}

// Edits typed or taken back to what was loaded leave nothing to ask about.
void MausData::askSaveChanges()
{
    if (!hasChanges()) {
        leaveEditMode();
        return;
    }
    const int answer = MessageBoxes::warning(
        this, tr("Daten sichern?"),
        tr("<nobr>Sie haben den aktuellen Datensatz bearbeitet.</nobr>Sollen die Änderungen gespeichert werden?"),
        {tr("&Speichern"), tr("Nein, &verwerfen")});
    // Only saving or discarding settles the question. A save whose checks fail, or any other
    // answer, keeps the page editing.
    if (answer == 0)
        overwriteData();
    else if (answer == 1)
        leaveEditMode();
}

bool MausData::checkUnsavedChanges()
{
    if (m_editing)
        askSaveChanges();
    // true means the edits are still pending and the caller keeps the current animal.
    return m_editing;
}

bool MausData::checkBeforeExit()
{
    if (m_editing)
        askSaveChanges();
    return !m_editing;
}

void MausData::cancelOperation()
{
    askSaveChanges();
    if (m_editing)
        return; // a refused save keeps the edits
    emit openNewTierByMDW(m_key, false);
}
