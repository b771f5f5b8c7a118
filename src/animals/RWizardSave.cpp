#include "RWizard.h"

#include "AnimalKey.h"
#include "AppPaths.h"
#include "ColorPage.h"
#include "DataPage.h"
#include "DateArithmetic.h"
#include "GotPage.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HerkConPage.h"
#include "HerkDataPage.h"
#include "HerkunftPage.h"
#include "JColorPage.h"
#include "JDataPage.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "PhotoPage.h"
#include "PictureImport.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "SizePage.h"
#include "StammField.h"
#include "StatusPage.h"
#include "StorableText.h"
#include "StringTables.h"
#include "WAAGE_.h"
#include "WURF_.h"
#include "WaitCursor.h"
#include "WoherPage.h"
#include "YoungCopy.h"

#include <QFileInfo>

namespace {
// Leading blanks go (no other white space), the first letter is made upper case.
QString tidyName(QString name)
{
    qsizetype blanks = 0;
    while (blanks < name.size() && name.at(blanks) == QLatin1Char(' '))
        ++blanks;
    name.remove(0, blanks);
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

// A key as the store wants it in a record: trimmed, and an empty text rather than a null one.
QString keyOf(const QString &id) { return id.isNull() ? QStringLiteral("") : id.trimmed(); }
} // namespace

void RWizard::accept()
{
    if (!StorableText::check(this))
        return;
    const bool ownYoung = m_woher->ownYoung();
    const DataPage *data = ownYoung ? static_cast<const DataPage *>(m_jData) : m_data;
    const QString name = tidyName(data->name());
    if (refuseName(name))
        return;
    // The picture file is copied before the first write: a copy that fails stops the save before it begins.
    QString picture;
    if (const QString path = m_photo->picturePath(); !path.isEmpty() && QFileInfo(path).isFile()) {
        // A different picture of the same name is never taken for this one: it is copied under a free name.
        const auto imported = PictureImport::import(path);
        if (!imported) {
            MessageBoxes::warning(this, tr("Fehler"), imported.error().text);
            return;
        }
        picture = AppPaths::instance().picturePath(imported->name);
    }

    ObjectDataStore &store = ObjectDataStore::instance();
    WaitCursor wait;
    // The whole entry is one change: a failed write (told by the store) leaves every
    // table as it was, and the wizard stays open with what the user entered.
    StoreTransaction transaction(store);
    const QString id = storeEntry(ownYoung, name, picture);
    if (id.isEmpty() || !transaction.commit())
        return;
    m_newStammId = id;
    if (SexWords::isFemale(data->sexText()))
        store.stock().reloadWeibchenLists();
    else
        store.stock().reloadMaennchenLists();
    wait.end();
    QDialog::accept();
}

bool RWizard::refuseName(const QString &name)
{
    // An empty name would make an animal that no list can show by name.
    if (name.simplified().isEmpty()) {
        MessageBoxes::information(this, tr("Ouupss..."),
                                  tr("<nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird ein Name erwartet."));
        return true;
    }
    if (ObjectDataStore::instance().stock().getStammIdByName(name).isNull())
        return false;
    MessageBoxes::information(this, tr("Ouupss..."),
                              tr("Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen Sie es "
                                 "doch mit einem Zahlenanhang<p>z.B. \"Mara2\".<br>Ändern Sie bitte den Namen!"));
    return true;
}

QString RWizard::storeEntry(bool ownYoung, const QString &name, const QString &picture)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const DataPage *data = ownYoung ? static_cast<const DataPage *>(m_jData) : m_data;
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = data->sexText();
    animal.birthText = data->birthText();
    animal.birth = parseDate(animal.birthText);
    animal.code = data->studbookNumber();
    animal.species = QStringLiteral("");
    const COLOR_ colour = ownYoung ? m_jColor->colour() : m_color->colour();

    animal.picture = QStringLiteral("-1,-1");
    animal.status = m_status->breeding() ? QStringLiteral("1") : QStringLiteral("0");
    animal.subStatus = m_status->detail();
    const QString cage = m_status->cageText();
    animal.becken = keyOf(cage.isEmpty() ? QString() : store.cages().getBeckenIdByName(cage));
    const QString group = m_status->groupText();
    animal.linie = keyOf(group.isEmpty() ? QString() : store.breeding().getZuchtgruppeIdByName(group));

