#pragma once

#include <QString>

class StoreCore;

// Free remarks keyed by the ID of a record elsewhere: bem.dbf for stock
// animals, bem2.dbf as a second memo per ID (litters, young, breeding pairs,
// stock animals). Remarks read back on one line.
class BemerkungRecords
{
public:
    explicit BemerkungRecords(StoreCore &core);

    QString get(const QString &id); // null when the ID has none
    QString getRaw(const QString &id); // as stored, line breaks kept; null when the ID has none
    void set(const QString &id, const QString &text);
    bool del(const QString &id);
    QString get2(const QString &id); // null when the ID has none
    QString get2Raw(const QString &id); // as stored, line breaks kept; null when the ID has none
    void set2(const QString &id, const QString &text); // an empty text adds no row
    bool del2(const QString &id); // else the bem.dbf remark of the ID

private:
    StoreCore &m_core;
};
