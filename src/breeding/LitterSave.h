#pragma once

#include "COLORDATA_.h"
#include "ForeignAnimalSave.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "LitterRemarks.h"
#include "LitterWeighings.h"
#include "Result.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ObjectDataStore;
struct STAMMTIER_;
struct WURF_;

// Writes what the litter dialog holds: a new litter with all its young, or the
// changed parts of an existing one, as one store transaction: a failed write
// (told by the store) leaves every table as it was. Of a stored young only
// the rows whose values differ from the stored ones are written.
class LitterSave
{
    Q_DECLARE_TR_FUNCTIONS(LitterSave)

public:
    // What the editor keeps of a young besides its record and colour.
    struct YoungExtras
    {
        QString price;
        QString handOverRemark;
        QString defects;
        QString birthWeight; // grams
        QString castration;  // date text followed by "§§"
    };

    struct Young
    {
        JUNGTIER_ record; // the buyer by designation
        COLORDATA_ colour;
        YoungExtras extras;
    };

    struct Input
    {
        QString litterId; // empty for a new litter
        QString mother;
        QString father;
        QString dateText; // in the user's date format
        QString loadedDateText; // as loading showed it; a stored young keeps its birth date while they agree
        QString designation;
        QStringList presentNumbers; // the young of the list, in its order
        QStringList addedNumbers;
        QStringList touchedNumbers;  // changed or deleted
        QHash<QString, Young> young; // by number
        QString rule;                // the studbook rule as the dialog left it
        QString storedRule;          // and as it was read
        bool baseChanged = false;
        bool remarksChanged = false;
        bool weightsChanged = false;
        bool adjustStockBirthDates = false;
        LitterRemarks remarks;
        LitterWeighings weighings;
        // A partner the user entered as a foreign-bred animal: written with the
        // litter, its key becomes the mother or father left empty above.
        std::optional<ForeignAnimalSave::Entry> newPartner;
        bool newPartnerIsFather = false;
    };

    explicit LitterSave(ObjectDataStore &store);

    // Each answers the litter's ID.
    Result<QString> create(const Input &input);
    Result<QString> update(const Input &input);
    // The weighing page's cells under the litter; answers the litter's weighing days as they now stand.
    Result<QStringList> saveWeights(const QString &litterId, const LitterWeighings &weighings, bool newLitter);

    // Mother and father from the current animal's sex and the partner's key;
    // false when the sex is none of the three.
    static bool placeParents(WURF_ &litter, const STAMMTIER_ &current, const QString &partner);

private:
    // The parents with a new partner written in the empty place.
    void placeNewPartner(const Input &input, WURF_ &litter);
    void writeYoung(const Input &input, const QString &litterId, const QString &number, bool added,
                    bool withBirthWeight);
    // A stored young's rows whose values differ from the stored ones.
    void writeStoredYoung(const Input &input, const QString &number, JUNGTIER_ young, bool withBirthWeight);
    // The young's weight in the birth column as the editor leaves it.
    JUNGWAAGE_ birthWeight(const Input &input, const QString &number, const QString &youngId) const;
    QString buyerKey(const QString &designation);
    void saveWurfBemerkung(const QString &litterId, const LitterRemarks &remarks);
    void saveJungtierBemerkungen(const QString &litterId, const LitterRemarks &remarks);
    void adjustStockBirthDates(const QString &litterId, const QString &day);
    void writeWeights(const QString &litterId, const LitterWeighings &weighings, bool newLitter,
                      QStringList *dates = nullptr);
    void writeWeight(const QString &litterId, const LitterWeighings &weighings, int row, int column);
    void dropMarkDate(const QString &youngId, const QString &day);

    ObjectDataStore &m_store;
};
