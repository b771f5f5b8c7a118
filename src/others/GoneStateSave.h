#pragma once

#include "Result.h"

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
    // The state chosen on the panel; a hand-over and a death may come together.
    enum class State { Standard, Breeding, ForSale, HandedOver, Deceased, HandedOverAndDeceased };

    struct Input
    {
        QString key;              // the animal saved
        QString currentKey;       // the animal the store holds as the current one
        unsigned lastStatus = 0;  // as the panel last stored or loaded it
        bool hasHandOver = false; // the panel knows of a hand-over row
        bool hasDeath = false;
        State state = State::Standard; // standard: with its sub-status
        int subStatus = 0;
        QString group;     // the breeding group's ID; empty: none chosen
        QString buyerId;   // chosen from the list
        QString buyerName; // typed: the buyer of that designation, added when there is none
        QString handOverDate;
        QString price;
        QString deathDate;
        QString cause;
    };

    struct Saved
    {
        unsigned status = 0;
        bool standard = false; // the animal returned to the standard state
        QString addedBuyer;    // the ID of a buyer added for the typed designation
        bool deathKept = false; // a death row to be removed could not be found to delete
    };

    explicit GoneStateSave(ObjectDataStore &store);

    Result<Saved> save(const Input &input);
    // The take-back row, the hand-over it undoes and the current animal's status.
    Result<void> takeBack(const QString &key, const RUECKNAHME_ &back);

private:
    void writeState(const Input &input, unsigned oldStatus, Saved &result);
    void writeHandOver(const Input &input, const QString &young, Saved &result);
    void writeDeath(const Input &input, const QString &young, unsigned &status);
    void writeLeft(const Input &input, unsigned status, unsigned oldStatus);
    void deleteLeavingRows(const Input &input);
    void returnToStandard(const Input &input, unsigned oldStatus, Saved &result);
    // As stored: the current animal in memory keeps a status a failed save wrote.
    unsigned storedStatus(const QString &key);
    QString buyerOf(const Input &input, Saved &result);

    ObjectDataStore &m_store;
};
