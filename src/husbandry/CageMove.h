#pragma once

#include <QString>
#include <QStringList>

// Moves a stock animal or a young to another cage in one transaction; the young
// in keptYoung stay in the old cage. A failed write (told by the store) leaves
// every table as it was.
class CageMove
{
public:
    static bool run(const QString &key, bool young, const QString &newCage, const QStringList &keptYoung,
                    const QString &oldCage);
};
