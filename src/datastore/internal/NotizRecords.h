#pragma once

#include <QString>
#include <QStringList>

class StoreCore;
struct NAMEIDLISTEN_;
struct NOTIZ_;

// Notes of the notebook (notz.dbf), each filed under a book and found by its
// chapter title, which the notebook keeps unique.
class NotizRecords
{
public:
    explicit NotizRecords(StoreCore &core) : m_core(core) {}

    QString add(const NOTIZ_ &note);      // the new ID; null when it could not be stored
    NOTIZ_ get(const QString &chapter);   // title and text as stored; all members null when absent
    void mod(const QString &chapter, const NOTIZ_ &note);
    void del(const QString &chapter, const QString &book); // only a note of that book
    QString id(const QString &chapter);   // as stored; null when absent
    QString chapter(const QString &id);   // null when absent
    NAMEIDLISTEN_ chaptersOfBook(const QString &book); // titles and IDs as stored
    QStringList book0Texts();

private:
    StoreCore &m_core;
};
