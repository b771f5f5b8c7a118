#pragma once

#include "STAMMTIER_.h"
#include "ABSTAMMUNG_.h"
#include "COLOR_.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

class ElternRecords;
class StammColorRecords;
class StammExtraRecords;
class StoreAddresses;
class StoreCore;
struct ABSTAMMUNG_;
struct COLOR_;
namespace xbase {
class Table;
} // namespace xbase

// The stock animals (basis.dbf) and the copy of the current animal that the
// windows read without a lookup. Deleting an animal takes its purchase rows,
// colour row and extras with it.
class StammRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StammRecords(StoreCore &core, StoreAddresses &addresses, ElternRecords &parents, StammColorRecords &colours,
                 StammExtraRecords &extras);

    QString add(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent);
    STAMMTIER_ get(const QString &id); // id "nf" when absent
    void mod(const STAMMTIER_ &animal, const COLOR_ &colour);
    bool del(const QString &id);
    QString field(const QString &id, int code); // null when absent or on a bad code
    void setField(const QString &id, const QString &value, int code);
    int subStatus(const QString &id);
    QString statusText(const QString &id); // empty for code 5 and above and for an unknown sub-status
    QList<int> pixList(const QString &id);
    QString code(const QString &id);
    void setLinie(const QString &id, const QString &linie);
    bool clearBecken(const QString &becken);
    ABSTAMMUNG_ abstammung(const QString &id);
    QString picturePath(const QString &id);
    xbase::Table *find(const QString &id); // basis.dbf on the animal's row, or nullptr

    bool loadCurrent(const QString &id);
    // Reads the current animal's copy again, after writes that bypassed it.
    void reloadCurrent();
    const STAMMTIER_ &current() const { return m_current; }
    void clearCurrent();
    void setCurrentField(const QString &value, int code);
    bool delCurrent();
    void setCurrentPix(int photoRow, int slot);
    void setCurrentPixText(const QString &text);
    bool currentHasZuchtpaar(bool male);
    bool currentHasWurf(bool male);

private:
    void advanceStudbookRule(const QString &code, const QDate &birth);
    void copyRowToCurrent(const xbase::Table &row, bool loading);

    StoreCore &m_core;
    StoreAddresses &m_addresses;
    ElternRecords &m_parents;
    StammColorRecords &m_colours;
    StammExtraRecords &m_extras;
    STAMMTIER_ m_current;
};
