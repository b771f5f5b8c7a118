#pragma once

#include "ColourRows.h"
#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"

#include <QCoreApplication>
#include <QString>

class AnimalRows;
class StoreAddresses;
class StoreStock;
struct COLOR_;
struct FREMDTIERDATEN_;
struct FREMDTIER_;

// Foreign-bred animals ("u" keys): their rows (genealani.dbf), dates
// (oldiedates.dbf) and colour rows (frecolbas.dbf). Keys "as stored" keep their
// blank padding.
class FremdtierRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    FremdtierRecords(StoreCore &core, AnimalRows &animals, StoreAddresses &addresses, StoreStock &stock);

    QString add(const FREMDTIER_ &animal); // null when no key is free
    void mod(const QString &key, const FREMDTIER_ &animal);
    void del(const QString &key);          // links naming the key in other rows stay
    FREMDTIER_ get(const QString &key);    // id "nf" when absent
    QString name(const QString &key);      // null when absent
    QString idByName(const QString &name); // as stored, null when absent
    bool has(const QString &key);
    bool setEltern(const QString &key, const FREMDTIER_ &animal); // false when nothing could be written

    void addDaten(const FREMDTIERDATEN_ &dates);
    FREMDTIERDATEN_ daten(const QString &key);
    void modDaten(const QString &key, const FREMDTIERDATEN_ &dates);

    void addColor(const QString &key, const COLOR_ &colour);
    COLOR_ color(const QString &key);
    void modColor(const QString &key, const COLOR_ &colour); // no colour row without its animal
    bool delColor(const QString &key);

    bool isTierTot(const QString &key); // any animal key

private:
    StoreCore &m_core;
    AnimalRows &m_animals;
    StoreAddresses &m_addresses;
    StoreStock &m_stock;
    ColourRows m_colours;
};
