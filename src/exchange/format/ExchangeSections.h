#pragma once

#include <QString>

// The six sections of an exchange file, each the section's lines with "\n"
// after every line, its opening tag line included; empty when the file has none.
struct ExchangeSections
{
    QString stamm;
    QString baum;
    QString litter;
    QString krank;
    QString prausz;
    QString weight;

    bool isEmpty() const
    {
        return stamm.isEmpty() && baum.isEmpty() && litter.isEmpty() && krank.isEmpty() && prausz.isEmpty() &&
               weight.isEmpty();
    }
    bool operator==(const ExchangeSections &) const = default;
};
