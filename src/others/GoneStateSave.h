#pragma once

#include <QString>

class ObjectDataStore;
struct RUECKNAHME_;

// What the lower section of the status page writes for a stock animal, as one
// store transaction: its status code (with sub-status or breeding group), the
// hand-over and death rows, their mirror in an own litter's young row, and the
// empty cage of an animal that left. A failed write (told by the store) leaves
// every table as it was.
class GoneStateSave
{
public:
    struct Input
    {
        QString key;              // the animal saved
        QString currentKey;       // the animal the store holds as the current one
        unsigned lastStatus = 0;  // as the panel last stored or loaded it
        bool hasHandOver = false; // the panel knows of a hand-over row
        bool hasDeath = false;
        bool nothingChecked = false; // no state chosen: a standard animal with its sub-status
        bool breeding = false;
        bool forSale = false;
        bool handedOver = false;
        bool deceased = false;
        int subStatus = 0;
        QString group;     // the breeding group's ID; empty: none chosen
        QString buyerId;   // chosen from the list
        QString buyerName; // typed: the buyer of that designation, added when there is none
        QString handOverDate;
        QString price;
        QString deathDate;
        QString cause;
    };

    struct Result
    {
        bool ok = false;
        unsigned status = 0;
        bool standard = false; // the animal returned to the standard state
        QString addedBuyer;    // the ID of a buyer added for the typed designation
        bool deathKept = false; // a death row to be removed could not be found to delete
    };

    explicit GoneStateSave(ObjectDataStore &store);

    Result save(const Input &input);
    // The take-back row, the hand-over it undoes and the current animal's status.
    bool takeBack(const QString &key, const RUECKNAHME_ &back);

private:
    bool writeState(const Input &input, unsigned oldStatus, Result &result);
    bool writeHandOver(const Input &input, const QString &young, Result &result);
    bool writeDeath(const Input &input, const QString &young, unsigned &status);
    bool writeLeft(const Input &input, unsigned status, unsigned oldStatus);
    bool deleteRowsAndReloadLists(const Input &input);
    bool returnToStandard(const Input &input, unsigned oldStatus, Result &result);
    // As stored: the current animal in memory keeps a status a failed save wrote.
    unsigned storedStatus(const QString &key);
    QString buyerOf(const Input &input, Result &result);

    ObjectDataStore &m_store;
};
