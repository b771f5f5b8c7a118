/*
 * Keeps the cash book's seven category names in one static list built on first use, and the
 * bookable names in a second static list made from its first six.
 */
#include "KassenKategorien.h"

const QStringList &KassenKategorien::all()
{
    static const QStringList names{QStringLiteral("Food"),        QStringLiteral("Straw/Hay"),
                                   QStringLiteral("Vet/Medicine"), QStringLiteral("Equipment"),
                                   QStringLiteral("Cages/Boxes"),  QStringLiteral("Other"),
                                   QStringLiteral("Advertisement")};
    return names;
}

const QStringList &KassenKategorien::bookable()
{
    // mid(0, 6) takes entries 0 to 5, so "Advertisement", the seventh, is the only name left out.
    static const QStringList names = all().mid(0, 6);
    return names;
}
