#include "MausData.h"
#include "InfoKeys.h"
#include "WaitCursor.h"

#include "BaseDataForm.h"
#include "Clock.h"
#include "DateCheck.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "COLOR_.h"
#include "DateEdit.h"
#include "HERKUNFT_.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "SexWords.h"
#include "StatusWidget.h"
#include "WriteCheck.h"
#include "YoungCopy.h"

#include <QComboBox>
#include <QLineEdit>

void MausData::overwriteData()
{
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
    // Every check comes before the first write.
    if (!m_form->validate() || !StorableText::check(m_form) || !checkAnimalEdits())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    {
        const WaitCursor wait;
        // The page's changes are one change of the tables: a failed write (told by
        // the store) or a refusal of the status panel (told there) takes back every
        // write, and the page stays editing with what the user typed.
        StoreTransaction transaction(store);
        const WriteCheck check(store);
        QString addedOrigin;
        bool stored = saveOrigin(check, addedOrigin) && saveAnimal(check) && saveYoungCopy()
                      && (!m_marks.status || m_status->saveData(m_key)) && check.ok();
        if (stored)
            store.info().setInfo(infokey::LastMod, Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
        if (stored)
            stored = transaction.commit();
        else
            transaction.cancel();
        // Not kept: the tables are as before the save, so what the page compares its fields with stays.
        if (!stored)
            return;
        if (!addedOrigin.isEmpty())
            reloadHerkunftsList(addedOrigin);
        reloadNameLists();
        m_animal = store.stock().getCurrentStammtier();
        leaveEditMode();
    }
    setFocus();
}

bool MausData::saveOrigin(const WriteCheck &check, QString &addedOrigin)
{
    if (!m_marks.origin || m_form->origin()->currentText().isEmpty())
        return true;
    ObjectDataStore &store = ObjectDataStore::instance();
    // An origin typed in other letter case is the one already stored.
    const QString like = store.addresses().getHerkunftNameLike(m_form->origin()->currentText());
    const QString designation = like.isNull() ? m_form->origin()->currentText() : like;
    if (like.isNull()) {
        HERKUNFT_ origin;
        origin.bez = designation;
        origin.clan = m_form->clan()->text();
        store.addresses().addHerkunft(origin, true);
        if (!check.ok())
            return false;
        addedOrigin = designation;
    } else if (designation != m_form->origin()->currentText()) {
        m_form->origin()->setCurrentText(designation);
    }
    // The purchase record follows the animal to its new origin.
    const QString stored = m_animal.herkunft.trimmed();
    const QString chosen = store.addresses().getHerkunftIdByName(designation).trimmed();
    if (!stored.isEmpty() && !chosen.isEmpty() && stored != chosen) {
        HERKUNFTTIER_ bought;
        bought.id = chosen;
        bought.tid = m_key;
        store.addresses().setHerkunftTierHerkunft(bought);
        if (!check.ok())
            return false;
    }
    linkKennelName(designation);
    return check.ok();
}

// The origin takes the kennel name the page shows; a different one it already has is replaced only on request.
void MausData::linkKennelName(const QString &designation)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString kept = store.addresses().getHerkunftClanByName(designation);
    const QString shown = m_form->clan()->text();
    HERKUNFT_ origin;
    origin.bez = designation;
    origin.clan = shown;
    if (kept.isEmpty()) {
        if (!shown.isEmpty())
            store.addresses().setHerkunftClan(origin);
        return;
    }
    if (kept == shown)
        return;
    const int answer = MessageBoxes::information(
        this, tr("Herkunft-Zuchtname...verknüpfen"),
        tr("<qt>Sie haben der aktuellen Herkunft <b>%1</b> eine neue Zuchtnamenbezeichnung zugeordnet.<p><ul><li>alt: "
           "<b>%2</b></li><li>neu: <b>%3</b></li></ul></p>Soll die neue Bezeichnung für die gewählte Herkunft "
           "gespeichert werden?</qt>")
            .arg(designation.toHtmlEscaped(), kept.toHtmlEscaped(), shown.toHtmlEscaped()),
        {tr("&Ja"), tr("&Nein")});
    if (answer == 0)
        store.addresses().setHerkunftClan(origin);
    else if (answer == 1)
        m_form->clan()->setText(kept);
}

