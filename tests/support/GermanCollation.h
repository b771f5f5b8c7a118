#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <algorithm>

// The names in the order German collation gives them, independent of how the
// program sorts: what a list sorted for a German reader must show.
inline QStringList inGermanOrder(QStringList names)
{
    const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(names.begin(), names.end(), collator);
    return names;
}
