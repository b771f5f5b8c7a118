/*
 * Shows and edits the current stock animal: a base data form with a picture column beside it and a
 * status panel below. showAnimal fills the fields from the store while m_loading is set, and
 * rememberShown records what was shown so that hasChanges can compare against it. Store
 * notifications reload the origin list or the animal, but while editing only the picture is shown
 * anew. The last picture file shown is kept so that a resize can fit it again.
 */
#include "MausData.h"

#include "AppFonts.h"
#include "BaseDataForm.h"
#include "ButtonTexts.h"
#include "ColourChoice.h"
#include "AppPaths.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "NoPicture.h"
#include "ObjectDataStore.h"
#include "PicPreviewSelect.h"
#include "PicturePath.h"
#include "PixLabel.h"
#include "ProgramSettings.h"
#include "SexWords.h"
#include "StatusWidget.h"
#include "StoreAddresses.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "WriteCheck.h"
#include "StudbookRule.h"
#include "STAMMEXTRA_.h"
#include "HERKUNFT_.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "TOD_.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Margin for fitting a picture when it is first shown; ResizeFitMargin is used when the frame is
// resized.
constexpr int FitMargin = 12;
constexpr int ResizeFitMargin = 10;
} // namespace

MausData::MausData(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    QPalette colours = palette();
    // The window colour fills the frame because of setAutoFillBackground; the button colour is
    // inherited by the buttons inside, unless one sets its own palette.
    colours.setColor(QPalette::Window, QColor(175, 210, 180));
    colours.setColor(QPalette::Button, QColor(185, 220, 190));
    setPalette(colours);
    setAutoFillBackground(true);

    m_form = new BaseDataForm(this, BaseDataForm::Use::Page);
    // The picture column is built before connectFields, which connects its label and buttons.
    m_form->setSideWidget(buildPictureColumn());
    auto *page = new QVBoxLayout(this);
    page->addWidget(m_form);
    // The status panel must exist before connectFields, which connects its dataChanged signal.
    m_status = new StatusWidget(this);
    page->addWidget(m_status, 20);
    connectFields();
    // These widgets form the baseline that hasChanges compares against; the date edit is added on
    // its own.
    for (const QLineEdit *field : {m_form->name(), m_form->code(), m_form->chip(), m_form->clan(),
                                   m_form->colourNames(), m_form->geneCode()})
        m_fields.add(field);
    for (const QComboBox *box : {m_form->sex(), m_form->origin(), m_form->eyes()})
        m_fields.add(box);
    m_fields.add(m_form->birth());
    showPlaceholder();
    // The origin box's edit-text signal is already connected, so the list is filled while
    // m_loading is set.
    m_loading = true;
    m_form->fillOrigins();
    m_loading = false;
    // Subscribes last, once every widget that a reload touches exists.
    followStore();
}

// Origins added or changed by any window reach the origin box; the animal's
// own records, its pictures and the names its status panel shows reach the form.
void MausData::followStore()
{
    using G = store::TableGroup;
    ObjectDataStore &store = ObjectDataStore::instance();
    ::followStore(this, store, {G::Herkunft}, [this] { reloadOrigins(); });
    ::followStore(this, store,
                  {G::Stamm, G::StammStatus, G::Ruecknahme, G::Photo, G::Abnehmer, G::Zuchtgruppe, G::Becken, G::Wurf,
                   G::JungWaage},
                  [this] { reloadAnimal(); });
}

// Edits in progress are kept: only the picture, which is no part of them, is shown anew.
void MausData::reloadAnimal()
{
    // Nothing is reloaded without a key or while the name field is empty.
    if (m_key.isEmpty() || !hasAnimal())
        return;
    if (m_editing) {
        reloadThePix();
        return;
    }
    // Passes opening as false, so a missing picture file is not asked about again.
    showAnimal(m_key, false);
}

// What the user typed, or the blank of an empty page, stays in the box.
void MausData::reloadOrigins()
{
    // A null text makes reloadHerkunftsList show the stored animal's origin. So after a store
    // change, a page showing an unedited animal takes the new origin name, while typed text or a
    // blank page keeps its text.
    reloadHerkunftsList(m_editing || !hasAnimal() ? m_form->origin()->currentText() : QString());
}

