// The litter dialog's OK: its checks, and its input handed to the save.
#include "LitterDlg.h"

#include "BemseWidget.h"
#include "DateEdit.h"
#include "JungWaageWidget.h"
#include "LitterChecks.h"
#include "LitterYoungPage.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "StorableText.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "SupportAddress.h"
#include "WURF_.h"
#include "WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

// Mother and father of the litter from the current animal's sex; false, after
// telling the user, when the sex is none of the three.
bool LitterDlg::placeParents(WURF_ &litter, const QString &partner)
{
    if (LitterSave::placeParents(litter, ObjectDataStore::instance().stock().getCurrentStammtier(), partner))
        return true;
    MessageBoxes::information(nullptr, tr("Wurfparameter..."),
                              tr("Es sind unlösbare Probleme mit den Wurfparametern aufgetreten!\nBitte wenden Sie "
                                 "sich im Wiederholungsfall unter Angabe des Fehlers \"W-0401\"\nan ") +
                                  SupportAddress);
    return false;
}

// The partner's ID; for a name that is no known animal the user enters a
// foreign-bred animal, asked for as long as none was entered. The save writes
// it with the litter, as one change.
LitterDlg::PartnerOutcome LitterDlg::resolvePartner(QString &id, std::optional<ForeignAnimalSave::Entry> &entered)
{
    id = partnerId();
    const QString name = m_partner->currentText().simplified();
    const bool fatherMissing = m_isFemale;
    while (id.isEmpty() && !entered) {
        const QString text =
            fatherMissing
                ? tr("Das männliche Tier ist kein Stammtier!\n\nBitte machen Sie einige Angaben zu diesem Tier,\nwobei "
                     "nur Name und Farbschlag verbindlich sind.\n\nFalls Sie den Vorgang abbrechen, sind alle "
                     "Wurfeingaben\nverloren!")
                : tr("Das weibliche Tier ist kein Stammtier!\n\nBitte machen Sie einige Angaben zu diesem Tier,\nwobei "
                     "nur Name und Farbschlag verbindlich sind.\n\nFalls Sie den Vorgang abbrechen, sind alle "
                     "Wurfeingaben\nverloren!");
        const int answer = MessageBoxes::question(this, fatherMissing ? tr("Männchen...") : tr("Weibchen..."), text,
                                                  {tr("&Weiter"), tr("&Abbrechen")});
        if (answer != 0)
            return PartnerOutcome::Abandoned;
        entered = OldieInDlg::askAnimal(this, fatherMissing ? 0 : 1, name);
    }
    return PartnerOutcome::Found;
}

LitterSave::Input LitterDlg::saveInput() const
{
    LitterSave::Input input;
    input.litterId = m_litterId;
    input.dateText = m_date->dateText();
    input.loadedDateText = m_fields.kept(m_date).stored();
    input.designation = m_designation->text();
    input.presentNumbers = m_presentNumbers;
    input.addedNumbers = m_young->addedNumbers();
    input.touchedNumbers = m_young->touchedNumbers();
    input.young = m_young->pending();
    input.rule = m_young->zbRule();
    input.storedRule = m_storedRule;
    input.baseChanged = baseChanged();
    input.remarksChanged = m_remarksChanged;
    input.weightsChanged = weightsChanged();
    input.adjustStockBirthDates = m_adjustStockBirthDates;
    input.remarks = m_bemse->remarks();
    input.weighings = m_waage->weighings();
    return input;
}

// Every question comes before the save: the partner entered as a
// foreign-bred animal is written with the litter, as one change.
QString LitterDlg::createWurf()
{
    m_writeFailed = false;
    WURF_ litter;
    if (!placeParents(litter, QString()))
        return QString();
    QString partner;
    std::optional<ForeignAnimalSave::Entry> entered;
    if (resolvePartner(partner, entered) != PartnerOutcome::Found)
        return QString();
    placeParents(litter, partner);
    LitterSave::Input input = saveInput();
    input.litterId.clear();
    input.mother = litter.mother;
    input.father = litter.father;
    input.newPartner = entered;
    input.newPartnerIsFather = m_isFemale;
    const WaitCursor busy;
    const Result<QString> result = LitterSave(ObjectDataStore::instance()).create(input);
    m_writeFailed = !result;
    return result ? *result : QString();
}

// False when a write failed or the user gave up entering the partner.
bool LitterDlg::updateWurf()
{
    LitterSave::Input input = saveInput();
    if (input.baseChanged) {
        const WURF_ stored = ObjectDataStore::instance().litters().getWurf(m_litterId);
        const QString storedPartner = (m_isFemale ? stored.father : stored.mother).simplified();
        // The partner as loading showed it is the stored one, looked up by no name.
        const bool partnerKept = !m_fields.changed(m_partner);
        const bool partnerRemoved = !partnerKept && m_partner->currentText().simplified().isEmpty();
        if (partnerRemoved && !partnerRemovalAccepted())
            return false;
        // A partner text that names no animal is entered as for a new litter, or the save is refused.
        QString partner;
        std::optional<ForeignAnimalSave::Entry> entered;
        if (!partnerKept && !partnerRemoved && resolvePartner(partner, entered) != PartnerOutcome::Found)
            return false;
        WURF_ litter;
        // A text that names no animal keeps the stored parent, unless it was entered above; an
        // emptied list takes the partner away.
        partner = partnerKept ? QString() : partnerId();
        if (partner.isEmpty() && !partnerRemoved)
            partner = storedPartner;
        if (!placeParents(litter, partner))
            return true; // told: the dialog closes without a save
        input.mother = litter.mother;
        input.father = litter.father;
        input.newPartner = entered;
        input.newPartnerIsFather = m_isFemale;
    }
    const WaitCursor busy;
    return LitterSave(ObjectDataStore::instance()).update(input).hasValue();
}

