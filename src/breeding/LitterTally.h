#pragma once

#include <QCoreApplication>
#include <QString>

struct JUNGTIER_;

// Counts over litters and their young for the pair and animal statistics:
// litter sizes, sexes and what became of every young. Each young is dead,
// handed over, in the stock or available (in that order of tests); reserved
// and its sex are counted besides.
class LitterTally
{
    Q_DECLARE_TR_FUNCTIONS(LitterTally)

public:
    unsigned litters = 0;
    unsigned young = 0;
    unsigned largest = 0;
    unsigned smallest = 0; // 0: not yet set, or a litter without young was seen
    unsigned females = 0;
    unsigned males = 0;
    unsigned unknownSex = 0;
    unsigned handedOver = 0;
    unsigned dead = 0;
    unsigned stillborn = 0;
    unsigned inStock = 0;
    unsigned available = 0;
    unsigned reserved = 0;

    // Walks the litter's young through the data store and counts them.
    void addLitter(const QString &litterId);
    // Counts one young of the litter being added.
    void addYoung(const JUNGTIER_ &animal, bool isReserved);
    // Counts a litter of the given size (its young counted separately).
    void addSize(unsigned size);

    QString perLitterText() const;                   // 2 significant digits, "0" without young
    QString shareText(unsigned count) const;         // percent, 3 significant digits, "0.00" for none
    QString mortalityText(bool twoDecimals) const;   // "0" without young
    QString handOverAgeText(bool twoDecimals) const; // 100 - mortality; "0" without young

    // The HTML rows of the sexes and of the states; every value is a number.
    QString sexBlock() const;
    QString statusBlock() const;
};
