/*
 * Writes the payment dialog's input: pay sets the payment state and the price, reserve first
 * builds the whole reservation row; both share writePrice, and each runs in one StoreTransaction.
 */
#include "SalePayment.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AnimalKey.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreTransaction.h"

SalePayment::SalePayment(ObjectDataStore &store) : m_store(store) {}

// A young keeps its price in its own row, a stock animal in the hand-over table.
void SalePayment::writePrice(const QString &animal, const QString &total)
{
    // An empty total writes nothing, so the stored price stays.
    if (total.isEmpty())
        return;
    if (AnimalKey::isYoung(animal)) {
        ABGABE_ price;
        price.id = animal;
        price.price = total;
        m_store.litters().setJungtierAbgabe(animal, price);
    } else {
        m_store.sales().setAbgabePreis(animal, total);
    }
}

Result<void> SalePayment::pay(const QString &animal, const QString &deposit, const QString &total)
{
    StoreTransaction transaction(m_store);
    m_store.sales().setReservierungArt(animal, deposit);
    writePrice(animal, total);
    return transaction.commit();
}

Result<void> SalePayment::reserve(const Reservation &input)
{
    StoreTransaction transaction(m_store);
    RESERVIERUNG_ reservation;
    reservation.animal = input.animal;
    if (!input.buyer.isEmpty()) {
        // The buyer is looked up by name; only when no id comes back is a new buyer address added
        // with that designation, and its id is used.
        reservation.buyer = m_store.addresses().getAbnehmerIdByName(input.buyer);
        if (reservation.buyer.isEmpty()) {
            ADRESSE_ buyer;
            buyer.bez = input.buyer;
            reservation.buyer = m_store.addresses().addAbnehmer(buyer, true);
        }
    }
    reservation.remark = input.remark;
    reservation.appointmentText = input.appointmentText;
    reservation.reserved = true;
    // The deposit text is read as cents and stored in currency units: "1111" gives 111100 cents
    // and 1111, the paid-in-full value; an empty or unreadable deposit gives 0, not paid.
    reservation.payment = double(MoneyAmount::cents(input.deposit).value_or(0)) / 100;
    m_store.sales().modReservierung(reservation);
    writePrice(input.animal, input.total);
    // The request that held the animal is given free by emptying its status.
    if (!input.freedRequest.isEmpty())
        m_store.sales().setNachfrageStatus(input.freedRequest, QStringLiteral(""));
    return transaction.commit();
}
