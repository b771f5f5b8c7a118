#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

class ObjectDataStore;

// Moves a stock animal or a young to another cage in one transaction; the young
// in keptYoung stay in the old cage. A failed write (told by the store) leaves
// every table as it was.
class CageMove
{
public:
    explicit CageMove(ObjectDataStore &store);

    Result<void> move(const QString &key, bool young, const QString &newCage, const QStringList &keptYoung,
                      const QString &oldCage);

private:
    ObjectDataStore &m_store;
};
