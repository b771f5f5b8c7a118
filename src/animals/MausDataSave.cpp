#include "MausData.h"
#include "InfoKeys.h"

#include "Clock.h"
#include "DateCheck.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "HERKUNFT_.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "YoungCopy.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {
// Restores the cursor on every way out of a save.
class SaveCursor
{
public:
    SaveCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~SaveCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

bool MausData::refuseName(const QString &text)
{
    MessageBoxes::information(this, tr("Ouupss..."), text);
    m_name->setFocus();
    m_name->selectAll();
    return false;
}

bool MausData::validate()
{
    if (m_name->text().isEmpty()) {
        MessageBoxes::information(this, tr("Ouupss..."),
                                  tr("<nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird ein Name erwartet."));
        return false;
    }
    // Blanks alone would be stored as an empty name.
    if (m_name->text().simplified().isEmpty())
        return refuseName(tr("<nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird ein Name erwartet."));
    if (m_colourNames->text().isEmpty()) {
        MessageBoxes::information(this, tr("Ouupss..."),
                                  tr("<nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird die Angabe von Rasse "
                                     "und Farbschlag erwartet."));
        return false;
    }
    const QString birth = m_birth->dateText();
    if (birth.isEmpty())
        return true;
    if (!DateCheck(birth).valid) {
        MessageBoxes::warning(
            this, tr("Ouupss..."),
            tr("Das Geburtsdatum ist inkorrekt?!<br>Das kann für das Datum selbst oder dessen Format gelten.<br>Es "
               "wird folgendes Format erwartet:<br><br>%1<br><br>Bitte verbessern Sie Ihre Eingabe!")
                .arg(QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1())));
        m_birth->setFocus();
        return false;
    }
    if (ProgramSettings::instance().readInt(SettingId::Datecontrol) != 0 && !isDateNotInFuture(birth)) {
        DateConfirmation confirmation(this);
        confirmation.addFutureDate(tr("Das Geburtsdatum"), m_birth);
        return confirmation.ask() == DateConfirmation::Proceed;
    }
    return true;
}

void MausData::overwriteData()
{
    const QString status = m_animal.status.trimmed();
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
    if (!validate() || !checkAnimalEdits())
        return;
    {
        const SaveCursor wait;
        saveOrigin();
        saveAnimal();
        saveYoungCopy();
        ObjectDataStore::instance().setInfo(infokey::LastMod,
                                            Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
        reloadNameLists();
        m_animal = ObjectDataStore::instance().getCurrentStammtier();
        leaveEditMode();
    }
    emit workOnToolbarByMDW(m_key, 1);
    setFocus();
}

void MausData::saveOrigin()
{
    const QString designation = m_origin->currentText();
    if (!m_marks.origin || designation.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (store.getHerkunftIdByName(designation).isNull()) {
        HERKUNFT_ origin;
        origin.bez = designation;
        origin.clan = m_clan->text();
        store.addHerkunft(origin, true);
        reloadHerkunftsList(designation);
    }
    // The purchase record follows the animal to its new origin.
    const QString stored = m_animal.herkunft.trimmed();
    const QString chosen = store.getHerkunftIdByName(designation).trimmed();
    if (!stored.isEmpty() && !chosen.isEmpty() && stored != chosen) {
        HERKUNFTTIER_ bought;
        bought.id = chosen;
        bought.tid = m_key;
        store.setHerkunftTierHerkunft(bought);
    }
}

bool MausData::checkAnimalEdits()
{
    if (!m_marks.base && !m_marks.colour)
        return true;
    if (m_marks.name) {
        const QString other = ObjectDataStore::instance().getStammIdByName(m_name->text());
        if (!other.isNull() && other.trimmed() != m_key.trimmed())
            return refuseName(tr("Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen Sie es "
                                 "doch mit einem Zahlenanhang<br>z.B. \"Mara2\".<br>Ändern Sie bitte den Namen!"));
    }
    if (!m_animal.wid.trimmed().isEmpty() && m_birth->dateText() != m_animal.birthText) {
        MessageBoxes::information(this, tr("Oupss..."),
                                  tr("Dieses Stammtier wurde aus einem Ihrer Würfe übernommen.<br>Eine Änderung des "
                                     "Geburtsdatums ist hier nicht möglich!<br><br>Ändern Sie stattdessen das "
                                     "Geburtsdatum im entsprechenden Wurf!"));
        m_birth->setDateText(m_animal.birthText);
        return false;
    }
    return true;
}

void MausData::saveAnimal()
{
    if (!m_marks.base && !m_marks.colour)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    STAMMTIER_ animal = m_animal;
    animal.id = m_key;
    animal.name = m_name->text();
    animal.sex = m_sex->currentText();
    animal.birthText = m_birth->dateText();
    const QString designation = m_origin->currentText();
    const QString origin = designation.isEmpty() ? QString() : store.getHerkunftIdByName(designation);
    animal.herkunft = origin.isNull() ? QStringLiteral("") : origin.trimmed();
    animal.code = m_code->text();
    // Writing the row resets the main-picture choice; the page keeps it as stored.
    const QList<int> picture = store.getStammPixList(m_key);
    animal.picture = picture.isEmpty() ? QString() : QStringLiteral("");
    store.modStammtier(animal, m_colour);
    if (picture.size() == 2 && picture != QList<int>{-1, -1})
        store.setCurrentStammPix(picture.at(0), picture.at(1));

    STAMMEXTRA_ extra;
    extra.id = m_key;
    extra.skin = m_colour.skin;
    extra.chip = m_chip->text();
    store.modStammExtra(extra);
}

void MausData::saveYoungCopy()
{
    const QString young = m_animal.wid.trimmed();
    if (young.isEmpty())
        return;
    JUNGTIER_ copy;
    copy.name = m_name->text();
    copy.sex = m_sex->currentText();
    copy.colorAdd = m_code->text();
    writeYoungCopy(young, copy, m_colour);
}

void MausData::reloadNameLists()
{
    if (!m_marks.status && !m_marks.sex)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (m_sex->currentText().contains(tr("weiblich"))) {
        if (m_marks.sex)
            store.reloadMaennchenLists();
        store.reloadWeibchenLists();
    } else {
        if (m_marks.sex)
            store.reloadWeibchenLists();
        store.reloadMaennchenLists();
    }
}
