#pragma once

#include "Result.h"
#include "WAAGE_.h"

#include <QCoreApplication>
#include <QString>

class ObjectDataStore;

// What the upper section of the status page writes for a stock animal, as one
// store transaction: the record of how it came into the stock and its birth
// weight (a bought animal's weighing, or the litter weighing of an animal of
// an own litter). A failed write (told by the store) leaves every table as it was.
class ArrivalSave
{
    Q_DECLARE_TR_FUNCTIONS(ArrivalSave)

public:
    struct Purchase
    {
        QString animal;
        QString origin; // the breeder it was bought from
        QString birthText;
        QString gotText;
        QString price; // as stored
        QString remark;
        QString weight;     // the birth weight typed; empty: none written
        QString weighingId; // the weighing a save before wrote; empty: none known
    };

    struct OwnBreeding
    {
        QString animal;
        QString young; // its key in its litter
        QString birthText;
        QString remark;
        QString weight; // the birth weight; empty adds no weighing
    };

    explicit ArrivalSave(ObjectDataStore &store);

    // Answers the birth weighing written (without its ID when it was new; empty when none).
    Result<WAAGE_> savePurchase(const Purchase &purchase);
    Result<void> saveOwnBreeding(const OwnBreeding &own);

private:
    void writeBirthWeighing(const Purchase &purchase, WAAGE_ &weighing);
    void writeYoungWeight(const OwnBreeding &own);

    ObjectDataStore &m_store;
};
