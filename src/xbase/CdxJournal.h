#pragma once

#include "Result.h"
#include "CdxPages.h"

#include <QString>

#include <vector>

namespace xbase {

// Pages of an index file changed in place under a journal: the journal with
// every page is written whole, then the pages, then the journal is removed.
// A kill among the pages leaves a whole journal, and whoever opens the table
// next writes its pages again (finish), so the file is never left half
// changed; a journal cut short was written before any page and is dropped.
// The pages carry the index's stamp, so a file that misses them anyway (a
// power cut before they reached the disk) is told by its hash.
class CdxJournal
{
public:
    static QString pathFor(const QString &tablePath); // hidden, beside the table
    static Result<void> write(const QString &journalPath, const QString &indexPath,
                              const std::vector<CdxPages::Page> &pages);
    // Writes the pages a whole journal holds and removes it; nothing when there is none.
    static Result<void> finish(const QString &journalPath);
};

} // namespace xbase
