#include "LitterDlg.h"

#include "BemseWidget.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "JUNGWAAGEDATEN_.h"
#include "JungWaageWidget.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SupportAddress.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {
ObjectDataStore &theStore() { return ObjectDataStore::instance(); }

constexpr int BirthField = 5; // BIRTH among the stock animal's fields

// Mother and father of the litter from the current animal's sex; false when the sex is none of the three.
bool placeParents(WURF_ &litter, const QString &partner)
{
    const STAMMTIER_ &current = theStore().getCurrentStammtier();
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

QString LitterDlg::createWurf()
{
    m_partnerRefused = false;
    const QString partner = partnerId();
    if (partner.isEmpty()) {
        // Entering a partner that is no known animal comes with the young editor's save.
        MessageBoxes::information(this, tr("Zuchtpartner..."),
                                  tr("Der Zuchtpartner ist weder ein Stammtier noch ein bekanntes Tier aus "
                                     "Fremdzucht!\nBitte wählen Sie ihn aus der Liste."));
        m_partnerRefused = true;
        return QString();
    }
    WURF_ litter;
    if (!placeParents(litter, partner))
        return QString();
    litter.dateText = m_date->dateText();
    const QString id = theStore().addWurf(litter).simplified();
    if (id.isEmpty())
        return QString();

    WURFTEXT_ text;
    text.id = id;
    text.bez = m_designation->text();
    text.remark = QStringLiteral("");
    theStore().addWurfText(text);
    JUNGWAAGEDATEN_ dates;
    dates.id = id;
    dates.dates = {userDateToDayString(litter.dateText)};
    theStore().addJungWaageDaten(dates);
    if (m_remarksChanged)
        saveRemarks(id);
    m_waage->saveWeights(id, true);
    return id;
}

void LitterDlg::updateWurf()
{
    if (m_baseChanged) {
        const WURF_ stored = theStore().getWurf(m_litterId);
        WURF_ litter;
        // A partner text that names no animal keeps the stored partner: a parent is never blanked.
        QString partner = partnerId();
        if (partner.isEmpty())
            partner = (m_isFemale ? stored.father : stored.mother).simplified();
        if (!placeParents(litter, partner))
            return;
        litter.id = m_litterId;
        litter.dateText = m_date->dateText();
        theStore().modWurf(litter);
        WURFTEXT_ text;
        text.id = m_litterId;
        text.bez = m_designation->text();
        theStore().modWurfText(text);
    }
    if (m_remarksChanged)
        m_bemse->saveWurfBemerkung(m_litterId);
    if (m_weightsChanged)
        m_waage->saveWeights(m_litterId, false);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_remarksChanged)
        saveRemarks(QString());
    if (m_adjustStockBirthDates) {
        const QString day = m_date->dateText();
        for (const QString &youngId : theStore().getJungtierIds(m_litterId)) {
            const QString stock = theStore().getJungtier(youngId.simplified()).sid.simplified();
            if (!stock.isEmpty())
                theStore().setStammField(stock, day, BirthField);
        }
    }
    QApplication::restoreOverrideCursor();
}

// The litter's own remark (given a new litter's ID) and every young's remarks under its own ID.
void LitterDlg::saveRemarks(const QString &newLitterId)
{
    if (!newLitterId.isEmpty())
        m_bemse->saveWurfBemerkung(newLitterId);
    const QString litter = newLitterId.isEmpty() ? m_litterId : newLitterId;
    for (const QString &youngId : theStore().getJungtierIds(litter)) {
        const QString id = youngId.simplified();
        m_bemse->saveJungtierBemerkung(id.section(QLatin1Char('j'), 1), id);
    }
}