bool MausData::checkAnimalEdits()
{
    if (!m_marks.base && !m_marks.colour)
        return true;
    if (m_marks.name) {
        const QString other = ObjectDataStore::instance().stock().getStammIdByName(m_form->name()->text());
        if (!other.isNull() && other.trimmed() != m_key.trimmed())
            return m_form->refuseName(tr("Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen Sie es "
                                 "doch mit einem Zahlenanhang<br>z.B. \"Mara2\".<br>Ändern Sie bitte den Namen!"));
    }
    if (!m_animal.wid.trimmed().isEmpty() && m_form->birth()->dateText() != m_animal.birthText) {
        MessageBoxes::information(this, tr("Oupss..."),
                                  tr("Dieses Stammtier wurde aus einem Ihrer Würfe übernommen.<br>Eine Änderung des "
                                     "Geburtsdatums ist hier nicht möglich!<br><br>Ändern Sie stattdessen das "
                                     "Geburtsdatum im entsprechenden Wurf!"));
        m_form->birth()->setDateText(m_animal.birthText);
        return false;
    }
    return true;
}

bool MausData::saveAnimal(const WriteCheck &check)
{
    if (!m_marks.base && !m_marks.colour)
        return true;
    ObjectDataStore &store = ObjectDataStore::instance();
    // Only what the user changed on the page is written. Everything else, the
    // state, cage and group too, stays as the store has it now: another window
    // may have changed it since the page was loaded.
    STAMMTIER_ animal = store.stock().getCurrentStammtier();
    animal.id = m_key;
    const auto takeTyped = [](QString &stored, const QString &shown, const QString &loaded) {
        if (shown != loaded)
            stored = shown;
    };
    takeTyped(animal.name, m_form->name()->text(), m_animal.name);
    // The form's word also replaces a stored word of the same sex in another language.
    if (m_marks.sex || SexWords::kind(animal.sex) == SexWords::kind(m_animal.sex))
        animal.sex = m_form->sex()->currentText();
    takeTyped(animal.birthText, m_form->birth()->dateText(), m_animal.birthText);
    if (m_marks.origin) {
        const QString designation = m_form->origin()->currentText();
        const QString origin = designation.isEmpty() ? QString() : store.addresses().getHerkunftIdByName(designation);
        animal.herkunft = origin.isNull() ? QStringLiteral("") : origin.trimmed();
    }
    takeTyped(animal.code, m_form->code()->text(), m_animal.code);
    const COLOR_ colour = m_marks.colour ? m_colour : store.stock().getCurrentStammColor();
    store.stock().modStammtier(animal, colour);
    if (!check.ok())
        return false;

    STAMMEXTRA_ extra;
    extra.id = m_key;
    extra.skin = m_colour.skin;
    extra.chip = m_form->chip()->text();
    store.stock().modStammExtra(extra);
    return check.ok();
}

bool MausData::saveYoungCopy()
{
    const QString young = m_animal.wid.trimmed();
    if (young.isEmpty())
        return true;
    JUNGTIER_ copy;
    copy.name = m_form->name()->text();
    copy.sex = m_form->sex()->currentText();
    copy.colorAdd = m_form->code()->text();
    return writeYoungCopy(young, copy, m_colour);
}

void MausData::reloadNameLists()
{
    if (!m_marks.status && !m_marks.sex)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (SexWords::isFemale(m_form->sex()->currentText())) {
        if (m_marks.sex)
            store.stock().reloadMaennchenLists();
        store.stock().reloadWeibchenLists();
    } else {
        if (m_marks.sex)
            store.stock().reloadWeibchenLists();
        store.stock().reloadMaennchenLists();
    }
}
