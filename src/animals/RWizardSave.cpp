#include "RWizard.h"

#include "AppPaths.h"
#include "ColorPage.h"
#include "DataPage.h"
#include "DateArithmetic.h"
#include "GotPage.h"
#include "HERKUNFT_.h"
#include "HerkConPage.h"
#include "HerkDataPage.h"
#include "HerkunftPage.h"
#include "JColorPage.h"
#include "JDataPage.h"
#include "MessageBoxes.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ObjectDataStore.h"
#include "PhotoPage.h"
#include "PictureImport.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "SizePage.h"
#include "StatusPage.h"
#include "StorableText.h"
#include "WaitCursor.h"
#include "WizardEntrySave.h"
#include "WoherPage.h"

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
    const Result<QString> id = WizardEntrySave(store).create(entry(ownYoung, name, picture));
    if (!id)
        return;
    m_newStammId = *id;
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
    if (ObjectDataStore::instance().stockNames().getStammIdByName(name).isNull())
        return false;
    MessageBoxes::information(this, tr("Ouupss..."),
                              tr("Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen Sie es "
                                 "doch mit einem Zahlenanhang<p>z.B. \"Mara2\".<br>Ändern Sie bitte den Namen!"));
    return true;
}

WizardEntrySave::Input RWizard::entry(bool ownYoung, const QString &name, const QString &picture) const
{
    const DataPage *data = ownYoung ? static_cast<const DataPage *>(m_jData) : m_data;
    WizardEntrySave::Input input;
    input.ownYoung = ownYoung;
    STAMMTIER_ &animal = input.animal;
    animal.name = name;
    animal.sex = data->sexText();
    animal.birthText = data->birthText();
    animal.birth = parseDate(animal.birthText);
    animal.code = data->studbookNumber();
    animal.species = QStringLiteral("");
    animal.picture = QStringLiteral("-1,-1");
    animal.status = m_status->breeding() ? QStringLiteral("1") : QStringLiteral("0");
    animal.subStatus = m_status->detail();
    input.cage = m_status->cageText();
    input.group = m_status->groupText();
    input.colour = ownYoung ? m_jColor->colour() : m_color->colour();
    input.chip = data->chip();
    input.picture = picture;
    if (!ownYoung)
        input.origin = newOrigin();
    input.bodySize = m_size->bodySize();
    input.litterSize = m_size->litterSize();
    input.defects = m_size->defects();
    input.arrival.got = m_got->arrivalText();
    input.arrival.gotDate = parseDate(input.arrival.got);
    input.arrival.bem = m_got->remarks();
    input.arrival.euro = m_got->price();
    input.birthWeight = m_got->birthWeight();
    input.weighingReason = tr("Geburtsgewicht");
    input.young = ownYoung ? m_jData->youngKey().simplified() : QString();
    return input;
}

// The origin as typed, with what the origin pages hold for a new one.
HERKUNFT_ RWizard::newOrigin() const
{
    HERKUNFT_ origin;
    origin.bez = m_woher->originText();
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
    return origin;
}
