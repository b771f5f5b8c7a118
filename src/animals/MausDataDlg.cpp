/*
 * Builds the form for a new stock animal, optionally prefilled from a young through loadJungtier,
 * and saves it when "&Speichern" is pressed. ok_pressed runs StorableText::check and then
 * addNewData, which validates, tidies and checks the name, resolves the origin and hands one
 * NewAnimalSave::Input to NewAnimalSave::create. m_colour is set by loadJungtier and
 * showColorSelector and read by addNewData. m_newId is set only by a kept save. Each question
 * asked during the save switches the wait cursor to the arrow and back.
 */
#include "MausDataDlg.h"

#include "AnimalKey.h"
#include "BaseDataForm.h"
#include "DateArithmetic.h"
#include "ColourChoice.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "HDlg.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "NamensDialog.h"
#include "NewAnimalSave.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "StringTables.h"
#include "WURF_.h"
#include "COLORDATA_.h"
#include "WaitCursor.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MausDataDlg::MausDataDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Stammtier-Eingabe...Basisdaten"));
    setMinimumWidth(550);
    m_form = new BaseDataForm(this, BaseDataForm::Use::NewAnimal);
    QFrame *colours = m_form->colourFrame();
    // The colour frame paints its own background in the window colour with its value divided by
    // 1.1, so it stands apart from the rest of the form.
    QPalette darker = colours->palette();
    darker.setColor(QPalette::Window, palette().color(QPalette::Window).darker(110));
    colours->setPalette(darker);
    colours->setAutoFillBackground(true);
    m_form->fillOrigins();

    auto *buttons = new DialogButtons(this);
    QPushButton *save = buttons->addButton(QIcon::fromTheme(QStringLiteral("document-save")), tr("&Speichern"));
    save->setMinimumWidth(120);
    buttons->addCancel();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(buttons);

    connect(save, &QPushButton::clicked, this, &MausDataDlg::ok_pressed);
    // textActivated comes only from the user, not from setEditText, so loadJungtier has to fill
    // the kennel name itself.
    connect(m_form->origin(), &QComboBox::textActivated, this, &MausDataDlg::changesHerkunft);
    connect(m_form->proposal(), &QPushButton::clicked, this, &MausDataDlg::calcOhrmarke);
    connect(m_form->colourButton(), &QPushButton::clicked, this, &MausDataDlg::showColorSelector);
    connect(m_form->nameButton(), &QPushButton::clicked, this, &MausDataDlg::searchAName);
}

void MausDataDlg::loadJungtier(const QString &young)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The litter is found from the young's key; it supplies the birth date, because the young's
    // row does not hold one.
    const JUNGTIER_ animal = store.litters().getJungtier(young);
    const COLORDATA_ colour = store.litters().getJungtierColor(young);
    const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(young));

    m_form->name()->setText(animal.name);
    // A blank sex selects the first entry; any other word is matched by the form.
    if (animal.sex.trimmed().isEmpty())
        m_form->sex()->setCurrentIndex(0);
    else
        m_form->selectSex(animal.sex);
    m_form->birth()->setDateText(litter.dateText);
    m_form->colourNames()->setText(colour.namesText);
    // The skin follows the converted gene code after " - ", for example a code text C with skin S
    // shows as "C - S".
    QString geneCode = ObjectDataStore::convertGenCodeNotation(colour.codesText);
    if (!colour.skin.isEmpty())
        geneCode += QStringLiteral(" - ") + colour.skin;
    m_form->geneCode()->setText(geneCode);
    m_form->code()->setText(animal.colorAdd);
    m_form->eyes()->setEditText(colour.zcode);
    // A young from the user's own litter always comes from MyBreeding, so the origin is fixed and
    // disabled. The kennel name is that origin's stored one, and the field is editable only when
    // there is one.
    m_form->origin()->setEditText(MyBreeding);
    m_form->origin()->setEnabled(false);
    const QString clan = store.addresses().getHerkunftByName(MyBreeding).clan;
    m_form->clan()->setText(clan);
    m_form->clan()->setEnabled(!clan.isEmpty());
    // m_young later becomes the animal's wid and the young that the save links. The skin is set
    // explicitly because addNewData stores it in the extra data, while coloursOfEntry clears it
    // from the colour row.
    m_young = young;
    m_colour = colour.toColor();
    m_colour.skin = colour.skin;
}

void MausDataDlg::changesHerkunft(const QString &designation)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Typed in another letter case, the name is matched to the stored origin. An origin with no
    // stored kennel name empties the field and disables it.
    const QString clan = store.addresses().getHerkunftClanByName(store.addresses().getHerkunftNameLike(designation));
    m_form->clan()->setText(clan);
    m_form->clan()->setEnabled(!clan.isEmpty());
}

