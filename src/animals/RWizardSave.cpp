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
#include "HtmlText.h"
#include "JColorPage.h"
#include "JDataPage.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "PhotoPage.h"
#include "PictureImport.h"
#include "PicturePath.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "SizePage.h"
#include "StammField.h"
#include "StatusPage.h"
#include "StorableText.h"
#include "StringTables.h"
#include "TemplateText.h"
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

    ObjectDataStore &store = ObjectDataStore::instance();
    m_stored.clear();
    m_check.restart();
    WaitCursor wait;
    storeEntry(ownYoung, name);
    if (m_newStammId.isEmpty())
        return; // the failure was told; the wizard stays open with what the user entered
    if (SexWords::isFemale(data->sexText()))
        store.reloadWeibchenLists();
    else
        store.reloadMaennchenLists();
    wait.end();
    // Also after a later failure: the stored animal is opened so that it can be completed.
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
    if (ObjectDataStore::instance().getStammIdByName(name).isNull())
        return false;
    MessageBoxes::information(this, tr("Ouupss..."),
                              tr("Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen Sie es "
                                 "doch mit einem Zahlenanhang<p>z.B. \"Mara2\".<br>Ändern Sie bitte den Namen!"));
    return true;
}

void RWizard::storeEntry(bool ownYoung, const QString &name)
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
    animal.becken = keyOf(cage.isEmpty() ? QString() : store.getBeckenIdByName(cage));
    const QString group = m_status->groupText();
    animal.linie = keyOf(group.isEmpty() ? QString() : store.getZuchtgruppeIdByName(group));

    QString originId;
    if (!storeOrigin(ownYoung, originId))
        return;
    animal.herkunft = originId;
    const QString young = ownYoung ? m_jData->youngKey().simplified() : QString();
    animal.wid = young.isEmpty() ? QStringLiteral("") : young;

    if (!storeAnimal(animal, colour, data->chip()))
        return;
    if (!storePhoto() || !storeDetails() || !storeBought(ownYoung, originId, animal.birthText))
        return;
    if (!young.isEmpty())
        storeYoungLinks(young, animal, colour);
}

bool RWizard::storeOrigin(bool ownYoung, QString &originId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (ownYoung) {
        originId = keyOf(store.getHerkunftIdByName(MyBreeding));
        return true;
    }
    const QString designation = m_woher->originText();
    originId = QStringLiteral("");
    if (designation.isEmpty())
        return true;
    const QString known = store.getHerkunftIdByName(designation);
    if (!known.isNull()) {
        originId = keyOf(known);
        return true;
    }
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
    const QString id = store.addHerkunft(origin, false);
    const QString what = fillTemplate(tr("die neue Herkunft \"%1\""), {designation.toHtmlEscaped()});
    if (id.isEmpty())
        return failed(what);
    if (!written(what))
        return false;
    m_newHerkunftAdded = true;
    originId = keyOf(id);
    return true;
}

bool RWizard::storeAnimal(STAMMTIER_ animal, const COLOR_ &colour, const QString &chip)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = store.addStammtier(animal, colour, true);
    if (id.isEmpty())
        return failed(tr("das Tier mit Rasse und Farbe"));
    if (!written(tr("das Tier mit Rasse und Farbe")))
        return false;
    m_newStammId = id;
    STAMMEXTRA_ extra;
    extra.id = id;
    extra.skin = colour.skin;
    extra.chip = chip;
    store.modStammExtra(extra);
    return written(tr("die Zusatzdaten (Chip-Code)"));
}

bool RWizard::storePhoto()
{
    const QString path = m_photo->picturePath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return true;
    // A different picture of the same name is never taken for this one: it is copied under a free name.
    const auto imported = PictureImport::import(path);
    if (!imported)
        return failed(tr("das Bild"), imported.error().text);
    ObjectDataStore &store = ObjectDataStore::instance();
    store.addPhoto(m_newStammId, AppPaths::instance().picturePath(imported->name), QStringLiteral(""), 0, 0);
    store.setCurrentStammPix(0, 0);
    return written(tr("das Bild"));
}

