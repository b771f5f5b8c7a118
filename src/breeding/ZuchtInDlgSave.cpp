/*
 * Checks and writes a mating entry and manages the litter it links. newZuchtpaar runs the text and
 * date checks, resolves the partner through checkPartner, builds the entry with edited(), and
 * passes it with the original litter and the foreign litters made during the run to MatingSave in
 * one save. setWurfData opens the litter frame for the pair, records the resulting litter ID and
 * date, and remembers the foreign-breeding litters it created; done() deletes those when the
 * dialog ends without acceptance. For a stored entry, KeptFields decides which fields count as
 * changed, so checkDates tests only pairs the user touched and edited() writes untouched fields
 * back as stored.
 */
#include "ZuchtInDlg.h"

#include "DateConfirmation.h"
#include "DateEdit.h"
#include "ForeignLitterDeletion.h"
#include "MandatoryFields.h"
#include "MatingSave.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StorableText.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TemplateText.h"
#include "VERPAARUNG_.h"
#include "WURF_.h"
#include "WurfInFrame.h"
#include "ZUCHTPAAR_.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>

namespace {
// The stored date format; litterDateOf also parses foreign litter dates with it.
const QString SaveDayFormat = QStringLiteral("dd.MM.yyyy");

// A field's date as the entry stores it: "dd.MM.yyyy", or empty (never null) for none.
QString entryDate(const DateEdit *field)
{
    return field->dateText().isEmpty() ? QStringLiteral("") : field->date().toString(SaveDayFormat);
}

// An empty field gives an invalid QDate, so every check skips dates that were not entered,
// whatever date() would return.
QDate fieldDate(const DateEdit *field) { return field->dateText().isEmpty() ? QDate() : field->date(); }
} // namespace

void ZuchtInDlg::wurfClicked(int kind)
{
    // Both the assign button and the assignment follow the chosen kind: "kein Wurf" switches both
    // off.
    m_assign->setEnabled(kind != NoLitter);
    m_assignmentActive = kind != NoLitter;
}

void ZuchtInDlg::resetLitterChoice()
{
    // setChecked does not emit idClicked, so wurfClicked is called directly to disable the assign
    // button and drop the assignment.
    m_kinds->button(NoLitter)->setChecked(true);
    wurfClicked(NoLitter);
}

QString ZuchtInDlg::checkPartner()
{
    // An empty partner stops here with the mandatory-field message.
    if (!m_required->confirm())
        return QString();
    const QString key = partnerKey();
    if (!key.isEmpty())
        return key;
    // Answer 0 is "&Ja"; any other answer returns no key.
    const int answer = MessageBoxes::question(
        this, tr("Unbekannter Zuchtpartner..."),
        tr("Der Name des Zuchtpartners weist auf keines der Stammtiere hin.\nWollen Sie Daten eines Tieres aus "
           "Fremdzucht eintragen?"),
        {tr("&Ja"), tr("&Nein, abbrechen")});
    if (answer != 0)
        return QString();
    // The second argument is 0 when the current animal is female and 1 otherwise; the typed text
    // is passed as the starting input.
    const QString entered = OldieInDlg::enterAnimal(this, m_isFemale ? 0 : 1, m_partner->currentText().simplified());
    if (entered.isEmpty())
        return QString();
    // Inserted at the top and selected, so the box shows the animal just entered.
    m_partner->insertItem(0, ObjectDataStore::instance().foreign().getFremdtierListText(entered));
    m_partner->setCurrentIndex(0);
    return entered;
}

void ZuchtInDlg::setWurfData()
{
    // A litter can be assigned only once the partner resolves to a key, since the frame needs both
    // parents.
    const QString partner = checkPartner();
    if (partner.isEmpty())
        return;
    const QString self = ObjectDataStore::instance().stock().getCurrentStammtier().id.simplified();
    // Father first, then mother: a female's partner is the father. The checked litter kind is
    // passed on.
    WurfInFrame frame(this, m_isFemale ? partner : self, m_isFemale ? self : partner, m_kinds->checkedId());
    if (frame.exec() != QDialog::Accepted) {
        MessageBoxes::information(this, tr("Keine Angaben?"),
                                  tr("Sie haben keine Angaben zum Wurf gemacht.\nDie Wurfzuordnung wird "
                                     "zurückgesetzt!"));
        // A cancelled frame drops the choice back to "kein Wurf"; m_assignedLitterId keeps any
        // earlier value, but the inactive assignment makes edited() write an empty litter.
        resetLitterChoice();
        return;
    }
    m_assignedLitterId = frame.litterId().simplified();
    m_assignmentActive = true;
    // Foreign litters made here are tracked so done() can delete them on cancel and MatingSave
    // receives them with the save.
    if (m_assignedLitterId.startsWith(QLatin1Char('F')))
        m_createdForeign.append(m_assignedLitterId);
    // The new litter's date replaces the previous one for checkDates.
    m_litterDate = litterDateOf(m_assignedLitterId);
}