QWidget *MausData::buildPictureColumn()
{
    auto *column = new QWidget(this);
    m_picture = new PixLabel(column, 1);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setMinimumSize(180, 180);
    m_picture->setToolTip(tr("Klick mich an, um ein Bild einzufügen!"));

    m_editFrame = new QFrame(column);
    m_save = new QPushButton(QIcon::fromTheme(QStringLiteral("document-save")), tr("&Speichern"), m_editFrame);
    m_save->setFixedWidth(150);
    QPalette yellow = m_save->palette();
    yellow.setColor(QPalette::Button, QColor(255, 255, 127));
    m_save->setPalette(yellow);
    m_save->setToolTip(tr("Speichert die aktuellen Änderungen"));
    m_cancel = new QPushButton(ButtonTexts::cancel(), m_editFrame);
    m_cancel->setFixedWidth(120);
    // Taking the application palette keeps this button from inheriting the green button colour
    // that the frame sets.
    m_cancel->setPalette(QApplication::palette());
    m_cancel->setToolTip(tr("Bricht diesen Vorgang ab.<br>Alle Eingaben gehen verloren."));
    auto *buttons = new QVBoxLayout(m_editFrame);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    // The save and cancel buttons start hidden.
    m_editFrame->hide();

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The picture takes nearly all of the column's height.
    layout->addWidget(m_picture, 100);
    layout->addWidget(m_editFrame);
    return column;
}

void MausData::connectFields()
{
    // A click on the picture, reported by workOn, starts loadPix.
    connect(m_picture, &PixLabel::workOn, this, &MausData::loadPix);
    connect(m_save, &QPushButton::clicked, this, &MausData::overwriteData);
    connect(m_cancel, &QPushButton::clicked, this, &MausData::cancelOperation);
    connect(m_form->colourButton(), &QPushButton::clicked, this, &MausData::showColorSelector);
    connect(m_form->proposal(), &QPushButton::clicked, this, &MausData::calcOhrmarke);
    connect(m_form->name(), &QLineEdit::textChanged, this, &MausData::changesName);
    // textActivated reports only a choice made by the user, so setting the sex while loading does
    // not count here.
    connect(m_form->sex(), &QComboBox::textActivated, this, &MausData::changesGeschlecht);
    connect(m_form->birth(), &DateEdit::textChanged, this, &MausData::changesStamm);
    // A typed text that is no date is a change too: the save then says what is wrong with it.
    connect(m_form->birth(), &DateEdit::textEdited, this, &MausData::changesStamm);
    // The age follows the typed birth date before it is saved.
    connect(m_form->birth(), &DateEdit::textChanged, this, [this] {
        // No age is shown while loading or on a page without an animal.
        if (!m_loading && !m_key.isEmpty())
            showAge();
    });
    connect(m_form->code(), &QLineEdit::textChanged, this, &MausData::changesStamm);
    connect(m_form->chip(), &QLineEdit::textChanged, this, &MausData::changesStamm);
    connect(m_form->colourNames(), &QLineEdit::textChanged, this, &MausData::changesColor);
    // What the user picks or types changes the edit text; a focus leaving the box
    // activates the entry it shows, which is no change.
    connect(m_form->origin(), &QComboBox::editTextChanged, this, &MausData::changesHerkunft);
    connect(m_form->eyes(), &QComboBox::editTextChanged, this, &MausData::changesEyes);
    connect(m_status, &StatusWidget::dataChanged, this, &MausData::changesExtern);
}

void MausData::openKunden(const QString &key)
{
    if (m_editing) {
        // Asks about the pending edits; the new animal is opened only if editing has ended.
        askSaveChanges();
        if (m_editing)
            return; // the refused edits stay on the page
    }
    showAnimal(key, true);
}

