#pragma once

#include "ParentSource.h"

// The parents as the data store records them: a foreign-bred animal's own row,
// a young animal's litter, every other animal's parents row. Young keys count
// as known animals whether or not their litter still exists.
class StoreParentSource : public ParentSource
{
public:
    Parents parents(const QString &key) override;
    bool isKnown(const QString &key) override;
    QString name(const QString &key) override;
    QString colorNames(const QString &key) override;
};