QDate ZuchtInDlg::litterDateOf(const QString &litterId)
{
    if (litterId.isEmpty())
        return {};
    ObjectDataStore &store = ObjectDataStore::instance();
    if (litterId.startsWith(QLatin1Char('F')))
        return QDate::fromString(store.breeding().getVerpaarung(litterId).dateText, SaveDayFormat);
    const WURF_ litter = store.litters().getWurf(litterId);
    // A Julian day of zero or less gives an invalid date, which turns off the litter checks.
    return litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay) : QDate();
}

// Every pair of dates one of which the user changed is checked, the linked
// litter's date included, whether stored or assigned here; a pair both stored
// as shown stays as it is, even when the check would refuse it.
bool ZuchtInDlg::checkDates()
{
    const QDate together = fieldDate(m_together);
    const QDate mated = fieldDate(m_mated);
    const QDate separated = fieldDate(m_separated);
    // An inactive assignment ignores the litter date, so "kein Wurf" switches off every litter
    // check.
    const QDate litter = m_assignmentActive ? m_litterDate : QDate();
    const bool stored = !m_entryId.isEmpty();
    // For a new entry every field counts as changed, so all pairs are checked.
    const auto changed = [&](const DateEdit *field) { return !stored || m_fields.changed(field); };
    const bool togetherChanged = changed(m_together);
    const bool matedChanged = changed(m_mated);
    const bool separatedChanged = changed(m_separated);
    // An entry stored with litter W1 and reassigned to W2 sets this, so the new litter's date is
    // checked even against unchanged dates.
    const bool litterChanged = m_assignedLitterId != m_originalLitterId;

    const QDate birth = ObjectDataStore::instance().stock().getCurrentStammtier().birth;
    // Runs only when the Datecontrol setting is non-zero, and the user may keep the earlier date
    // by proceeding.
    if (togetherChanged && together.isValid() && ProgramSettings::instance().readInt(SettingId::Datecontrol) != 0
        && birth.isValid() && together < birth) {
        DateConfirmation confirmation(this);
        const QString question =
            fillTemplate(tr("<qt>Der Termin des Zusammensetzens liegt vor dem Geburtsdatum des %1. Wollen Sie den "
                            "Eintrag ändern?</qt>"),
                         {m_isFemale ? tr("Weibchens") : tr("Männchens")});
        confirmation.addFinding(question, question, m_together);
        if (confirmation.ask() != DateConfirmation::Proceed)
            return false;
    }

    if (together.isValid()) {
        QString title, text;
        // Only the first conflict found among these three is reported.
        if ((togetherChanged || matedChanged) && mated.isValid() && mated < together) {
            title = tr("Decktermin?");
            text = tr("Das Datum der Paarung (Decktermin) liegt vor dem Zeitpunkt des Zusammensetzens.\nBitte "
                      "korigieren Sie die Daten!");
        } else if ((togetherChanged || litterChanged) && litter.isValid() && litter < together) {
            title = tr("Wurfdatum?");
            text = tr("Das Wurfdatum liegt vor dem Zeitpunkt des Zusammensetzens.\nBitte korigieren Sie die Daten!");
        } else if ((togetherChanged || separatedChanged) && separated.isValid() && separated < together) {
            title = tr("Trennung des Paares?");
            text = tr("Das Datum für die Trennung des Paars liegt vor dem Zeitpunkt des Zusammensetzens.\nBitte "
                      "korigieren Sie die Daten!");
        }
        if (!title.isEmpty()) {
            MessageBoxes::information(this, title, text);
            return false;
        }
    }
    // A pair is separated after it mated, as after it was put together.
    if ((matedChanged || separatedChanged) && mated.isValid() && separated.isValid() && separated < mated) {
        MessageBoxes::information(this, tr("Trennung des Paares?"),
                                  tr("Das Datum für die Trennung des Paars liegt vor dem Decktermin.\nBitte korigieren "
                                     "Sie die Daten!"));
        return false;
    }

    // With ModGeb 31, mating on 1 March and a litter on 10 April gives 40 days, above 38, so the
    // late warning appears; 25 days is below 26 and gives the early one.
    if ((matedChanged || litterChanged) && mated.isValid() && litter.isValid()) {
        const qint64 gestation = mated.daysTo(litter);
        const int expected = ProgramSettings::instance().readInt(SettingId::ModGeb);
        QString text;
        if (gestation > expected + 7)
            text = tr("Das Wurfdatum liegt um mehr als 7 Tage hinter dem berechneten Termin.\nIst das korrekt?");
        else if (gestation < expected - 5)
            text = tr("Das Wurfdatum liegt um mehr als 5 Tage vor dem berechneten Termin.\nIst das korrekt?");
        // Answer 0 is "Ja, korrekt"; any other answer stops the save.
        if (!text.isEmpty() &&
            MessageBoxes::question(this, tr("Wurfdatum?"), text, {tr("Ja, korrekt"), tr("Nein, abbrechen")}) != 0)
            return false;
    }
    return true;
}