// A reload does not ask again about a missing picture: the answer was given on opening.
void MausData::showAnimal(const QString &key, bool opening)
{
    // The wait cursor lasts until the method returns.
    const WaitCursor wait;
    m_loading = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    // Name, sex, birth, status, origin and colour come from the store's current animal; the extra
    // data, picture path and status panel are read by key.
    m_animal = store.stock().getCurrentStammtier();
    m_colour = store.stock().getCurrentStammColor();
    clearAnimal();
    m_loading = true;

    m_form->name()->setText(m_animal.name);
    m_form->selectSex(m_animal.sex);
    m_form->birth()->setDateText(m_animal.birthText);
    // Comes after m_animal is set and the birth date is shown, since showAge reads both.
    showAge();
    m_form->origin()->setEditText(store.addresses().getHerkunft(m_animal.herkunft.trimmed()).bez);
    m_form->colourNames()->setText(m_colour.namesText);
    const STAMMEXTRA_ extra = store.stock().getStammExtra(key);
    m_colour.skin = extra.skin;
    m_form->geneCode()->setText(ObjectDataStore::convertGenCodeNotation(m_colour.codesText));
    m_form->eyes()->setEditText(m_colour.zcode);
    m_form->showKennelName();
    m_key = key;
    const QString path = store.stock().getStammPicturePath(key);
    m_form->code()->setText(m_animal.code);
    m_status->setEnabled(true);
    m_status->loadData(key);
    m_form->chip()->setText(extra.chip);
    // Only the user's answer about a missing file changes the stored choice.
    if (!showPicture(path, opening) && !path.isEmpty())
        store.stock().setCurrentStammPix(-1, -1);
    // The baseline is taken only after every field is filled, so loading registers no change.
    rememberShown();
    // Marks from the previous animal are dropped.
    m_marks = {};
    m_loading = false;
}

// What the fields show of the stored animal, to tell the user's edits from
// what a field could not show as stored.
void MausData::rememberShown()
{
    m_fields.keep();
    m_fields.keep(m_form->birth(), m_animal.birthText);
    m_fields.keep(m_form->sex(), m_animal.sex);
}

bool MausData::hasChanges() const
{
    // Status panel edits count only while m_marks.status is set; the form fields count through
    // m_fields.
    return (m_marks.status && m_status->edited()) || m_fields.changed();
}

void MausData::clearAnimal()
{
    // The caller's loading state is restored at the end, so a call from showAnimal keeps m_loading
    // set.
    const bool wasLoading = m_loading;
    m_loading = true;
    m_form->clan()->clear();
    m_form->clan()->setEnabled(false);
    showPlaceholder();
    // The index is reset first, then the edit text is blanked, so that no entry shows.
    m_form->eyes()->setCurrentIndex(0);
    m_form->eyes()->setEditText(QString());
    m_form->birth()->clearDate();
    m_form->age()->clear();
    m_form->origin()->setEditText(QString());
    m_picturePath.clear();
    m_form->code()->clear();
    m_form->colourNames()->clear();
    m_form->geneCode()->clear();
    m_status->clearData();
    m_marks = {};
    // Leaves edit mode before the baseline is taken.
    leaveEditMode();
    // The cleared page becomes the baseline, so an empty page has no changes.
    m_fields.keep();
    m_loading = wasLoading;
}

bool MausData::hasAnimal() const
{
    // An animal whose name the user erased counts as none.
    return !m_form->name()->text().isEmpty();
}

void MausData::reloadHerkunftsList(const QString &designation)
{
    const bool wasLoading = m_loading;
    m_loading = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    m_form->origin()->clear();
    // clear() also wiped the edit text, so it is set again after the items.
    m_form->origin()->addItems(store.addresses().getHerkunftNames());
    const QString text = designation.isNull()
                             ? store.addresses().getHerkunft(store.stock().getCurrentStammtier().herkunft.trimmed()).bez
                             : designation;
    m_form->origin()->setEditText(text);
    m_loading = wasLoading;
}

void MausData::showAge()
{
    // A status that is not a number reads as 0 and takes the living branch below.
    const unsigned status = m_animal.status.trimmed().toUInt();
    if (status >= 2 && status <= 4) {
        // A sold or dead animal ages no further: up to its death, unknown without a death date.
        const QDate died = ObjectDataStore::instance().sales().getTod(m_animal.id).date;
        m_form->age()->setText(died.isValid() ? ageYmwTextAt(m_form->birth()->dateText(), died) : tr("???"));
        return;
    }
    // The form shows the stored date after loading and the typed one while editing.
    m_form->age()->setText(ageYmwText(m_form->birth()->dateText()));
}

void MausData::showPlaceholder()
{
    const QString placeholder = AppPaths::instance().iconsDir() + QStringLiteral("keinphoto.png");
    if (QFileInfo(placeholder).isFile())
        m_picture->setPixPath(placeholder);
    else
        m_picture->setPixmap(noPicturePixmap());
    // Cleared so that a resize does not refit the placeholder and loadPix does not offer to
    // replace it.
    m_picturePath.clear();
}

