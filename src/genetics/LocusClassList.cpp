/*
 * Crosses two tokens of one locus into four genotypes and groups them by class number.
 */
#include "LocusClassList.h"

#include "LocusTable.h"

LocusClassList LocusClassList::cross(Locus locus, const QString &first, const QString &second)
{
    LocusClassList list;
    const LocusTable &table = LocusTable::of(locus);
    const auto x = table.split(first);
    const auto y = table.split(second);
    // If either token cannot be split, the list stays empty, alleles included.
    if (!x || !y)
        return list;
    list.alleles = {x->first, x->second, y->first, y->second};
    for (const QString &xi : {x->first, x->second}) {
        for (const QString &yi : {y->first, y->second})
            list.combinations.append(table.compose(xi, yi));
    }
    for (const QString &genotype : std::as_const(list.combinations)) {
        const int number = table.classOf(genotype);
        qsizetype slot = list.classes.indexOf(number);
        if (slot < 0) {
            slot = list.classes.size();
            list.classes.append(number);
            list.classTexts.append(QString::number(number));
        }
        // Each combination is a quarter, e.g. classes 0, 0, 2, 0 give classes [0, 2] with shares
        // 0.75 and 0.25.
        list.classShares[static_cast<std::size_t>(slot)] += 0.25;
    }
    return list;
}
