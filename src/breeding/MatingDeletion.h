#pragma once

#include <QString>

// Deletes a breeding-pair entry with its remark in one transaction. A litter in
// foreign breeding belongs to its entry alone and goes with it; a recorded
// litter is never touched. A failed write (told by the store) leaves every
// table as it was.
class MatingDeletion
{
public:
    static bool run(const QString &entryId, const QString &litterId);
};