// Without asking (on a reload), a picture that cannot be shown leaves the
// placeholder and the stored choice as they are.
bool MausData::showPicture(const QString &path, bool ask)
{
    if (path.isEmpty()) {
        showPlaceholder();
        // The caller at load checks the path as well, so this false never clears the stored
        // choice.
        return false;
    }
    const QString file = PicturePath::resolve(path);
    if (!QFileInfo(file).isFile()) {
        showPlaceholder();
        // On a reload the missing file is not asked about and the stored choice is kept.
        if (!ask)
            return true;
        WaitCursor::change(Qt::ArrowCursor); // the question needs a normal cursor
        const int answer = MessageBoxes::information(
            this, tr("Bild"),
            tr("Das zugehörige Bild konnte nicht geladen werden!<br>Soll in Zukunft kein Bild mehr angezeigt werden?"),
            {tr("&Ja"), tr("&Nein")});
        // Answer 0, Ja, returns false, which tells showAnimal to clear the stored choice; Nein or
        // closing returns true.
        return answer != 0;
    }
    if (m_picture->showFitted(file, FitMargin)) {
        // Kept for refitting on resize and as the sign that a picture is shown.
        m_picturePath = file;
        return true;
    }
    if (ask)
        MessageBoxes::warning(this, tr("Fehler"), tr("Das ausgewählte Bild konnte nicht geladen werden!"));
    showPlaceholder();
    // A file that exists but cannot be shown keeps the stored choice and shows the placeholder.
    return true;
}

void MausData::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first; then the shown picture is fitted to the new size.
    QFrame::resizeEvent(event);
    if (!m_picturePath.isEmpty())
        m_picture->showFitted(m_picturePath, ResizeFitMargin);
}

void MausData::reloadThePix()
{
    // Reloads without asking, so a missing file is neither asked about nor cleared.
    showPicture(ObjectDataStore::instance().stock().getStammPicturePath(m_key), false);
}

void MausData::loadPix()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Only a shown picture leads to the question. Answer 1 clears the stored choice, answer 0 goes
    // on to the selection, and cancelling or closing ends here.
    if (!m_picturePath.isEmpty()) {
        const int answer = MessageBoxes::information(
            this, tr("Bild ändern..."), tr("Wollen Sie das aktuelle Bild ersetzen oder kein Bild mehr anzeigen?"),
            {tr("&Ersetzen"), tr("&Kein Bild"), ButtonTexts::cancel()});
        if (answer == 1) {
            store.stock().setCurrentStammPix(-1, -1);
            return;
        }
        if (answer != 0)
            return;
    }
    // The selection dialog is opened for the shown animal's key.
    PicPreviewSelect choice(this, m_key);
    if (choice.exec() != QDialog::Accepted)
        return;
    // A wish for the gallery is passed on as a signal instead of setting a picture here.
    if (choice.wantsGallery()) {
        emit goToTheGallery();
        return;
    }
    // The check wraps the write; on failure the old picture stays shown.
    const WriteCheck check(store);
    store.stock().setCurrentStammPixText(choice.chosenPix());
    if (!check.ok())
        return;
    // The path is read back from the store, and a new file that cannot be shown is reported to the
    // user.
    showPicture(store.stock().getStammPicturePath(m_key), true);
}

void MausData::showColorSelector()
{
    const QString skin = ObjectDataStore::instance().stock().getStammExtra(m_key).skin;
    const std::optional<COLOR_> chosen =
        ColourChoice::choose(this, m_colour, skin.isEmpty() ? QStringLiteral("BdBd SkSk") : skin);
    if (!chosen)
        return;
    m_colour = *chosen;
    // The chooser's result replaces the whole colour, so the eye code is taken back from the box.
    m_colour.zcode = m_form->eyes()->currentText();
    // A nonzero Genreducer setting selects the alternative notation of the gene codes.
    const bool reduced = ProgramSettings::instance().readInt(SettingId::Genreducer) != 0;
    m_form->geneCode()->setText(reduced ? ObjectDataStore::getColorCodesTextAlt(m_colour.rcode, m_colour.fcode, m_colour.skin)
                                : ObjectDataStore::getColorCodesText(m_colour.rcode, m_colour.fcode, m_colour.skin));
    m_form->colourNames()->setText(m_colour.namesText);
    changesColor(m_colour.namesText); // also when the names stayed the same
}

void MausData::calcOhrmarke()
{
    // The studbook number proposal is left to the form.
    m_form->proposeStudbookNumber();
}

#include "moc_MausData.cpp"
