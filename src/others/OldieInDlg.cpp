/*
 * Implements the entry dialog for one foreign-bred animal on the shared AnimalEntryDlg grid,
 * adding death and given-away dates, awards, a studbook field and a photo. loadAnimal fills the
 * fields from the store and records, for each field, the stored value beside what the field
 * showed. entered() then builds the entry to write; for a loaded animal it takes only the fields
 * whose text changed since loading. ok_pressed validates the input, skips writing when nothing
 * differs from the store, and then either hands the entry back (askAnimal) or writes it through
 * ForeignAnimalSave. editAnimal, enterAnimal and askAnimal each run one modal instance.
 */
#include "OldieInDlg.h"

#include "ColumnLimit.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "EntryPhoto.h"
#include "FREMDTIERDATEN_.h"
#include "ForeignAnimalSave.h"
#include "MandatoryFields.h"
#include "ObjectDataStore.h"
#include "ParentChoice.h"
#include "StorableText.h"
#include "StoreColumns.h"
#include "StoreForeign.h"
#include "StoreStock.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Modes 1 and 0 name the fixed sex in the title, and any other mode gets the new-animal title.
// Both parent boxes cycle between foreign-bred and stock animals, foreign-bred shown first.
OldieInDlg::OldieInDlg(QWidget *parent, int mode, const QString &name)
    : AnimalEntryDlg(parent, mode, name, {ParentChoice::Foreign, ParentChoice::Stock})
{
    setWindowTitle(mode == 1   ? tr("Eingabe...(Weibchen)")
                   : mode == 0 ? tr("Eingabe...(Männchen)")
                               : tr("Eingabe...neues Fremdzuchttier"));
    m_death = new DateEdit(m_panel);
    m_death->setObjectName(QStringLiteral("death"));
    m_givenAway = new DateEdit(m_panel);
    m_givenAway->setObjectName(QStringLiteral("givenAway"));
    m_awards = new QLineEdit(m_panel);
    m_awards->setObjectName(QStringLiteral("awards"));
    // Each text field is limited to the width of the table column named here for it.
    ColumnLimit::text(m_awards, store::TableId::Oldiedates, col::T3);
    m_studbook = new QLineEdit(m_panel);
    m_studbook->setObjectName(QStringLiteral("studbook"));
    ColumnLimit::text(m_studbook, store::TableId::Genealani, col::COLOR);
    ColumnLimit::text(m_name, store::TableId::Genealani, col::NAME);
    ColumnLimit::text(m_eyes, store::TableId::Frecolbas, col::ZCODE);

    addFirstRows(2, m_death);
    addRow(7, tr("abgegeben:"), m_givenAway, 2);
    addRow(8, tr("Farbe:"), m_colourText, 3);
    m_grid->addWidget(m_eyes, 8, 4);
    m_grid->addWidget(m_colourButton, 8, 5);
    addRow(9, tr("Gencode:"), m_genCode, 4);
    addRow(10, tr("Auszeichnungen:"), m_awards);
    addRow(11, tr("Zuchtbuch-Nr.:"), m_studbook);
    m_grid->setColumnMinimumWidth(6, 15);
    m_grid->addWidget(label(tr("Vorlage anklicken zum Photo einfügen/bearbeiten:")), 0, 7);
    m_grid->addWidget(m_photo, 1, 7, 11, 1);
    m_grid->setRowMinimumHeight(12, 10);
    m_grid->setColumnStretch(3, 1);

    // The parent rows start at row 13, below the spacer row 12 that separates them from the data
    // rows and the photo column, which spans rows 1 to 11.
    addParentRows(13,
                  tr("Liste aller weiblichen Stammtiere (<b>S</b>) bzw. weiblicher Tiere aus Fremdzucht (<b>F</b>)"),
                  tr("Liste aller männlichen Stammtiere (<b>S</b>) bzw. männlicher Tiere aus Fremdzucht (<b>F</b>)"));
    // Only the mother box picks its first foreign-bred animal when its button steps back to that
    // list; the father box starts on the empty entry.
    m_mother->setFirstForeignSelected(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    layout->addWidget(m_buttons);
    m_buttons->onOk(this, &OldieInDlg::ok_pressed);
}

void OldieInDlg::setStammOldie() { m_mother->nextKind(); }
void OldieInDlg::setStammOldie2() { m_father->nextKind(); }
void OldieInDlg::photoPathWay() { m_photo->choosePicture(); }

void OldieInDlg::loadAnimal(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // From here on m_key is non-empty, which makes entered() and unchanged() treat the dialog as
    // editing this stored animal rather than a new one.
    m_key = key.trimmed();
    m_animal = store.foreign().getFremdtier(m_key);
    m_colour = store.foreign().getFremdtierColor(m_key);
    const FREMDTIERDATEN_ dates = store.foreign().getFremdtierDaten(m_key);
    m_name->setText(m_animal.name);
    m_clan->setText(m_animal.clanName);
    m_birth->setDateText(m_animal.birthText);
    showColour(m_colour);
    m_eyes->setEditText(m_colour.zcode);
    selectOrigin(m_breeder, m_animal.clan);
    selectOrigin(m_owner, m_animal.code);
    m_studbook->setText(m_animal.color);
    // The stored sex is shown only in mode -1. In modes 0 and 1 the sex stays the one the mode
    // fixed.
    if (m_mode == -1)
        showSex(m_animal.sex, 1);
    m_mother->setKey(m_animal.mother);
    m_father->setKey(m_animal.father);
    m_death->setDateText(dates.deathText);
    m_givenAway->setDateText(dates.givenAwayText);
    m_awards->setText(dates.t3);
    m_photo->setFileName(dates.file);
    // These copies are what unchanged() compares the entry against, so they come from the store,
    // not from the fields.
    m_dates = dates;
    m_loadedColour = m_colour;
    // The pairs are taken after all fields are filled, so each holds what its field really shows.
    // A stored value that its field shows in another form is therefore written back as stored
    // unless the user edits that field.
    m_shown = {{m_animal.name, m_name->text()},
               {m_animal.birthText, m_birth->dateText()},
               {m_animal.clan, m_breeder->currentText()},
               {m_animal.code, m_owner->currentText()},
               {m_animal.sex, sexWord()},
               {m_animal.color, m_studbook->text()},
               {m_animal.mother, m_mother->key()},
               {m_animal.father, m_father->key()},
               {dates.deathText, m_death->dateText()},
               {dates.givenAwayText, m_givenAway->dateText()},
               {dates.t3, m_awards->text()},
               {dates.file, m_photo->fileName()},
               {m_colour.zcode, m_eyes->currentText()}};
}

// A new animal takes every field; a loaded one only what the user changed,
// everything else (its breeding kind, the fourth text, a sex word or parent
// the dialog does not offer) as stored.
ForeignAnimalSave::Entry OldieInDlg::entered() const
{
    const bool isNew = m_key.isEmpty();
    ForeignAnimalSave::Entry entry;
    FREMDTIER_ &animal = entry.animal;
    FREMDTIERDATEN_ &dates = entry.dates;
    if (!isNew) {
        animal = m_animal;
        dates = m_dates;
    }
    // For a new animal every field counts as changed. For a loaded one, a field is taken only when
    // its text differs from what loadAnimal saw in it; otherwise the stored value copied above
    // stays.
    const auto changed = [isNew](const KeptValue &shown, const QString &now) { return isNew || shown.changed(now); };
    if (changed(m_shown.name, m_name->text()))
        animal.name = m_name->text().simplified();
    // The clan name is written only for a new animal; a loaded one keeps its stored clan name
    // whatever the field now shows.
    if (isNew)
        animal.clanName = m_clan->text();
    if (changed(m_shown.owner, m_owner->currentText()))
        animal.code = originIdOf(m_owner);
    if (changed(m_shown.breeder, m_breeder->currentText()))
        animal.clan = originIdOf(m_breeder);
    if (changed(m_shown.birth, m_birth->dateText()))
        animal.birthText = m_birth->dateText();
    if (changed(m_shown.sex, sexWord()))
        animal.sex = sexWord();
    if (changed(m_shown.studbook, m_studbook->text()))
        animal.color = m_studbook->text();
    if (changed(m_shown.mother, m_mother->key()))
        animal.mother = m_mother->key();
    if (changed(m_shown.father, m_father->key()))
        animal.father = m_father->key();

    if (changed(m_shown.death, m_death->dateText()))
        dates.deathText = m_death->dateText();
    if (changed(m_shown.givenAway, m_givenAway->dateText()))
        dates.givenAwayText = m_givenAway->dateText();
    if (changed(m_shown.photo, m_photo->fileName()))
        dates.file = m_photo->fileName();
    if (changed(m_shown.awards, m_awards->text()))
        dates.t3 = m_awards->text();
    // A new animal gets an empty fourth text, while a loaded one keeps its own.
    if (isNew)
        dates.t4 = QStringLiteral("");

    // The colour as chosen, or as loaded: the eye colour typed changes nothing else of it.
    const bool colourChosen = isNew || m_colour != m_loadedColour;
    entry.colour = colourChosen ? colourToStore(m_colour, m_eyes->currentText()) : m_loadedColour;
    if (changed(m_shown.eyes, m_eyes->currentText()))
        entry.colour.zcode = m_eyes->currentText();
    // The skin is always taken from the current colour, whether loaded or chosen.
    entry.skin = m_colour.skin;
    return entry;
}

bool OldieInDlg::unchanged(const ForeignAnimalSave::Entry &entry) const
{
    // A new animal is never unchanged, so it is always written or handed back.
    return !m_key.isEmpty() && entry.animal == m_animal && entry.dates == m_dates && entry.colour == m_loadedColour
           && entry.skin == m_loadedColour.skin;
}

void OldieInDlg::ok_pressed()
{
    // The checks run in this order and stop at the first failure, leaving the dialog open with the
    // input. They check the birth date, then the typed death and given-away dates, then the
    // mandatory fields, then text the store can hold.
    if (!birthDateAccepted() || !DateEdit::acceptTyped({m_death, m_givenAway}))
        return;
    if (!m_required->confirm() || !StorableText::check(this))
        return;
    const ForeignAnimalSave::Entry entry = entered();
    if (unchanged(entry))
        return accept(); // nothing changed: nothing to write
    // A handed-back entry is not written and m_key stays empty, so tierId() gives nothing in this
    // mode.
    if (m_handBack) {
        m_entered = entry;
        accept();
        return;
    }
    // A failed write (told by the store) leaves every table as it was, and the dialog stays with the input.
    const QString key = savedEntry([&] {
        return ForeignAnimalSave(ObjectDataStore::instance()).save(m_key, entry.animal, entry.dates, entry.colour, entry.skin);
    });
    if (key.isEmpty())
        return;
    // After a save the dialog holds the written animal under the key the store returned, which
    // enterAnimal passes on through tierId().
    m_key = key;
    m_animal = entry.animal;
    m_animal.id = key;
    m_colour = entry.colour;
    accept();
}

bool OldieInDlg::editAnimal(QWidget *parent, const QString &key)
{
    const FREMDTIER_ animal = ObjectDataStore::instance().foreign().getFremdtier(key.trimmed());
    // An id of "nf" from the store ends here with false, and no dialog is shown.
    if (animal.id == QLatin1String("nf"))
        return false;
    // A sex beginning with the translated "w" opens the dialog in female mode 1; anything else,
    // including an empty sex, opens it in male mode 0.
    OldieInDlg entry(parent, animal.sex.startsWith(tr("w")) ? 1 : 0, QString());
    entry.loadAnimal(key);
    // Acceptance also covers OK with nothing changed, which writes nothing but still returns true.
    return entry.exec() == QDialog::Accepted;
}

QString OldieInDlg::enterAnimal(QWidget *parent, int mode, const QString &name)
{
    OldieInDlg entry(parent, mode, name);
    return entry.exec() == QDialog::Accepted ? entry.tierId() : QString();
}

std::optional<ForeignAnimalSave::Entry> OldieInDlg::askAnimal(QWidget *parent, int mode, const QString &name)
{
    OldieInDlg entry(parent, mode, name);
    entry.m_handBack = true;
    // An entry is returned only when OK was accepted in hand-back mode; cancel gives nullopt.
    return entry.exec() == QDialog::Accepted ? entry.m_entered : std::nullopt;
}

#include "moc_OldieInDlg.cpp"
