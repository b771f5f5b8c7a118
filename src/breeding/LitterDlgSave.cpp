#include "LitterDlg.h"

#include "ADRESSE_.h"
#include "BemseWidget.h"
#include "COLOR_.h"
#include "JUNGWAAGE_.h"
#include "ProgramSettings.h"
#include "STAMMEXTRA_.h"
#include "StudbookRule.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "JUNGWAAGEDATEN_.h"
#include "JungWaageWidget.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "STAMMTIER_.h"
#include "SupportAddress.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "WaitCursor.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int SavedBirthField = 5; // BIRTH among the stock animal's fields

// Mother and father of the litter from the current animal's sex; false when the sex is none of the three.
bool placeParents(WURF_ &litter, const QString &partner)
{
    const STAMMTIER_ &current = ObjectDataStore::instance().getCurrentStammtier();
    const QString sex = current.sex.simplified();
    if (sex.startsWith(LitterDlg::tr("w"))) {
        litter.mother = current.id.simplified();
        litter.father = partner;
    } else if (sex.startsWith(LitterDlg::tr("m")) || sex.startsWith(LitterDlg::tr("K"))) {
        litter.father = current.id.simplified();
        litter.mother = partner;
    } else {
        MessageBoxes::information(nullptr, LitterDlg::tr("Wurfparameter..."),
                                  LitterDlg::tr("Es sind unlösbare Probleme mit den Wurfparametern aufgetreten!\nBitte "
                                                "wenden Sie sich im Wiederholungsfall unter Angabe des Fehlers "
                                                "\"W-0401\"\nan ") +
                                      SupportAddress);
        return false;
    }
    return true;
}
} // namespace

// The partner's ID; a name that is no known animal is entered as a
// foreign-bred animal, asked for as long as none was made.
LitterDlg::PartnerOutcome LitterDlg::resolvePartner(QString &id)
{
    id = partnerId();
    const QString name = m_partner->currentText().simplified();
    const bool fatherMissing = m_isFemale;
    while (id.isEmpty()) {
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
        id = OldieInDlg::enterAnimal(this, fatherMissing ? 0 : 1, name).simplified();
    }
    return PartnerOutcome::Found;
}

QString LitterDlg::createWurf()
{
    WURF_ litter;
    if (!placeParents(litter, QString()))
        return QString();
    QString partner;
    const PartnerOutcome outcome = resolvePartner(partner);
    if (outcome != PartnerOutcome::Found)
        return QString();
    placeParents(litter, partner);
    litter.dateText = m_date->dateText();
    const QString id = ObjectDataStore::instance().addWurf(litter).simplified();
    if (id.isEmpty())
        return QString();

    WURFTEXT_ text;
    text.id = id;
    text.bez = m_designation->text();
    text.remark = QStringLiteral("");
    ObjectDataStore::instance().addWurfText(text);
    JUNGWAAGEDATEN_ dates;
    dates.id = id;
    dates.dates = {userDateToDayString(litter.dateText)};
    ObjectDataStore::instance().addJungWaageDaten(dates);
    for (const QString &number : std::as_const(m_presentNumbers))
        writeYoung(id, number, true, false);
    ProgramSettings::instance().writeString(SettingId::GeneaOver, advanceZBRule(m_zbRule, true));
    if (m_remarksChanged)
        saveRemarks(id);
    // The weighing page writes the birth column, which holds the editor's birth weights.
    m_waage->saveWeights(id, true);
    return id;
}

