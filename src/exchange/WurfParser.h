#pragma once

#include <QObject>
#include <QString>

// Stores a pending litter text for a stock animal just created: every litter
// block ("<date>", "<coparent>...(ext)", its "<child>" rows, "</w>") becomes a
// litter with the new animal and its partner, created as a foreign-bred
// animal, as parents, and the young of the block numbered from 1. A block
// without its partner text ends the reading. All work is done in the
// constructor, as one store transaction: a failed write leaves the tables as
// they were.
class WurfParser : public QObject
{
    Q_OBJECT
public:
    WurfParser(const QString &text, const QString &animalId);

    int litterCount() const { return m_litters; } // 0 when a write failed
    // False when a write failed (the store has told the user).
    bool ok() const { return m_ok; }

private:
    QString storePartner(const QString &partnerText);
    void storeYoung(const QString &litterId, const QString &youngText);

    QString m_picture;
    int m_litters = 0;
    bool m_ok = true;
};
