#pragma once

#include "ColourRows.h"
#include "COLORDATA_.h"
#include "FREMDTIER_.h"
#include "NOTTIERDATEN_.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AnimalRows;
class StoreAddresses;
class StoreStock;
struct COLORDATA_;
struct FREMDTIER_;
struct NOTTIERDATEN_;

// Guest and emergency animals ("g" keys): their rows (notani.dbf), stays
// (notdates.dbf) and colour rows (notcolbas.dbf). The colour of the animal row
// and the remarks are memos.
class NottierRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    NottierRecords(StoreCore &core, AnimalRows &animals, StoreAddresses &addresses, StoreStock &stock);

    QString add(const FREMDTIER_ &animal); // null when no key is free
    FREMDTIER_ get(const QString &key);    // id "nf" when absent
    QString name(const QString &key);      // null when absent
    bool has(const QString &key);
    void mod(const QString &key, const FREMDTIER_ &animal);
    void del(const QString &key);
    QStringList texts(bool males);
    QStringList ids(); // in ID order

    void addDaten(const NOTTIERDATEN_ &stay);
    NOTTIERDATEN_ daten(const QString &key);
    void modDaten(const QString &key, const NOTTIERDATEN_ &stay);

    void addColor(const QString &key, const COLORDATA_ &colour);
    COLORDATA_ color(const QString &key);
    void modColor(const QString &key, const COLORDATA_ &colour);
    void delColor(const QString &key);

private:
    StoreCore &m_core;
    AnimalRows &m_animals;
    StoreAddresses &m_addresses;
    StoreStock &m_stock;
    ColourRows m_colours;
};