// The litter loses its stored partner only after the same question a young
// applied without one gets, asked once.
bool LitterDlg::partnerRemovalAccepted()
{
    if (!m_noPartnerAccepted)
        m_noPartnerAccepted = LitterChecks(this, m_date, QString()).noPartner();
    return m_noPartnerAccepted;
}

// The litter size against the list: false when the user goes back to enter young.
bool LitterDlg::checkSize()
{
    const int rows = m_young->model()->rowCount();
    if (m_size->value() < rows) {
        MessageBoxes::information(this, tr("Wurfstärke"),
                                  tr("Die Wurfstärkeangabe entspricht nicht der Zahl der eingetragenen Jungen!\nDie "
                                     "Wurfstärke wird automatisch angepaßt."));
        m_size->setValue(rows);
    } else if (m_size->value() > rows) {
        const int answer = MessageBoxes::question(
            this, tr("Wurfstärke"),
            tr("Die Wurfstärkeangabe ist größer als die Zahl der eingetragenen Jungen!\nWollen Sie noch weitere "
               "Jungtiere eintragen, leere Datensätze ergänzen oder einfach fortfahren?"),
            {tr("&Eintragen"), tr("E&rgänzen"), tr("&Fortfahren")});
        if (answer == 0 || answer < 0)
            return false;
        if (answer == 1) {
            while (m_young->model()->rowCount() < m_size->value())
                m_young->appendEmptyYoung();
        }
    }
    return true;
}

// A changed date of a litter with young in the stock: false when the user goes back.
bool LitterDlg::askStockBirthDates()
{
    if (m_litterId.isEmpty() || !m_hasStockYoung || !m_fields.changed(m_date))
        return true;
    const int answer = MessageBoxes::question(
        this, tr("Wurfdatum ändern?"),
        tr("Sie beabsichtigen das Wurfdatum zu ändern.\nDieser Wurf enthält allerdings bereits als Stammtiere "
           "übernommene Jungtiere,\nsollen deren Geburtsdaten automatisch angepasst werden?"),
        {tr("&Ja"), tr("&Zurück"), tr("&Altes Datum wiederherstellen")});
    if (answer == 0)
        m_adjustStockBirthDates = true;
    else if (answer == 2)
        m_date->setDateText(ObjectDataStore::instance().litters().getWurf(m_litterId).dateText);
    else
        return false;
    return true;
}

void LitterDlg::ok_pressed()
{
    if (m_young->applyButton()->isEnabled()) {
        MessageBoxes::information(this, tr("Jungtiere..."),
                                  tr("<qt>Sie bearbeiten aktuell Jungtierdaten.<p>Bitte speichern Sie die geänderten "
                                     "Jungtierdaten oder brechen Sie den Vorgang ab, bevor Sie dieses Fenster "
                                     "schließen.</qt>"));
        m_tabs->setCurrentIndex(YoungTab);
        return;
    }
    if (!StorableText::check(this))
        return;
    if (m_date->dateText().isEmpty()) {
        MessageBoxes::information(this, tr("Unvollständig"),
                                  tr("Ihre Eingabe ist unvollständig!\nBitte tragen Sie einen Geburtstermin ein."));
        return;
    }
    if (!m_date->acceptTyped())
        return;
    if (!checkSize() || !askStockBirthDates())
        return;
    // A stored date left as it was is not asked about again.
    if ((m_litterId.isEmpty() || m_fields.changed(m_date))
        && !LitterChecks(this, m_date, m_partner->currentText()).litterDate())
        return;

    m_presentNumbers = m_young->numbers();
    ProgramSettings &settings = ProgramSettings::instance();
    auto flag = [](const QCheckBox *box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    settings.writeString(SettingId::AbcTb, flag(m_young->reduceColoursBox()));
    settings.writeString(SettingId::Abtoplevel, flag(m_young->checkGenesBox()));

    if (m_litterId.isEmpty()) {
        const QString id = createWurf();
        if (m_writeFailed)
            return; // the store has told the user; the input stays for another try
        if (id.isEmpty()) {
            const int answer = MessageBoxes::question(
                this, tr("Problem..."),
                tr("Es scheint ein Problem beim Anlegen des Datensatzes aufgetreten zu sein.\nBeenden?"),
                {tr("&Ja"), tr("&Nein")});
            if (answer != 0)
                return;
        }
        m_litterId = id;
    } else if (!updateWurf()) {
        return; // the store has told the user; the input stays for another try
    }
    accept();
}
