#pragma once

#include "CabArchive.h"
#include "Result.h"

#include <QList>
#include <QString>

// Writes a Microsoft Cabinet file of one MSZIP folder: the files' bytes run
// on in one stream cut into blocks of 32 KB, each a deflate stream of its own
// (no history across blocks), so blocks compress on all cores at once.
class CabWriter
{
    Q_DECLARE_TR_FUNCTIONS(CabWriter)
public:
    static constexpr int BlockSize = 32768;

    static Result<void> write(const QString &target, const QList<CabEntry> &entries,
                              const CabArchive::Progress &progress = {});
};
