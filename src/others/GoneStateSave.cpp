#include "GoneStateSave.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "KeptValue.h"
#include "ObjectDataStore.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "TOD_.h"

GoneStateSave::GoneStateSave(ObjectDataStore &store) : m_store(store) {}

Result<GoneStateSave::Saved> GoneStateSave::save(const Input &input)
{
    const unsigned oldStatus = storedStatus(input.key);
    StoreTransaction transaction(m_store);
    Saved result;
    writeState(input, oldStatus, result);
    return transaction.commit(result);
}

Result<void> GoneStateSave::takeBack(const QString &key, const RUECKNAHME_ &back)
{
    StoreTransaction transaction(m_store);
    m_store.sales().addRuecknahme(back);
    m_store.sales().delAbgabe(key);
    m_store.stock().setCurrentStammField(QStringLiteral("0"), StammField::Status);
    return transaction.commit();
}

void GoneStateSave::writeState(const Input &input, unsigned oldStatus, Saved &result)
{
    if (input.state == State::Standard) {
        m_store.stock().setCurrentStammField(QStringLiteral("0"), StammField::Status);
        m_store.stock().setCurrentStammField(QString::number(input.subStatus), StammField::SubStatus);
    }
    if (input.state == State::Breeding || input.state == State::ForSale) {
        deleteLeavingRows(input);
        if (input.state == State::Breeding && !input.group.isEmpty())
            m_store.stock().setStammLinie(input.currentKey, input.group);
        result.status = input.state == State::Breeding ? 1 : 5;
        m_store.stock().setCurrentStammField(QString::number(result.status), StammField::Status);
        return;
    }

    const QString young = m_store.stock().getStammField(input.key, StammField::Wid).trimmed();
    unsigned status = 0;
    if (input.state == State::HandedOver || input.state == State::HandedOverAndDeceased) {
        status = 2;
        writeHandOver(input, young, result);
    }
    if (input.state == State::Deceased || input.state == State::HandedOverAndDeceased)
        writeDeath(input, young, status);
    result.status = status;
    if (status != 0) {
        writeLeft(input, status, oldStatus);
        return;
    }
    result.standard = true;
    returnToStandard(input, oldStatus, result);
}

// An animal that left: the rows of a state it no longer has go, and so does
// its cage when it leaves now (a save that changes only a price or a date
// leaves the row as it was).
void GoneStateSave::writeLeft(const Input &input, unsigned status, unsigned oldStatus)
{
    const QString &key = input.key;
    const bool isCurrent = input.currentKey == key.trimmed();
    // A row the animal no longer has a state for would still count in the year lists.
    if (status == 2 && (oldStatus == 3 || oldStatus == 4 || input.hasDeath))
        m_store.sales().delTod(key);
    if (status == 3 && (oldStatus == 2 || oldStatus == 4 || input.hasHandOver))
        m_store.sales().delAbgabe(key);
    if (status == oldStatus)
        return;
    if (isCurrent) {
        m_store.stock().setCurrentStammField(QString(), StammField::Becken);
        m_store.stock().setCurrentStammField(QString::number(status), StammField::Status);
    } else {
        m_store.stock().setStammField(key, QString(), StammField::Becken);
        m_store.stock().setStammField(key, QString::number(status), StammField::Status);
    }
}

// The buyer chosen from the list, else the one of the typed designation, else
// a new one of that designation; none for an empty field.
QString GoneStateSave::buyerOf(const Input &input, Saved &result)
{
    if (!input.buyerId.isEmpty() || input.buyerName.trimmed().isEmpty())
        return input.buyerId;
    const QString known = m_store.addresses().getAbnehmerIdByName(input.buyerName);
    if (!known.isNull())
        return known.trimmed();
    ADRESSE_ buyer;
    buyer.bez = input.buyerName;
    result.addedBuyer = m_store.addresses().addAbnehmer(buyer, true).trimmed();
    return result.addedBuyer;
}

void GoneStateSave::writeHandOver(const Input &input, const QString &young, Saved &result)
{
    const QString &key = input.key;
    ABGABE_ handOver;
    handOver.id = key;
    handOver.buyer = buyerOf(input, result);
    handOver.dateText = KeptValue::orCleared(input.handOverDate);
    handOver.price = KeptValue::orCleared(input.price);
    if (input.hasHandOver) {
        const ABGABE_ stored = m_store.sales().getAbgabe(key, true);
        if (handOver.buyer.isEmpty() && !stored.buyer.trimmed().isEmpty()) {
            // The store keeps a buyer that is not replaced: the row is written anew, its remark kept.
            handOver.remark = stored.remark;
            m_store.sales().delAbgabe(key);
            m_store.sales().addAbgabe(handOver);
        } else {
            m_store.sales().modAbgabe(key, handOver, false);
        }
    } else {
        m_store.sales().addAbgabe(handOver);
    }
    if (!young.isEmpty())
        m_store.litters().setJungtierAbgabe(young, handOver);
}

void GoneStateSave::writeDeath(const Input &input, const QString &young, unsigned &status)
{
    const QString &key = input.key;
    TOD_ death;
    death.id = key;
    death.dateText = KeptValue::orCleared(input.deathDate);
    death.cause = KeptValue::orCleared(input.cause);
    // The row is looked for, not taken from the load: a save before may have added it.
    if (m_store.sales().getTod(key).id.trimmed().isEmpty())
        m_store.sales().addTod(death);
    else
        m_store.sales().modTod(key, death);
    if (!young.isEmpty())
        m_store.litters().setJungtierTod(young, death);
    status = status == 2 ? 4 : 3;
}

void GoneStateSave::deleteLeavingRows(const Input &input)
{
    if (input.lastStatus <= 1)
        return;
    m_store.sales().delAbgabe(input.currentKey);
    m_store.sales().delTod(input.currentKey);
}

void GoneStateSave::returnToStandard(const Input &input, unsigned oldStatus, Saved &result)
{
    const QString &key = input.currentKey;
    if (oldStatus == 2 || oldStatus == 4)
        m_store.sales().delAbgabe(key);
    if (oldStatus == 3 || oldStatus == 4)
        result.deathKept = !m_store.sales().delTod(key);
    if (storedStatus(key) > 1)
        m_store.stock().setCurrentStammField(QStringLiteral("0"), StammField::Status);
}

unsigned GoneStateSave::storedStatus(const QString &key)
{
    return m_store.stock().getStammField(key, StammField::Status).trimmed().toUInt();
}
