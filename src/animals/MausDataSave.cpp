#include "MausData.h"
#include "AnimalPageSave.h"
#include "WaitCursor.h"

#include "BaseDataForm.h"
#include "DateCheck.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "COLOR_.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "SexWords.h"
#include "StatusWidget.h"

#include <QComboBox>
#include <QLineEdit>

void MausData::overwriteData()
{
    // Edits typed back to what was loaded store nothing and ask nothing.
    const bool originTyped = isOriginTyped();
    {
        const AnimalPageSave::Input input = pageInput(originTyped);
        if (!input.origin && !input.animal && !m_marks.status) {
            leaveEditMode();
            setFocus();
            return;
        }
    }
    // The stored status: a take-back on the status panel may have changed it since the load.
    const QString status = ObjectDataStore::instance().stock().getCurrentStammtier().status.trimmed();
    if (status == QLatin1String("2") || status == QLatin1String("3") || status == QLatin1String("4")) {
        const int answer = MessageBoxes::information(
            this, tr("Änderungen?!"),
            tr("Der Status dieses Tiers sollte Änderungen unwahrscheinlich machen?!<br>Mit Ausnahme des Todesdatums "
               "nach Abgabe natürlich.Wollen Sie trotzdem sichern?"),
            {tr("&Ja"), tr("&Nein")});
        if (answer == 1) {
            leaveEditMode();
            openKunden(m_key);
            return;
        }
    }
    // Every check and question comes before the save's transaction: nothing may wait for the user within it.
    if (!m_form->validate(m_fields.changed(m_form->birth())) || !StorableText::check(this)
        || !checkAnimalEdits())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    AnimalPageSave save(store);
    AnimalPageSave::Input input = pageInput(originTyped);
    if (input.origin)
        input.origin->replaceKennelName = askKennelName(*input.origin, save.kennelNameToReplace(*input.origin));
    const QString birth = input.animal ? input.animal->birthText : store.stock().getCurrentStammtier().birthText;
    if (m_marks.status && !m_status->checkData(birth))
        return;
    // Not kept: the tables are as before the save, so what the page compares its fields with stays.
    if (!storePage(save, input))
        return;
    {
        const WaitCursor wait;
        if (input.origin && input.origin->isNew)
            reloadHerkunftsList(input.origin->designation);
        m_animal = store.stock().getCurrentStammtier();
        rememberShown();
        leaveEditMode();
    }
    setFocus();
}

// The page's changes are one change of the tables: a failed write (told by the
// store) takes back every write, and the page stays editing with what the user typed.
bool MausData::storePage(AnimalPageSave &save, const AnimalPageSave::Input &input)
{
    AnimalPageSave::StatusWrite statusWrite;
    if (m_marks.status)
        statusWrite = [this] { return m_status->writeData(m_key); };
    bool kept = false;
    {
        const WaitCursor wait;
        kept = save.save(input, statusWrite).hasValue();
    }
    if (m_marks.status)
        m_status->tellAfterWrite();
    return kept;
}

namespace {
bool sameColumns(const COLOR_ &a, const COLOR_ &b)
{
    return a.rasse == b.rasse && a.farbe == b.farbe && a.zeichnung == b.zeichnung && a.rcode == b.rcode
           && a.fcode == b.fcode && a.zcode == b.zcode;
}

bool sameRow(STAMMTIER_ a, const STAMMTIER_ &b)
{
    a.id = b.id;
    return a == b;
}
} // namespace

bool MausData::isOriginTyped() const
{
    return m_marks.origin && (m_fields.changed(m_form->origin()) || m_fields.changed(m_form->clan()));
}

// What the save writes: only what the user changed, nothing at all for edits
// typed back to what was loaded.
AnimalPageSave::Input MausData::pageInput(bool originTyped)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    AnimalPageSave::Input input;
    input.key = m_key;
    if (originTyped)
        input.origin = pageOrigin();
    if (m_marks.base || m_marks.colour || originTyped) {
        const STAMMTIER_ stored = store.stock().getCurrentStammtier();
        const COLOR_ storedColour = store.stock().getCurrentStammColor();
        const STAMMEXTRA_ storedExtra = store.stock().getStammExtra(m_key);
        const STAMMTIER_ animal = pageAnimal();
        const COLOR_ colour = m_marks.colour ? m_colour : storedColour;
        input.extra.id = m_key;
        input.extra.skin = m_colour.skin;
        // Null while the field shows the loaded chip code; an emptied field clears the stored one.
        input.extra.chip = m_fields.edited(m_form->chip());
        const bool colourChanged = !sameColumns(colour, storedColour) || input.extra.skin != storedExtra.skin;
        if (originTyped || !sameRow(animal, stored) || colourChanged || !input.extra.chip.isNull()) {
            input.animal = animal;
            input.colour = colour;
            takeIntoYoungCopy(input, stored, colourChanged);
        }
        if (originTyped)
            input.originOfAnimal = m_form->origin()->currentText();
    }
    return input;
}

