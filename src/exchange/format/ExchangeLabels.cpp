/*
 * Returns each fixed label list as a function-local static, built on the first call, so the
 * returned references stay valid for the program's lifetime.
 */
#include "ExchangeLabels.h"

namespace ExchangeLabels {

const QStringList &breeder()
{
    static const QStringList labels{"Short Name", "Title", "Name", "Address"};
    return labels;
}

const QStringList &colour()
{
    static const QStringList labels{"Color", "Color/Genotype", "Breed", "Breed/Genotype", "Carries for", "Eyes"};
    return labels;
}

const QStringList &coParent()
{
    static const QStringList labels{"Name", "Breeding Name", "Sex", "Date of Birth", "Breeder", "Breed/Color"};
    return labels;
}

} // namespace ExchangeLabels
