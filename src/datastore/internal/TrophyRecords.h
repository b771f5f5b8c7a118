#pragma once

#include <QList>
#include <QString>

class StoreCore;
struct TROPHY_;
namespace xbase {
class Table;
} // namespace xbase

// Show results (shf.dbf). The comment of an animal's earliest result is also
// the text printed beside it in pedigrees.
//
// The award text of a certificate lies in a row whose TID is "abs" followed by
// the animal's key. TID holds 7 characters, so from five-character keys on
// that TID would be cut and two animals (12345, 12346) would share one row.
// Such a key is kept whole in the info table instead, naming the ID of its own
// row, whose TID is a bare "abs" (no animal's key, so no list shows it). Rows
// written under a cut TID by earlier versions are still read while an animal
// has no row of its own.
class TrophyRecords
{
public:
    explicit TrophyRecords(StoreCore &core) : m_core(core) {}

    static QString awardTextKey(const QString &animal); // the TID of the animal's award text

    QString add(const TROPHY_ &result); // the new ID; null when it could not be stored
    QString findId(const QString &id);  // null when absent
    TROPHY_ get(const QString &id);     // without the animal; the memos as stored, line breaks kept
    void mod(const TROPHY_ &result);    // the animal stays; an unknown ID changes nothing
    bool del(const QString &id);
    // The lists and the award text read the memos on one line.
    QList<TROPHY_> list(const QString &animal); // the animal's results in TID tag order, with their IDs
    QList<TROPHY_> listByDate(); // every row in date order, with its animal, award texts included
    QString komment(const QString &animal);
    void setKomment(const TROPHY_ &result); // appends a row for an animal without results

private:
    enum class Memos { OnOneLine, AsStored };
    TROPHY_ readRow(const xbase::Table &row, Memos memos = Memos::OnOneLine) const;
    const xbase::Table *kommentRow(const QString &animal);
    bool fitsTid(const QString &tid);
    QString awardRowId(const QString &tid); // the row an award text of a long key owns; null when none
    void setLongKomment(const QString &tid, const QString &text);

    StoreCore &m_core;
};
