#include "MausDataDlg.h"

#include "AnimalKey.h"
#include "BaseDataForm.h"
#include "Clock.h"
#include "DateArithmetic.h"
#include "ColourChoice.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "HDlg.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "NamensDialog.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "StringTables.h"
#include "WURF_.h"
#include "YoungCopy.h"
#include "COLORDATA_.h"
#include "WaitCursor.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
} // namespace

MausDataDlg::MausDataDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Stammtier-Eingabe...Basisdaten"));
    setMinimumWidth(550);
    m_form = new BaseDataForm(this, BaseDataForm::Use::NewAnimal);
    QFrame *colours = m_form->colourFrame();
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
    connect(m_form->origin(), &QComboBox::textActivated, this, &MausDataDlg::changesHerkunft);
    connect(m_form->proposal(), &QPushButton::clicked, this, &MausDataDlg::calcOhrmarke);
    connect(m_form->colourButton(), &QPushButton::clicked, this, &MausDataDlg::showColorSelector);
    connect(m_form->nameButton(), &QPushButton::clicked, this, &MausDataDlg::searchAName);
}

void MausDataDlg::loadJungtier(const QString &young)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const JUNGTIER_ animal = store.litters().getJungtier(young);
    const COLORDATA_ colour = store.litters().getJungtierColor(young);
    const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(young));

    m_form->name()->setText(animal.name);
    if (animal.sex.trimmed().isEmpty())
        m_form->sex()->setCurrentIndex(0);
    else
        m_form->selectSex(animal.sex);
    m_form->birth()->setDateText(litter.dateText);
    m_form->colourNames()->setText(colour.namesText);
    QString geneCode = ObjectDataStore::convertGenCodeNotation(colour.codesText);
    if (!colour.skin.isEmpty())
        geneCode += QStringLiteral(" - ") + colour.skin;
    m_form->geneCode()->setText(geneCode);
    m_form->code()->setText(animal.colorAdd);
    m_form->eyes()->setEditText(colour.zcode);
    m_form->origin()->setEditText(MyBreeding);
    m_form->origin()->setEnabled(false);
    const QString clan = store.addresses().getHerkunftByName(MyBreeding).clan;
    m_form->clan()->setText(clan);
    m_form->clan()->setEnabled(!clan.isEmpty());
    m_young = young;
    m_colour = colour.toColor();
    m_colour.skin = colour.skin;
}

void MausDataDlg::changesHerkunft(const QString &designation)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString clan = store.addresses().getHerkunftClanByName(store.addresses().getHerkunftNameLike(designation));
    m_form->clan()->setText(clan);
    m_form->clan()->setEnabled(!clan.isEmpty());
}

void MausDataDlg::showColorSelector()
{
    const std::optional<COLOR_> chosen = ColourChoice::choose(this, m_colour, QString());
    if (!chosen)
        return;
    m_colour = *chosen;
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
    if (names.exec() == QDialog::Accepted && !names.chosenName().isEmpty())
        m_form->name()->setText(names.chosenName());
}

void MausDataDlg::ok_pressed()
{
    if (StorableText::check(this) && addNewData())
        accept();
}

void MausDataDlg::tidyName()
{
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
    if (ObjectDataStore::instance().stock().getStammIdByName(m_form->name()->text()).isNull())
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
    STAMMTIER_ animal;
    animal.name = m_form->name()->text();
    animal.clan = QStringLiteral("");
    animal.linie = QStringLiteral("");
    animal.sex = m_form->sex()->currentText();
    animal.birthText = m_form->birth()->dateText();
    animal.birth = parseDate(animal.birthText);
    animal.species = store.getDefaultSpecies();
    animal.picture = QStringLiteral("-1,-1");
    animal.status = QStringLiteral("0");
    animal.becken = QStringLiteral("");
    m_colour.zcode = m_form->eyes()->currentText();

    // An origin typed in other letter case is the one already stored. A new
    // one is asked for before anything is written: entered in its own dialog,
    // it is saved there.
    const QString like = store.addresses().getHerkunftNameLike(m_form->origin()->currentText());
    const QString designation = like.isNull() ? m_form->origin()->currentText() : like;
    QString originId = designation.isEmpty() || like.isNull() ? QString() : store.addresses().getHerkunftIdByName(designation);
    const bool known = !originId.isNull();
    bool storeOrigin = false;
    if (!designation.isEmpty() && !known)
        originId = addNewOrigin(designation, storeOrigin);

    // The animal with its origin, extras and remark is one change: a failed
    // write (told by the store) leaves every table as it was, and the dialog
    // stays with the input.
    StoreTransaction transaction(store);
    if (storeOrigin)
        originId = storeNewOrigin(designation);
    else if (known)
        linkKennelName(designation, animal);
    if (!designation.isEmpty())
        animal.herkunft = originId.trimmed();
    animal.code = m_form->code()->text();
    animal.wid = m_young;

    COLOR_ colour;
    colour.farbe = m_colour.farbe;
    colour.rasse = m_colour.rasse;
    colour.zeichnung = m_colour.zeichnung;
    colour.fcode = m_colour.fcode;
    colour.rcode = m_colour.rcode;
    colour.zcode = m_colour.zcode;
    colour.namesText = m_colour.namesText;
    colour.codesText = m_colour.codesText;
    m_newId = store.stock().addStammtier(animal, colour, false);
    if (!m_newId.isEmpty())
        storeExtras(originId);
    if (m_newId.isEmpty() || !transaction.commit()) {
        m_newId.clear();
        return false; // the store has told why
    }
    if (SexWords::isFemale(m_form->sex()->currentText()))
        store.stock().reloadWeibchenLists();
    else
        store.stock().reloadMaennchenLists();
    return true;
}

