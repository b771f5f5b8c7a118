#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class AddressRows;
class StoreCore;
struct HERKUNFT_;
namespace xbase {
class Table;
} // namespace xbase

// Origins: the breeders and sellers animals come from (origin.dbf). The user's
// own breeding is an origin too, whose address is the owner's.
class HerkunftRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    HerkunftRecords(StoreCore &core, AddressRows &addresses);

    QString idByName(const QString &designation); // the ID as stored
    // The designation as stored that the given one names apart from letter
    // case and outer blanks (an exact match first); null when none does.
    QString designationLike(const QString &designation);
    QString add(const HERKUNFT_ &origin, bool designationOnly);
    void mod(const HERKUNFT_ &origin);
    // Town and contact columns of the origin of member 1; the others and the remark stay.
    void modContacts(const HERKUNFT_ &origin);
    bool del(const QString &key);
    HERKUNFT_ get(const QString &key);
    HERKUNFT_ getByName(const QString &designation);
    QStringList addressLines(const QString &designation); // nine lines; none when absent
    QString addressText(const QString &key, bool html);
    QString name(const QString &key);
    QString fullName(const QString &key);
    QString clan(const QString &key);
    QString clanByName(const QString &designation);
    void setClan(const HERKUNFT_ &origin); // member 9 into the origin named by member 2
    QStringList names();
    QList<HERKUNFT_> list(); // every origin in designation order, long addresses from their memos
    QString idByClan(const QString &clan);

private:
    void ensureMyBreeding();
    HERKUNFT_ fromRow(const xbase::Table &row, const QString &id, const QString &designation);

    StoreCore &m_core;
    AddressRows &m_addresses;
};
