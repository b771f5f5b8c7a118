#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// What the payment dialog writes, as one store transaction: the payment state
// with the total price, or the whole reservation with them (a buyer not known
// yet entered on the way, the request that held the animal given free). A
// failed write is told by the store and leaves every table as it was, so the
// same input may simply be written again.
class SalePayment
{
public:
    explicit SalePayment(ObjectDataStore &store);

    // deposit as stored: "0" not paid, "1111" paid in full, else the deposit.
    // An empty total leaves the price as it is.
    Result<void> pay(const QString &animal, const QString &deposit, const QString &total);

    struct Reservation
    {
        QString animal;
        QString buyer; // the buyer's designation; empty: none
        QString appointmentText;
        QString remark;
        QString deposit;
        QString total;
        QString freedRequest; // the request that held the animal; empty: none
    };
    Result<void> reserve(const Reservation &reservation);

private:
    void writePrice(const QString &animal, const QString &total);

    ObjectDataStore &m_store;
};