void MausDataDlg::showColorSelector()
{
    const std::optional<COLOR_> chosen = ColourChoice::choose(this, m_colour, QString());
    // A cancelled choice leaves the colour and the form unchanged.
    if (!chosen)
        return;
    m_colour = *chosen;
    // The eye field overrides the eye code of the chosen colour.
    m_colour.zcode = m_form->eyes()->currentText();
    m_form->geneCode()->setText(ObjectDataStore::convertGenCodeNotation(m_colour.codesText));
    m_form->colourNames()->setText(m_colour.namesText);
}

void MausDataDlg::calcOhrmarke()
{
    m_form->proposeStudbookNumber();
}

void MausDataDlg::searchAName()
{
    NamensDialog names(this, true);
    // An accepted dialog with no name chosen leaves the typed name as it is.
    if (names.exec() == QDialog::Accepted && !names.chosenName().isEmpty())
        m_form->name()->setText(names.chosenName());
}

void MausDataDlg::ok_pressed()
{
    // The && stops addNewData from running when the text check fails. Either failure keeps the
    // dialog open with the input.
    if (StorableText::check(this) && addNewData())
        accept();
}

void MausDataDlg::tidyName()
{
    // Only leading blanks are removed and the first letter is capitalised; for example "  mara "
    // becomes "Mara ".
    QString name = m_form->name()->text();
    qsizetype blanks = 0;
    while (blanks < name.size() && name.at(blanks).isSpace())
        ++blanks;
    name.remove(0, blanks);
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    m_form->name()->setText(name);
}

bool MausDataDlg::refuseDuplicateName()
{
    // A null ID means no stock animal has this name. The check runs after tidyName, so "  mara" is
    // looked up as "Mara".
    if (ObjectDataStore::instance().stockNames().getStammIdByName(m_form->name()->text()).isNull())
        return false;
    m_form->refuseName(tr("Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen Sie es doch "
                          "mit einem Zahlenanhang<br>z.B. \"Mara2\" oder einer anderen Variation.<br>Ändern Sie "
                          "bitte den Namen!"));
    return true;
}

bool MausDataDlg::addNewData()
{
    if (!m_form->validate())
        return false;
    const WaitCursor wait; // questions in between show the normal cursor
    tidyName();
    if (refuseDuplicateName())
        return false;

    ObjectDataStore &store = ObjectDataStore::instance();
    NewAnimalSave::Input input;
    STAMMTIER_ &animal = input.animal;
    animal.name = m_form->name()->text();
    // clan stays empty unless askKennelName gives the animal the origin's stored kennel name.
    animal.clan = QStringLiteral("");
    animal.linie = QStringLiteral("");
    animal.sex = m_form->sex()->currentText();
    animal.birthText = m_form->birth()->dateText();
    animal.birth = parseDate(animal.birthText);
    animal.species = store.getDefaultSpecies();
    animal.picture = QStringLiteral("-1,-1");
    animal.status = QStringLiteral("0");
    animal.becken = QStringLiteral("");
    // The eye field is read into m_colour before coloursOfEntry copies the colour.
    m_colour.zcode = m_form->eyes()->currentText();

    // An origin typed in other letter case is the one already stored. A new
    // one is asked for before anything is written: entered in its own dialog,
    // it is saved there.
    const QString like = store.addresses().getHerkunftNameLike(m_form->origin()->currentText());
    // For example, typed "zoo x" with a stored "Zoo X" gives the designation "Zoo X" and its
    // stored ID. An unknown name keeps the typed text and has no ID. An empty origin has no ID and
    // asks nothing.
    input.designation = like.isNull() ? m_form->origin()->currentText() : like;
    input.originId = input.designation.isEmpty() || like.isNull()
                         ? QString()
                         : store.addresses().getHerkunftIdByName(input.designation);
    const bool known = !input.originId.isNull();
    bool storeOrigin = false;
    // Only a non-empty, unknown origin is asked about. A known one goes to the kennel name
    // question instead.
    if (!input.designation.isEmpty() && !known)
        input.originId = addNewOrigin(input.designation, storeOrigin);
    // storeOrigin is set only when the new origin was not entered in its own dialog; the save then
    // gets a record built from the designation and the form's kennel name.
    if (storeOrigin)
        input.newOrigin = newOrigin(input.designation);
    else if (known)
        input.kennelName = askKennelName(input.designation, animal);
    animal.code = m_form->code()->text();
    animal.wid = m_young;
    input.colour = coloursOfEntry();
    input.extra.skin = m_colour.skin;
    input.extra.chip = m_form->chip()->text();
    // bought follows whether an origin text is present.
    input.bought = !m_form->origin()->currentText().isEmpty();
    input.young = m_young;

    // A failed write (told by the store) leaves every table as it was, and the
    // dialog stays with the input.
    const Result<QString> id = NewAnimalSave(store).create(input);
    if (!id)
        return false;
    // newId() stays empty after a failed save.
    m_newId = *id;
    return true;
}