// One young's rows: the record, its colour row, defects remark, extras row,
// castration value and, where asked, its birth weight.
void LitterDlg::writeYoung(const QString &litterId, const QString &number, bool added, bool withBirthWeight)
{
    const QString youngId = litterId.simplified() + QStringLiteral("j") + number.simplified();
    const QString day = m_date->dateText();
    JUNGTIER_ young = m_pendingYoung.value(number);
    const YoungExtras extras = m_pendingExtras.value(number);
    const COLORDATA_ colour = m_pendingColours.value(number);

    const QString buyerName = young.abnehmer.simplified();
    QString buyer = QStringLiteral("");
    if (!buyerName.isEmpty()) {
        buyer = ObjectDataStore::instance().getAbnehmerIdByName(buyerName).simplified();
        if (buyer.isEmpty()) {
            ADRESSE_ address;
            address.bez = buyerName;
            buyer = ObjectDataStore::instance().addAbnehmer(address, true).simplified();
        }
    }
    young.abnehmer = buyer;
    young.birthText = day;
    young.ex3 = extras.price;
    young.remark = extras.handOverRemark;
    young.wid = litterId;
    young.tid = youngId;
    if (withBirthWeight)
        young.ex1 = userDateToDayString(day);
    if (added) {
        young.sid = QStringLiteral("");
        ObjectDataStore::instance().addJungtier(young);
        ObjectDataStore::instance().addJungtierColor(youngId, colour.toColor());
    } else {
        if (!young.deathText.simplified().isEmpty() && !young.cause.simplified().isEmpty())
            ObjectDataStore::instance().delReservierung(youngId);
        ObjectDataStore::instance().modJungtier(youngId, young);
        ObjectDataStore::instance().modJungtierColor(youngId, colour.toColor());
    }
    ObjectDataStore::instance().setBemerkung2(youngId + QStringLiteral("E"), extras.defects);
    STAMMEXTRA_ extra;
    extra.id = youngId;
    extra.skin = colour.skin;
    ObjectDataStore::instance().modStammExtra(extra);
    if (young.sex.simplified().startsWith(tr("K")))
        ObjectDataStore::instance().setInfo(youngId, extras.castration);
    if (withBirthWeight) {
        // The weighing page's birth cell where the young has one: one birth weight, not two.
        const QString shown = m_waage->birthWeight(number);
        JUNGWAAGE_ weight;
        weight.id = youngId + userDateToDayString(day);
        weight.wid = litterId;
        weight.tid = youngId;
        weight.dateText = userDateToDayString(day);
        weight.gramm = shown.isNull() ? extras.birthWeight : shown;
        ObjectDataStore::instance().modJungWaage(weight);
        ObjectDataStore::instance().setJungtierEx1(youngId, weight.dateText);
    }
}

void LitterDlg::updateWurf()
{
    if (m_baseChanged) {
        const WURF_ stored = ObjectDataStore::instance().getWurf(m_litterId);
        WURF_ litter;
        // The partner was resolved before: a text that names no animal keeps the stored parent.
        QString partner = partnerId();
        if (partner.isEmpty())
            partner = (m_isFemale ? stored.father : stored.mother).simplified();
        if (!placeParents(litter, partner))
            return;
        litter.id = m_litterId;
        litter.dateText = m_date->dateText();
        ObjectDataStore::instance().modWurf(litter);
        WURFTEXT_ text;
        text.id = m_litterId;
        text.bez = m_designation->text();
        ObjectDataStore::instance().modWurfText(text);
    }
    if (m_remarksChanged)
        m_bemse->saveWurfBemerkung(m_litterId);
    if (m_weightsChanged)
        m_waage->saveWeights(m_litterId, false);

    const WaitCursor busy;
    for (const QString &number : std::as_const(m_presentNumbers)) {
        if (m_addedNumbers.contains(number))
            writeYoung(m_litterId, number, true, true);
        else if (m_touchedNumbers.contains(number))
            writeYoung(m_litterId, number, false, true);
    }
    for (const QString &number : std::as_const(m_touchedNumbers)) {
        if (m_presentNumbers.contains(number))
            continue;
        const QString youngId = m_litterId + QStringLiteral("j") + number;
        ObjectDataStore::instance().delJungtier(youngId);
        ObjectDataStore::instance().delJungtierExtras(youngId);
    }
    // Numbers proposed to young of this litter are used: they must not be proposed again.
    if (m_zbRule != m_storedRule)
        ProgramSettings::instance().writeString(SettingId::GeneaOver, m_zbRule);
    if (m_remarksChanged)
        saveRemarks(QString());
    if (m_adjustStockBirthDates) {
        const QString day = m_date->dateText();
        for (const QString &youngId : ObjectDataStore::instance().getJungtierIds(m_litterId)) {
            const QString stock = ObjectDataStore::instance().getJungtier(youngId.simplified()).sid.simplified();
            if (!stock.isEmpty())
                ObjectDataStore::instance().setStammField(stock, day, SavedBirthField);
        }
    }
}

// The litter's own remark (given a new litter's ID) and every young's remarks under its own ID.
void LitterDlg::saveRemarks(const QString &newLitterId)
{
    if (!newLitterId.isEmpty())
        m_bemse->saveWurfBemerkung(newLitterId);
    const QString litter = newLitterId.isEmpty() ? m_litterId : newLitterId;
    for (const QString &youngId : ObjectDataStore::instance().getJungtierIds(litter)) {
        const QString id = youngId.simplified();
        m_bemse->saveJungtierBemerkung(id.section(QLatin1Char('j'), 1), id);
    }
}
