#pragma once

#include "COLOR_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "Result.h"
#include "STAMMTIER_.h"

#include <QString>

class ObjectDataStore;

// Stores what the new-animal wizard holds as one store transaction: the origin
// (new ones with their address), the stock animal with its colour, extras and
// picture, its size, litter strength and defects, the purchase record with the
// birth weight, and for a young of an own litter the young's copy and the
// parents. A failed write (told by the store) leaves every table as it was.
class WizardEntrySave
{
public:
    struct Input
    {
        bool ownYoung = false;
        STAMMTIER_ animal; // cage, group and origin are the save's
        QString cage;      // the cage's and breeding group's names, empty for none
        QString group;
        COLOR_ colour;
        QString chip;
        QString picture;   // the copied picture's path, empty for none
        HERKUNFT_ origin;  // its designation as typed, empty for none; the rest for a new origin
        QString bodySize;
        QString litterSize;
        QString defects;
        HERKUNFTTIER_ arrival;  // day, remark and price of a bought animal
        QString birthWeight;    // grams, of a bought animal
        QString weighingReason; // the birth weight's reason, in the user's language
        QString young;          // the young it was, empty for none
    };

    explicit WizardEntrySave(ObjectDataStore &store);

    // The new animal's key, empty when a write failed.
    Result<QString> create(const Input &input);

private:
    QString storeOrigin(const Input &input);
    void storeDetails(const Input &input, const QString &id);
    void storeBought(const Input &input, const QString &id, const QString &originId);
    void storeYoungLinks(const Input &input, const QString &id);

    ObjectDataStore &m_store;
};
