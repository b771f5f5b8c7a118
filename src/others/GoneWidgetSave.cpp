/*
 * The save side of the status panel. checkData asks every question before anything is written:
 * text the tables cannot hold, then the hand-over date and price, then the death date. writeData
 * turns the panel into one GoneStateSave input, built by stateInput, and stores it with a single
 * save call. After a good save, m_lastStatus, m_hasHandOver and m_hasDeath follow the stored
 * status, and a commit callback reloads the rows that edited() and the next save compare with.
 * backSelect, newAbnehmer and doZuchtgruppe each open a dialog and apply what it returns.
 */
#include "GoneWidget.h"

#include "AmountValidator.h"
#include "BackTierDlg.h"
#include "DateCheck.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "GoneStateSave.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StammField.h"
#include "StatusWindows.h"
#include "StorableText.h"
#include "StoreBreeding.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "WaitCursor.h"
#include "ZUCHTGRUPPE_.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// The date plausibility questions are asked only while the Datecontrol setting reads nonzero.
bool dateControlOn()
{
    return ProgramSettings::instance().readInt(SettingId::Datecontrol) != 0;
}

// The questions of a save must not wait under a busy cursor.
DateConfirmation::Outcome askDates(DateConfirmation &dates)
{
    // An empty confirmation proceeds at once, without showing anything and without touching the
    // cursor.
    if (dates.isEmpty())
        return DateConfirmation::Proceed;
    // Only a wait cursor that is actually overriding is ended, so that ask() can show the
    // collected findings to a user who can click.
    if (QGuiApplication::overrideCursor())
        WaitCursor::endLatest();
    return dates.ask();
}
} // namespace

// Returns false at the first refusal. The editor must first accept its typed text. Then, only for
// a non-empty date with date control on, the collected findings are put to the user. Last of all
// the price must pass AmountValidator::stored.
bool GoneWidget::checkHandOver(const QString &birthText)
{
    if (!m_handOverDate->acceptTyped())
        return false;
    const QString day = m_handOverDate->dateText();
    // An empty hand-over date skips the date questions, but not the price check below.
    if (!day.isEmpty() && dateControlOn()) {
        DateConfirmation dates(this);
        dates.setAlwaysList(true);
        if (!isDateNotBefore(day, birthText))
            dates.addFinding({}, tr("<li>Das Abgabedatum liegt vor dem Geburtsdatum des Tieres</li>"), m_handOverDate);
        const QString death = m_deathDate->dateText();
        // Only when the animal is also marked deceased and has a death date. Example: handed over
        // 10.05.2020 and died 01.05.2020 makes isDateNotBefore(death, day) false, so this is a
        // finding.
        if (m_deceased->isChecked() && !death.isEmpty() && !isDateNotBefore(death, day))
            dates.addFinding({}, tr("<li>Das Abgabedatum liegt nach dem Todesdatum des Tieres</li>"), m_handOverDate);
        if (askDates(dates) != DateConfirmation::Proceed)
            return false;
    }
    // A price is checked also without a date: it is stored either way.
    if (!AmountValidator::stored(*m_price)) {
        AmountValidator::refuse(m_price, tr("Betrag..."), tr("Der Betrag ist inkorrekt!"));
        return false;
    }
    return true;
}

// An empty death date needs no check. A malformed date is refused outright, even with date control
// off. Only a valid date meets the plausibility questions, which are asked when date control is
// on.
bool GoneWidget::checkDeath(const QString &birthText)
{
    const QString day = m_deathDate->dateText();
    if (day.isEmpty())
        return true;
    if (!DateCheck(day).valid) {
        // The warning must not wait under a busy cursor either.
        if (QGuiApplication::overrideCursor())
            WaitCursor::endLatest();
        MessageBoxes::warning(this, QStringLiteral("Ouupss..."),
                              tr("Das Todesdatum ist inkorrekt?!\nDas kann für das Datum selbst oder dessen Format "
                                 "gelten.\nEs wird folgendes Format erwartet:\n\nTT.MM.JJJJ\n\nBitte verbessern Sie Ihre "
                                 "Eingabe!"));
        m_deathDate->setFocus();
        return false;
    }
    if (!dateControlOn())
        return true;
    DateConfirmation dates(this);
    dates.setAlwaysList(true);
    if (!isDateNotBefore(day, birthText))
        dates.addFinding({}, tr("<li>Das Todesdatum liegt vor dem Geburtsdatum des Tieres</li>"), m_deathDate);
    // A death date after today is added as a future-date finding.
    if (!isDateNotInFuture(day))
        dates.addFutureDate(tr("Das Todesdatum"), m_deathDate);
    const QString handOver = m_handOverDate->dateText();
    // This is the same order rule as in checkHandOver, here attached to the death date field.
    if (m_handedOver->isChecked() && !handOver.isEmpty() && !isDateNotBefore(day, handOver))
        dates.addFinding({}, tr("<li>Das Abgabedatum liegt nach dem Todesdatum des Tieres</li>"), m_deathDate);
    return askDates(dates) == DateConfirmation::Proceed;
}

