#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class StoreCore;
struct RESERVIERUNG_;
namespace xbase {
class Table;
} // namespace xbase

// Reservations of animals for buyers (have.dbf), at most one row per animal. A
// row whose flag is cleared keeps the appointment and payment. Deleting the
// row of an animal is the young animals' business (JungtierRecords).
class ReservierungRecords
{
public:
    explicit ReservierungRecords(StoreCore &core);

    void add(const RESERVIERUNG_ &reservation);
    void mod(const RESERVIERUNG_ &reservation); // appends when the animal has no row
    RESERVIERUNG_ get(const QString &animal);
    // Every row by its simplified animal key, the first where a damaged table repeats one.
    QHash<QString, RESERVIERUNG_> byAnimal();
    void setArt(const QString &animal, const QString &payment);
    int count(const QString &buyer);
    QStringList reservedOfBuyer(const QString &buyer); // as stored
    QStringList reserved();                            // as stored

private:
    static RESERVIERUNG_ read(const xbase::Table &row);

    StoreCore &m_core;
};
