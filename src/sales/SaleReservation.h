#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// The order book's reservations from its context menus, each as one store
// transaction: the reservation with the requests it takes or gives free. A
// failed write is told by the store and leaves every table as it was.
class SaleReservation
{
public:
    explicit SaleReservation(ObjectDataStore &store);

    // Reserves the animal unpaid and gives free the request that held it
    // (empty: none); blankBuyer empties the buyer and the appointment.
    Result<void> reserve(const QString &animal, const QString &freedRequest, bool blankBuyer);
    // Reserves the animal unpaid for the request's buyer and marks the request
    // with it; otherRequest, which held the animal, is given free (empty:
    // none); clearAppointment empties the appointment.
    Result<void> reserveFor(const QString &animal, const QString &request, const QString &otherRequest,
                            bool clearAppointment);
    // Deletes the reservation and gives the request free (empty: none).
    Result<void> remove(const QString &animal, const QString &freedRequest = QString());

private:
    ObjectDataStore &m_store;
};