// The buyer picked from the list by its ID; else the typed designation, for
// the save to find or add; none for an empty field.
void GoneWidget::chooseBuyer(GoneStateSave::Input &input) const
{
    // Text that is empty or only blanks leaves both buyerId and buyerName unset.
    const QString text = m_buyer->currentText();
    if (text.trimmed().isEmpty())
        return;
    // When the edit text differs from the current item, the user typed it, so an exact,
    // case-sensitive match is looked up instead. Example: typed text equal to item 3's text, with
    // an ID as item data, gives buyerId from item 3.
    int index = m_buyer->currentIndex();
    if (index < 0 || m_buyer->itemText(index) != text)
        index = m_buyer->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An item without an ID, or text found in no item, is passed as a name.
    if (index >= 0 && !m_buyer->itemData(index).toString().isEmpty())
        input.buyerId = m_buyer->itemData(index).toString();
    else
        input.buyerName = text;
}

// Breeding wins over for sale, and both win over hand-over and death. Example: neither of the
// first two, but handed over and deceased both checked, gives HandedOverAndDeceased.
GoneStateSave::State GoneWidget::chosenState(bool breeding, bool forSale) const
{
    using State = GoneStateSave::State;
    if (breeding)
        return State::Breeding;
    if (forSale)
        return State::ForSale;
    if (m_handedOver->isChecked())
        return m_deceased->isChecked() ? State::HandedOverAndDeceased : State::HandedOver;
    return m_deceased->isChecked() ? State::Deceased : State::Standard;
}

// The group is the ID kept as item data of the selected group, and empty when none is selected.
GoneStateSave::Input GoneWidget::stateInput(const QString &key, bool breeding, bool forSale) const
{
    GoneStateSave::Input input;
    input.key = key;
    input.currentKey = currentKey();
    input.lastStatus = m_lastStatus;
    input.hasHandOver = m_hasHandOver;
    input.hasDeath = m_hasDeath;
    input.state = chosenState(breeding, forSale);
    input.subStatus = m_subStatus->currentIndex();
    const int index = m_group->currentIndex();
    input.group = index >= 0 ? m_group->itemData(index).toString() : QString();
    // A hand-over or death the panel loaded keeps what the user left as stored.
    const auto taken = [this](const QObject *field, bool loaded) { return !loaded || changedSinceLoad(field); };
    const bool handedOver = m_handedOver->isChecked();
    // When the animal is not handed over, neither a buyer ID nor a buyer name is set.
    if (handedOver && taken(m_buyer, m_hasHandOver))
        chooseBuyer(input);
    else if (handedOver)
        input.buyerId = m_loadedHandOver.buyer.trimmed();
    input.handOverDate = taken(m_handOverDate, m_hasHandOver) ? m_handOverDate->dateText() : m_loadedHandOver.dateText;
    // When AmountValidator::stored yields no value, the raw text is passed on. checkHandOver
    // refuses such a text only when the hand-over is checked and the leaving states apply.
    input.price = taken(m_price, m_hasHandOver) ? AmountValidator::stored(*m_price).value_or(m_price->text())
                                                : m_loadedHandOver.price;
    input.deathDate = taken(m_deathDate, m_hasDeath) ? m_deathDate->dateText() : m_loadedDeath.dateText;
    input.cause = taken(m_cause, m_hasDeath) ? m_cause->text() : m_loadedDeath.cause;
    return input;
}

// Breeding and for sale take back a hand-over and a death; their dates are not checked then.
bool GoneWidget::leavingStatesApply() const
{
    // A breeding box or for-sale button that is disabled counts as unchecked, here and in
    // writeData.
    return !(m_breeding->isEnabled() && m_breeding->isChecked()) && !(m_forSale->isEnabled() && m_forSale->isChecked());
}

// The order of checks: storable text for the whole panel, then nothing more for breeding or for
// sale, then the hand-over, then the death.
bool GoneWidget::checkData(const QString &birthText)
{
    if (!StorableText::check(this))
        return false;
    if (!leavingStatesApply())
        return true;
    if (m_handedOver->isChecked() && !checkHandOver(birthText))
        return false;
    return !m_deceased->isChecked() || checkDeath(birthText);
}

QString GoneWidget::handOverToStore() const
{
    // Empty whenever breeding or for sale take over, or when the box is unchecked, even if a date
    // is still typed.
    return leavingStatesApply() && m_handedOver->isChecked() ? m_handOverDate->dateText() : QString();
}

QString GoneWidget::deathToStore() const
{
    return leavingStatesApply() && m_deceased->isChecked() ? m_deathDate->dateText() : QString();
}

