#pragma once

#include <QHash>
#include <QString>

class StoreCore;
struct STAMMEXTRA_;

// The extra data of an animal (staaddbas.dbf): hairless loci and chip code. Rows
// are kept for stock animals, but every colour reader takes the hairless loci
// from here whatever the kind of animal.
class StammExtraRecords
{
public:
    explicit StammExtraRecords(StoreCore &core);

    static QString haired(); // the hairless loci of an animal that has none stored

    void add(const STAMMEXTRA_ &extra);
    STAMMEXTRA_ get(const QString &id);
    QString skin(const QString &id);    // the hairless loci, those of a haired animal when none are stored
    // The stored hairless loci of every animal that has a row, by ID fitted to
    // its width, in one walk (an animal without is haired()).
    QHash<QString, QString> storedSkins();
    void mod(const STAMMEXTRA_ &extra); // empty slots keep what is stored
    void delAll(const QString &id);

private:
    StoreCore &m_core;
};