// The colour as the form chose it, without what the colour row does not keep.
COLOR_ MausDataDlg::coloursOfEntry() const
{
    COLOR_ colour = m_colour;
    colour.id = QString();
    colour.display = QString();
    colour.skin = QString();
    return colour;
}

// A new origin: entered now in its own dialog (its ID), or left to the save
// (storeWithSave), which stores it by its designation alone.
QString MausDataDlg::addNewOrigin(const QString &designation, bool &storeWithSave)
{
    // Set as soon as a new origin is met, before the answer and whatever the save's outcome.
    m_newHerkunftAdded = true;
    WaitCursor::change(Qt::ArrowCursor);
    const int answer = MessageBoxes::information(
        this, tr("Herkunft...?"), tr("Diese Herkunft ist neu!<br>Wollen Sie die zugehörigen Daten sofort eingeben?"),
        {tr("&Ja"), tr("&Nein, weiter")});
    const QString origin = answer == 0 ? askNewOrigin(designation) : QString();
    // With "&Ja" and an ID from the dialog, the save stores nothing more. With "&Ja" and a
    // cancelled dialog, or with "&Nein, weiter", the save stores the origin. Any other answer
    // gives neither an ID nor a record to store.
    storeWithSave = answer == 1 || (answer == 0 && origin.isEmpty());
    WaitCursor::change(Qt::WaitCursor);
    return origin;
}

HERKUNFT_ MausDataDlg::newOrigin(const QString &designation) const
{
    HERKUNFT_ origin;
    origin.bez = designation;
    // The kennel name is taken from the form as it stands, which may have been filled by
    // changesHerkunft or askNewOrigin.
    origin.clan = m_form->clan()->text();
    return origin;
}

QString MausDataDlg::askNewOrigin(const QString &designation)
{
    HDlg editor(this, designation, true);
    if (editor.exec() != QDialog::Accepted)
        return QString(); // stored with the save by its designation
    // A designation renamed in the origin dialog is shown in the form's origin field.
    if (!editor.bezeichnung().isEmpty() && editor.bezeichnung() != designation)
        m_form->origin()->setEditText(editor.bezeichnung());
    // A kennel name entered there enables the field and fills it.
    if (!editor.zuchtname().isEmpty()) {
        m_form->clan()->setEnabled(true);
        m_form->clan()->setText(editor.zuchtname());
    }
    return editor.originId();
}

// The kennel name the known origin is to take, if any; a different one it
// already has is replaced only on request, else the new animal keeps it.
std::optional<HERKUNFT_> MausDataDlg::askKennelName(const QString &designation, STAMMTIER_ &animal)
{
    // For example, stored "vom Bach" and form "am See": with "&Ja" the origin takes "am See", with
    // "&Nein" the new animal keeps "vom Bach". A stored empty name makes the origin take the
    // form's name, even an empty one, and an equal name changes nothing.
    const QString stored = ObjectDataStore::instance().addresses().getHerkunftClanByName(designation);
    HERKUNFT_ origin = newOrigin(designation);
    if (stored.isEmpty())
        return origin;
    if (stored == origin.clan)
        return std::nullopt;
    WaitCursor::change(Qt::ArrowCursor);
    const int answer = MessageBoxes::information(
        this, tr("Herkunft-Zuchtnamen...verknüpfen "),
        tr("<qt>Sie haben der aktuellen Herkunft <b>%1</b> eine neue Zuchtnamenbezeichnung zugeordnet.<p><ul><li>alt: "
           "<b>%2</b></li><li>neu: <b>%3</b></li></ul></p>Soll die neue Bezeichnung für die gewählte Herkunft "
           "gespeichert werden?</qt>")
            .arg(designation.toHtmlEscaped(), stored.toHtmlEscaped(), origin.clan.toHtmlEscaped()),
        {tr("&Ja"), tr("&Nein")});
    WaitCursor::change(Qt::WaitCursor);
    if (answer == 0)
        return origin;
    // Any answer other than "&Nein" leaves the animal's clan empty.
    if (answer == 1)
        animal.clan = stored;
    return std::nullopt;
}

#include "moc_MausDataDlg.cpp"
