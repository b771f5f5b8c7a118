#pragma once

#include "HtmlFragment.h"

#include <QCoreApplication>
#include <QString>

struct WURF_;

// The litters section of a stock animal's sheets: every litter it had as
// mother (a female) or father (any other animal), in litter-tag order, each
// with its date, partner and numbered young. The data sheet and the matings
// and litters sheet share it; only their headings differ.
class ParentLitterRows
{
    Q_DECLARE_TR_FUNCTIONS(ParentLitterRows)

public:
    struct Headings
    {
        HtmlFragment mother; // over the litters of a female
        HtmlFragment father; // over those of any other animal
    };

    // Empty when the animal has no litter.
    static HtmlFragment rows(const QString &animalId, bool female, const Headings &headings);

private:
    static HtmlFragment litter(const WURF_ &litter, bool female, bool withAge);
    static HtmlFragment young(const WURF_ &litter, bool withAge);
};