    const QString originId = storeOrigin(ownYoung);
    animal.herkunft = originId;
    const QString young = ownYoung ? m_jData->youngKey().simplified() : QString();
    animal.wid = young.isEmpty() ? QStringLiteral("") : young;

    const QString id = store.stock().addStammtier(animal, colour, true);
    if (id.isEmpty())
        return id; // told by the store
    STAMMEXTRA_ extra;
    extra.id = id;
    extra.skin = colour.skin;
    extra.chip = data->chip();
    store.stock().modStammExtra(extra);
    if (!picture.isEmpty()) {
        store.husbandry().addPhoto(id, picture, QStringLiteral(""), 0, 0);
        store.stock().setCurrentStammPix(0, 0);
    }
    storeDetails(id);
    storeBought(ownYoung, id, originId, animal.birthText);
    if (!young.isEmpty())
        storeYoungLinks(young, id, animal, colour);
    return id;
}

QString RWizard::storeOrigin(bool ownYoung)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (ownYoung)
        return keyOf(store.addresses().getHerkunftIdByName(MyBreeding));
    const QString designation = m_woher->originText();
    if (designation.isEmpty())
        return QStringLiteral("");
    // An origin typed in other letter case is the one already stored.
    const QString like = store.addresses().getHerkunftNameLike(designation);
    const QString known = like.isNull() ? QString() : store.addresses().getHerkunftIdByName(like);
    if (!known.isNull())
        return keyOf(known);
    HERKUNFT_ origin;
    origin.bez = designation;
    origin.anrede = m_herkData->salutation();
    origin.vorname = m_herkData->firstName();
    origin.nachname = m_herkData->lastName();
    origin.strasse = m_herkData->street();
    origin.plz = m_herkData->postCode();
    origin.ort = m_herkData->town();
    origin.teld = m_herkCon->businessPhone();
    origin.telp = m_herkCon->privatePhone();
    origin.fax = m_herkCon->fax();
    origin.mail = m_herkCon->mail();
    origin.http = m_herkCon->web();
    origin.clan = m_herkunft->kennelName();
    return keyOf(store.addresses().addHerkunft(origin, false));
}

void RWizard::storeDetails(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString key = id.simplified();
    if (!m_size->bodySize().isEmpty())
        store.stock().setStammField(id, m_size->bodySize(), StammField::BodySize);
    if (!m_size->litterSize().isEmpty())
        store.info().setProp(key, m_size->litterSize());
    if (!m_size->defects().isEmpty())
        store.husbandry().setBemerkung2(key + QLatin1Char('E'), m_size->defects());
}

void RWizard::storeBought(bool ownYoung, const QString &id, const QString &originId, const QString &birthText)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HERKUNFTTIER_ bought;
    bought.id = originId;
    bought.tid = id.trimmed();
    if (!ownYoung) {
        if (m_woher->originText().isEmpty())
            return;
        bought.got = m_got->arrivalText();
        bought.gotDate = parseDate(bought.got);
        bought.bem = m_got->remarks();
        bought.euro = m_got->price();
    }
    store.addresses().addHerkunftTier(bought);
    const QString weight = m_got->birthWeight().simplified();
    // Without a birth date the weight has no day to be recorded on.
    if (ownYoung || weight.isEmpty() || birthText.isEmpty() || !birthText.at(0).isDigit())
        return;
    WAAGE_ weighing;
    // The weighing table holds its days in one fixed form, whatever the user's date format.
    weighing.dateText = parseDate(birthText).toString(QStringLiteral("dd.MM.yyyy"));
    weighing.gramm = m_got->birthWeight();
    weighing.tid = id.trimmed();
    weighing.grund = tr("Geburtsgewicht");
    store.husbandry().addWaage(weighing);
    // The weighing tables are closed again once the entry is kept, not within it.
    store.whenCommitted([&store] { store.closeWaageTables(); });
}

void RWizard::storeYoungLinks(const QString &young, const QString &id, const STAMMTIER_ &animal, const COLOR_ &colour)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    JUNGTIER_ link;
    link.name = animal.name;
    link.sex = animal.sex;
    link.sid = id.trimmed();
    writeYoungCopy(young, link, colour);
    const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(young));
    ParentsRecord(litter.mother, litter.father, id.trimmed());
}