bool RWizard::storeDetails()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString key = m_newStammId.simplified();
    if (!m_size->bodySize().isEmpty()) {
        store.setStammField(m_newStammId, m_size->bodySize(), StammField::BodySize);
        if (!written(tr("die Größe")))
            return false;
    }
    if (!m_size->litterSize().isEmpty()) {
        store.setProp(key, m_size->litterSize());
        if (!written(tr("die Wurfstärke")))
            return false;
    }
    if (!m_size->defects().isEmpty()) {
        store.setBemerkung2(key + QLatin1Char('E'), m_size->defects());
        if (!written(tr("die Fehler (Körperbau/Fell)")))
            return false;
    }
    return true;
}

bool RWizard::storeBought(bool ownYoung, const QString &originId, const QString &birthText)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HERKUNFTTIER_ bought;
    bought.id = originId;
    bought.tid = m_newStammId.trimmed();
    if (!ownYoung) {
        if (m_woher->originText().isEmpty())
            return true;
        bought.got = m_got->arrivalText();
        bought.gotDate = parseDate(bought.got);
        bought.bem = m_got->remarks();
        bought.euro = m_got->price();
    }
    store.addHerkunftTier(bought);
    if (!written(tr("die Herkunft des Tiers")))
        return false;
    const QString weight = m_got->birthWeight().simplified();
    // Without a birth date the weight has no day to be recorded on.
    if (ownYoung || weight.isEmpty() || birthText.isEmpty() || !birthText.at(0).isDigit())
        return true;
    WAAGE_ weighing;
    // The weighing table holds its days in one fixed form, whatever the user's date format.
    weighing.dateText = parseDate(birthText).toString(QStringLiteral("dd.MM.yyyy"));
    weighing.gramm = m_got->birthWeight();
    weighing.tid = m_newStammId.trimmed();
    weighing.grund = tr("Geburtsgewicht");
    const QString id = store.addWaage(weighing);
    store.closeWaageTables();
    if (id.isNull())
        return failed(tr("das Geburtsgewicht"));
    return written(tr("das Geburtsgewicht"));
}

bool RWizard::storeYoungLinks(const QString &young, const STAMMTIER_ &animal, const COLOR_ &colour)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    JUNGTIER_ link;
    link.name = animal.name;
    link.sex = animal.sex;
    link.sid = m_newStammId.trimmed();
    writeYoungCopy(young, link, colour);
    if (!written(tr("die Verknüpfung mit dem Jungtier")))
        return false;
    const WURF_ litter = store.getWurf(AnimalKey::litterOf(young));
    ParentsRecord(litter.mother, litter.father, m_newStammId.trimmed());
    return written(tr("die Eltern"));
}

bool RWizard::written(const QString &what)
{
    if (!m_check.ok())
        return failed(what);
    m_stored.append(what);
    return true;
}

bool RWizard::failed(const QString &what, const QString &detail)
{
    m_check.restart();
    const QString stored = m_stored.isEmpty() ? tr("nichts") : m_stored.join(QStringLiteral(", "));
    QString text = fillTemplate(tr("<qt>Nicht gespeichert werden konnte: %1. Das Speichern wurde hier "
                                   "abgebrochen.<p>Bereits gespeichert: %2.<p>Die Datenbank kann Geschriebenes nicht "
                                   "zurücknehmen; diese Einträge bleiben bestehen.</qt>"),
                                {what, stored});
    if (!detail.isEmpty())
        text += QStringLiteral("<p>") + detail.toHtmlEscaped();
    WaitCursor::change(Qt::ArrowCursor);
    MessageBoxes::warning(this, tr("Puuuhhh!"), text);
    WaitCursor::change(Qt::WaitCursor);
    return false;
}