QString ZuchtInDlg::storedDate(const DateEdit *field) const
{
    // A new entry writes the field as shown; a stored one gets back its stored text when the field
    // was not changed.
    return m_entryId.isEmpty() ? entryDate(field) : m_fields.written(field, entryDate(field));
}

// The entry as the input leaves it: a stored one keeps what was not changed as stored.
ZUCHTPAAR_ ZuchtInDlg::edited(const QString &partner) const
{
    const bool stored = !m_entryId.isEmpty();
    // Starting from m_loaded keeps columns the dialog does not edit.
    ZUCHTPAAR_ entry = stored ? m_loaded : ZUCHTPAAR_();
    const QString self = ObjectDataStore::instance().stock().getCurrentStammtier().id.simplified();
    entry.male = m_isFemale ? partner : self;
    entry.female = m_isFemale ? self : partner;
    entry.togetherText = storedDate(m_together);
    entry.matedText = storedDate(m_mated);
    entry.separatedText = storedDate(m_separated);
    entry.remark = stored ? m_fields.written(m_remark) : m_remark->toPlainText();
    // A null ID and an inactive assignment both give the empty literal, so the comparison below
    // does not depend on null.
    const QString litter = m_assignmentActive && !m_assignedLitterId.isNull() ? m_assignedLitterId : QStringLiteral("");
    // A stored entry whose litter matches after simplifying keeps its stored text, so padding
    // alone does not count as a change.
    if (!stored || litter != m_loaded.wurf.simplified())
        entry.wurf = litter;
    return entry;
}

void ZuchtInDlg::newZuchtpaar()
{
    // Both checks must pass before any date is compared.
    if (!StorableText::check(this) || !DateEdit::acceptTyped({m_together, m_mated, m_separated}))
        return;
    if (!checkDates())
        return;
    // A litter kind chosen without an assigned litter is reset to "kein Wurf" whatever the answer;
    // "&Weiter" (0) goes on and saves without a litter.
    if (m_kinds->checkedId() != NoLitter && m_assignedLitterId.isEmpty()) {
        const int answer = MessageBoxes::question(this, tr("Keine Angaben?"),
                                                  tr("Sie haben keine Angaben zum Wurf gemacht.\nDie Wurfzuordnung "
                                                     "wird zurückgesetzt!"),
                                                  {tr("&Weiter"), tr("&Abbrechen")});
        resetLitterChoice();
        if (answer != 0)
            return;
    }
    // An edited entry needs a partner as much as a new one; the partner it
    // shows as stored is the stored one, looked up by no name.
    const bool stored = !m_entryId.isEmpty();
    const QString storedPartner = (m_isFemale ? m_loaded.male : m_loaded.female).simplified();
    // An unchanged partner of a stored entry is taken as stored, without checkPartner, since its
    // shown text need not map back to a key.
    const bool partnerKept = stored && !storedPartner.isEmpty() && !m_fields.changed(m_partner);
    const QString partner = partnerKept ? storedPartner : checkPartner();
    if (partner.isEmpty())
        return;

    const ZUCHTPAAR_ entry = edited(partner);
    // Foreign litters created in this run force a save even for an unchanged entry, so they go
    // through MatingSave.
    if (stored && entry == m_loaded && m_createdForeign.isEmpty()) {
        accept(); // nothing changed, nothing written
        return;
    }

    // The entry and the foreign litters it no longer links are one change: a
    // failed write (told by the store) leaves every table as it was, and the
    // dialog stays with the input.
    const Result<QString> id =
        MatingSave(ObjectDataStore::instance()).save(m_entryId, entry, m_originalLitterId, m_createdForeign);
    if (!id)
        return;
    // The ID MatingSave returns is what entryId() reports to the opener.
    m_entryId = *id;
    // Cleared before accept() so done() does not delete litters the save kept.
    m_createdForeign.clear();
    accept();
}

// The foreign litters made while the dialog was open go with a cancelled entry, all or none.
void ZuchtInDlg::done(int result)
{
    // Only an end without acceptance deletes; the list is cleared only when the deletion succeeds,
    // and the dialog closes either way.
    if (result != QDialog::Accepted && !m_createdForeign.isEmpty()
        && ForeignLitterDeletion(ObjectDataStore::instance()).remove(m_createdForeign))
        m_createdForeign.clear();
    QDialog::done(result);
}