// The young the animal was keeps a copy of its name, sex, colour addition and
// colour: each follows when the user changed it, the rest of the young stays as stored.
void MausData::takeIntoYoungCopy(AnimalPageSave::Input &input, const STAMMTIER_ &stored, bool colourChanged)
{
    const STAMMTIER_ &animal = *input.animal;
    if (animal.name != stored.name)
        input.youngCopy.name = animal.name;
    if (animal.sex != stored.sex)
        input.youngCopy.sex = animal.sex;
    if (animal.code != stored.code)
        input.youngCopy.colorAdd = animal.code;
    if (colourChanged)
        input.youngColour = m_colour;
    const bool copyChanged = !input.youngCopy.name.isNull() || !input.youngCopy.sex.isNull()
                             || !input.youngCopy.colorAdd.isNull() || input.youngColour.has_value();
    if (copyChanged)
        input.young = m_animal.wid.trimmed();
}

// The origin step of the save; an origin typed in other letter case is the one already stored.
std::optional<AnimalPageSave::Origin> MausData::pageOrigin()
{
    if (m_form->origin()->currentText().isEmpty())
        return std::nullopt;
    const QString like = ObjectDataStore::instance().addresses().getHerkunftNameLike(m_form->origin()->currentText());
    AnimalPageSave::Origin origin;
    origin.designation = like.isNull() ? m_form->origin()->currentText() : like;
    origin.isNew = like.isNull();
    if (!origin.isNew && origin.designation != m_form->origin()->currentText())
        m_form->origin()->setCurrentText(origin.designation);
    origin.kennelName = m_form->clan()->text();
    origin.storedOrigin = m_animal.herkunft;
    return origin;
}

bool MausData::askKennelName(const AnimalPageSave::Origin &origin, const QString &kept)
{
    if (kept.isEmpty())
        return false;
    const int answer = MessageBoxes::information(
        this, tr("Herkunft-Zuchtname...verknüpfen"),
        tr("<qt>Sie haben der aktuellen Herkunft <b>%1</b> eine neue Zuchtnamenbezeichnung zugeordnet.<p><ul><li>alt: "
           "<b>%2</b></li><li>neu: <b>%3</b></li></ul></p>Soll die neue Bezeichnung für die gewählte Herkunft "
           "gespeichert werden?</qt>")
            .arg(origin.designation.toHtmlEscaped(), kept.toHtmlEscaped(), origin.kennelName.toHtmlEscaped()),
        {tr("&Ja"), tr("&Nein")});
    if (answer == 1)
        m_form->clan()->setText(kept);
    return answer == 0;
}

bool MausData::checkAnimalEdits()
{
    if (!m_marks.base && !m_marks.colour)
        return true;
    if (m_marks.name) {
        const QString other = ObjectDataStore::instance().stockNames().getStammIdByName(m_form->name()->text());
        if (!other.isNull() && other.trimmed() != m_key.trimmed())
            return m_form->refuseName(tr("Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen Sie es "
                                 "doch mit einem Zahlenanhang<br>z.B. \"Mara2\".<br>Ändern Sie bitte den Namen!"));
    }
    if (!m_animal.wid.trimmed().isEmpty() && m_fields.changed(m_form->birth())) {
        MessageBoxes::information(this, tr("Oupss..."),
                                  tr("Dieses Stammtier wurde aus einem Ihrer Würfe übernommen.<br>Eine Änderung des "
                                     "Geburtsdatums ist hier nicht möglich!<br><br>Ändern Sie stattdessen das "
                                     "Geburtsdatum im entsprechenden Wurf!"));
        m_form->birth()->setDateText(m_animal.birthText);
        return false;
    }
    return true;
}

// The animal's row as the page changed it. Only what the user changed on the
// page is written. Everything else, the state, cage and group too, stays as the
// store has it now: another window may have changed it since the page was loaded.
STAMMTIER_ MausData::pageAnimal()
{
    STAMMTIER_ animal = ObjectDataStore::instance().stock().getCurrentStammtier();
    animal.id = m_key;
    const auto takeTyped = [this](QString &stored, const QObject *field) {
        if (m_fields.changed(field))
            stored = m_fields.written(field);
    };
    takeTyped(animal.name, m_form->name());
    // A stored word of the sex, in any language, stays until the user picks another entry.
    takeTyped(animal.sex, m_form->sex());
    // The field shows a birth before its earliest day as that day.
    takeTyped(animal.birthText, m_form->birth());
    takeTyped(animal.code, m_form->code());
    return animal;
}

