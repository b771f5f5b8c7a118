/*
 * Writes the order book's reservations, each method in one StoreTransaction: reserve and
 * reserveFor write an unpaid reservation row through modReservierung, remove deletes it, and each
 * may also empty a request's status so that it no longer holds the animal.
 */
#include "SaleReservation.h"

#include "NACHFRAGE_.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "StoreSales.h"
#include "StoreTransaction.h"

SaleReservation::SaleReservation(ObjectDataStore &store) : m_store(store) {}

Result<void> SaleReservation::reserve(const QString &animal, const QString &freedRequest, bool blankBuyer)
{
    StoreTransaction transaction(m_store);
    if (!freedRequest.isEmpty())
        m_store.sales().setNachfrageStatus(freedRequest, QStringLiteral(""));
    RESERVIERUNG_ reservation;
    reservation.animal = animal;
    reservation.reserved = true;
    reservation.payment = 0;
    // Without blankBuyer the buyer and the appointment are not set here.
    if (blankBuyer) {
        reservation.buyer = QStringLiteral("");
        reservation.appointmentText = QStringLiteral("");
    }
    m_store.sales().modReservierung(reservation);
    return transaction.commit();
}

Result<void> SaleReservation::reserveFor(const QString &animal, const QString &request, const QString &otherRequest,
                                         bool clearAppointment)
{
    StoreTransaction transaction(m_store);
    // The other request is freed only when it differs from request, whose status is set to the
    // animal just after.
    if (!otherRequest.isEmpty() && otherRequest != request)
        m_store.sales().setNachfrageStatus(otherRequest, QStringLiteral(""));
    // The request is read whole, its status set to the animal's key and written back; its buyer
    // becomes the reservation's buyer.
    NACHFRAGE_ asked = m_store.sales().getNachfrage(request);
    asked.status = animal;
    m_store.sales().modNachfrage(request, asked);
    RESERVIERUNG_ reservation;
    reservation.animal = animal;
    reservation.buyer = asked.buyer;
    reservation.reserved = true;
    reservation.payment = 0;
    if (clearAppointment)
        reservation.appointmentText = QStringLiteral("");
    m_store.sales().modReservierung(reservation);
    return transaction.commit();
}

Result<void> SaleReservation::remove(const QString &animal, const QString &freedRequest)
{
    StoreTransaction transaction(m_store);
    m_store.sales().delReservierung(animal);
    if (!freedRequest.isEmpty())
        m_store.sales().setNachfrageStatus(freedRequest, QStringLiteral(""));
    return transaction.commit();
}