void MausDataDlg::storeExtras(const QString &originId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    STAMMEXTRA_ extra;
    extra.id = m_newId;
    extra.skin = m_colour.skin;
    extra.chip = m_form->chip()->text();
    store.stock().addStammExtra(extra);
    if (!m_form->origin()->currentText().isEmpty() && !originId.isEmpty()) {
        HERKUNFTTIER_ bought;
        bought.id = originId;
        bought.tid = m_newId;
        store.addresses().addHerkunftTier(bought);
    }
    if (!m_young.isEmpty()) {
        const QString remark = store.husbandry().getBemerkung2(m_young + QLatin1Char('E'));
        if (!remark.isNull())
            store.husbandry().setBemerkung2(m_newId.trimmed() + QLatin1Char('E'), remark);
        linkYoung();
    }
    store.info().setInfo(QStringLiteral("LAST_NEW"), Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
}

// The young keeps a copy of the stock animal it became, which gets the
// litter's parents; a reservation of the young goes.
void MausDataDlg::linkYoung()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(m_young));
    const STAMMTIER_ animal = store.stock().getStammtier(m_newId);
    JUNGTIER_ link;
    link.name = animal.name;
    link.sex = animal.sex;
    link.sid = m_newId;
    if (!writeYoungCopy(m_young, link, store.stock().getStammColor(m_newId, false)))
        return;
    ParentsRecord(litter.mother, litter.father, m_newId);
    store.sales().delReservierung(m_young); // nothing happens when the young was not reserved
}

// A new origin: entered now in its own dialog (its ID), or left to the save
// (storeWithSave), which stores it by its designation alone.
QString MausDataDlg::addNewOrigin(const QString &designation, bool &storeWithSave)
{
    m_newHerkunftAdded = true;
    WaitCursor::change(Qt::ArrowCursor);
    const int answer = MessageBoxes::information(
        this, tr("Herkunft...?"), tr("Diese Herkunft ist neu!<br>Wollen Sie die zugehörigen Daten sofort eingeben?"),
        {tr("&Ja"), tr("&Nein, weiter")});
    const QString origin = answer == 0 ? askNewOrigin(designation) : QString();
    storeWithSave = answer == 1 || (answer == 0 && origin.isEmpty());
    WaitCursor::change(Qt::WaitCursor);
    return origin;
}

QString MausDataDlg::storeNewOrigin(const QString &designation)
{
    HERKUNFT_ origin;
    origin.bez = designation;
    origin.clan = m_form->clan()->text();
    return ObjectDataStore::instance().addresses().addHerkunft(origin, true);
}

QString MausDataDlg::askNewOrigin(const QString &designation)
{
    HDlg editor(this, designation, true);
    if (editor.exec() != QDialog::Accepted)
        return QString(); // stored with the save by its designation
    if (!editor.bezeichnung().isEmpty() && editor.bezeichnung() != designation)
        m_form->origin()->setEditText(editor.bezeichnung());
    if (!editor.zuchtname().isEmpty()) {
        m_form->clan()->setEnabled(true);
        m_form->clan()->setText(editor.zuchtname());
    }
    return editor.originId();
}

void MausDataDlg::linkKennelName(const QString &designation, STAMMTIER_ &animal)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString stored = store.addresses().getHerkunftClanByName(designation);
    const QString typed = m_form->clan()->text();
    HERKUNFT_ origin;
    origin.bez = designation;
    origin.clan = typed;
    if (stored.isEmpty()) {
        store.addresses().setHerkunftClan(origin);
        return;
    }
    if (stored == typed)
        return;
    WaitCursor::change(Qt::ArrowCursor);
    const int answer = MessageBoxes::information(
        this, tr("Herkunft-Zuchtnamen...verknüpfen "),
        tr("<qt>Sie haben der aktuellen Herkunft <b>%1</b> eine neue Zuchtnamenbezeichnung zugeordnet.<p><ul><li>alt: "
           "<b>%2</b></li><li>neu: <b>%3</b></li></ul></p>Soll die neue Bezeichnung für die gewählte Herkunft "
           "gespeichert werden?</qt>")
            .arg(designation.toHtmlEscaped(), stored.toHtmlEscaped(), typed.toHtmlEscaped()),
        {tr("&Ja"), tr("&Nein")});
    if (answer == 0)
        store.addresses().setHerkunftClan(origin);
    else if (answer == 1)
        animal.clan = stored;
    WaitCursor::change(Qt::WaitCursor);
}