bool GoneWidget::writeData(const QString &key)
{
    // Keys are compared trimmed. edited() is always true without a loaded animal, so a new animal
    // is always written.
    if (key.trimmed() == m_loadedKey.trimmed() && !edited())
        return true; // nothing changed: nothing to write
    const bool breeding = m_breeding->isEnabled() && m_breeding->isChecked();
    const bool forSale = m_forSale->isEnabled() && m_forSale->isChecked();
    // A failed write (told by the store) leaves every table as it was, and the
    // panel keeps what it knew of the stored state.
    ObjectDataStore &store = ObjectDataStore::instance();
    const Result<GoneStateSave::Saved> result = GoneStateSave(store).save(stateInput(key, breeding, forSale));
    // Set before the failure return, so a failed save also clears any flag left over for
    // tellKeptDeath.
    m_deathKept = result && result->deathKept;
    if (!result)
        return false;
    const GoneStateSave::Saved &saved = *result;
    // A buyer that the save added from a typed name is reloaded into the list and selected there.
    if (!saved.addedBuyer.isEmpty())
        showAddedBuyer(saved.addedBuyer);
    m_lastStatus = saved.status;
    // The status codes as used here: 2 and 4 carry a hand-over row, 3 and 4 a death row. Example:
    // status 4 sets both flags.
    m_hasHandOver = saved.status == 2 || saved.status == 4;
    m_hasDeath = saved.status == 3 || saved.status == 4;
    // A return to a standard animal empties and disables the hand-over and death fields.
    if (saved.standard)
        clearHandOverAndDeath();
    // What is stored now is what a later save compares with.
    store.whenCommitted([this, &store, stored = key.trimmed()] {
        m_loadedHandOver = m_hasHandOver ? store.sales().getAbgabe(stored, true) : ABGABE_();
        m_loadedDeath = m_hasDeath ? store.sales().getTod(stored) : TOD_();
        m_loadedKey = stored;
        m_fields.keep();
    });
    return true;
}

void GoneWidget::tellKeptDeath()
{
    // std::exchange reads the flag and resets it, so the message appears at most once for each
    // save.
    if (std::exchange(m_deathKept, false))
        MessageBoxes::information(this, tr("Fehler"), tr("Datensatz konnte nicht gelöscht werden!"));
}

void GoneWidget::showAddedBuyer(const QString &id)
{
    updateAbnehmerList();
    // If findData finds no item for the ID, nothing is selected.
    const int added = m_buyer->findData(id);
    if (added >= 0) {
        // m_loading is raised around this programmatic selection, as around the other programmatic
        // edits in this file.
        m_loading = true;
        m_buyer->setCurrentIndex(added);
        m_loading = false;
    }
}

// Once the return to a standard animal is stored.
void GoneWidget::clearHandOverAndDeath()
{
    // Both sections are disabled first, then their fields are emptied. The buyer text is emptied
    // under m_loading.
    enableHandOver(false);
    enableDeath(false);
    m_handOverDate->clearDate();
    m_deathDate->clearDate();
    m_loading = true;
    m_buyer->setEditText(QString());
    m_loading = false;
    m_cause->clear();
}

void GoneWidget::backSelect()
{
    // Reads the stored status of the current stock animal. Status 3 or 4 has a death row, like a
    // checked deceased box.
    const unsigned status = ObjectDataStore::instance().stock().getCurrentStammtier().status.trimmed().toUInt();
    if (m_deceased->isChecked() || status == 3 || status == 4)
        return; // see offerTakeBack
    const QString key = currentKey();
    BackTierDlg dialog(this, key);
    // Only an accepted dialog that really recorded a take-back goes on.
    if (dialog.exec() != QDialog::Accepted || !dialog.isTakenBack())
        return;
    {
        // The wait cursor covers only the write and ends with this block, before takenBack is
        // emitted.
        const WaitCursor wait;
        // A failed write (told by the store) leaves the hand-over as it was.
        if (!GoneStateSave(ObjectDataStore::instance()).takeBack(key, dialog.ruecknahme()))
            return;
    }
    // Emitted only after takeBack succeeded.
    emit takenBack();
}

void GoneWidget::newAbnehmer()
{
    // An empty designation means the dialog was cancelled.
    const QString designation = StatusWindows::newBuyer.open(this);
    if (designation.isEmpty())
        return;
    m_loading = true;
    // The buyer list is refilled and the designation is only set as edit text. chooseBuyer later
    // finds its ID by an exact text match.
    fillBuyers();
    m_buyer->setEditText(designation);
    m_loading = false;
}

void GoneWidget::doZuchtgruppe()
{
    // An empty return means no group was created.
    const QString typed = StatusWindows::newBreedingGroup.open(this);
    if (typed.isEmpty())
        return;
    // The new group is looked up by the typed name and put at the top of the list, with its
    // trimmed ID as item data. It is then selected and reported through changedTxt.
    const ZUCHTGRUPPE_ group = ObjectDataStore::instance().breeding().getZuchtgruppeByName(typed);
    m_group->insertItem(0, group.bez, group.id.trimmed());
    m_group->setCurrentIndex(0);
    changedTxt(QString());
}
