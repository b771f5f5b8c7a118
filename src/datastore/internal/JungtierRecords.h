#pragma once

#include "ColourRows.h"
#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "TOD_.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class StoreAddresses;
class StoreStock;
struct ABGABE_;
struct COLORDATA_;
struct COLOR_;
struct JUNGTIER_;
struct TOD_;

// Young animals (litanim.dbf) and their colour rows (litcolbas.dbf), with what
// hangs on a young's key elsewhere: its reservation (have.dbf) and weighings
// (juwati.dbf).
//
// A delete that walks a table only marks rows; every touched table is packed
// once when the walk is over. Packing renumbers the rows, so packing inside a
// walk would lose the walk's place.
class JungtierRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    JungtierRecords(StoreCore &core, StoreAddresses &addresses, StoreStock &stock);

    void add(const JUNGTIER_ &young);
    JUNGTIER_ get(const QString &id); // the buyer's designation in place of the key, the remark as stored
    // A buyer slot that still holds the designation read keeps the stored buyer key.
    void mod(const QString &id, const JUNGTIER_ &young);
    void modFromStamm(const QString &id, const JUNGTIER_ &young);
    void del(const QString &id); // with its reservation, colour row and weighings
    void setStamm(const QString &id, const QString &stammId, const QString &name);
    void setTod(const QString &id, const TOD_ &death);
    void setBecken(const QString &id, const QString &becken);
    void setAbgabe(const QString &id, const ABGABE_ &handOver);
    void clearAbgabe(const QString &id);
    void setEx1(const QString &id, const QString &text);
    void setEx2(const QString &id, const QString &text);
    void setCode(const QString &id, const QString &text);
    QStringList eltern(const QString &id); // mother, father, litter date; empty when missing

    void addColor(const QString &id, const COLOR_ &colour);
    void modColor(const QString &id, const COLOR_ &colour);
    COLORDATA_ color(const QString &id, bool reduced);
    bool delColor(const QString &id);

    void delReservierung(const QString &id);
    void delWaagen(const QString &id);

    // What a read gives in place of a stored buyer key.
    QString buyerDesignation(const QString &storedKey);
    // Marks the litter's young deleted with their reservations and colour rows.
    void dropYoungOfWurf(const QString &wurf, QList<store::TableId> &touched);
    void packTouched(const QList<store::TableId> &touched);

private:
    void dropYoungRow(bool withWeighings, QList<store::TableId> &touched);
    bool dropReservierung(const QString &id);
    void dropWaagen(const QString &id);
    void write(const QString &id, const StoreCore::Fill &fill);

    StoreCore &m_core;
    StoreAddresses &m_addresses;
    StoreStock &m_stock;
    ColourRows m_colours;
};
