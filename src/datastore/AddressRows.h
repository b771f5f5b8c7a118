#pragma once

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <QString>

// The columns the address tables share (origin.dbf, export.dbf, addadd.dbf,
// azt.dbf) and the address memos (address_add.dbf). An e-mail or web address too
// long for its column lives in the memo keyed by the owner's ID and a suffix;
// the column then holds the marker.
//
// The record templates take any address record whose members are named after
// the columns (anrede, vorname, nachname, strasse, plz, ort, telp, teld, fax, bem).
class AddressRows
{
public:
    explicit AddressRows(StoreCore &core);

    // The plain columns from ANREDE to FAX and the remark; null members are left out.
    template<class Address>
    static void writeIfSet(rows::FieldWriter &w, const Address &address)
    {
        w.textIfSet(col::ANREDE, address.anrede)
            .textIfSet(col::VORNAME, address.vorname)
            .textIfSet(col::NACHNAME, address.nachname)
            .textIfSet(col::STRASSE, address.strasse)
            .textIfSet(col::PLZ, address.plz)
            .textIfSet(col::ORT, address.ort)
            .textIfSet(col::TELP, address.telp)
            .textIfSet(col::TELD, address.teld)
            .textIfSet(col::FAX, address.fax)
            .memoIfSet(col::BEM, address.bem);
    }

    // The plain columns from ANREDE to FAX, simplified, and the remark.
    template<class Address>
    static void read(const xbase::Table &row, Address &address)
    {
        address.anrede = rows::text(row, col::ANREDE);
        address.vorname = rows::text(row, col::VORNAME);
        address.nachname = rows::text(row, col::NACHNAME);
        address.strasse = rows::text(row, col::STRASSE);
        address.plz = rows::text(row, col::PLZ);
        address.ort = rows::text(row, col::ORT);
        address.telp = rows::text(row, col::TELP);
        address.teld = rows::text(row, col::TELD);
        address.fax = rows::text(row, col::FAX);
        address.bem = rows::memo(row, col::BEM).simplified();
    }

    // What MAIL or HTTP holds for the text: the text, or the marker when it is too long.
    static QString columnText(const QString &text);
    // Stores a text too long for its column in the memo of the key.
    void storeLongText(const QString &memoKey, const QString &text);
    // MAIL or HTTP of the row, from the memo of the key when the column holds the marker.
    QString longText(const xbase::Table &row, const QString &column, const QString &memoKey);

    // The address memos
    void addMemo(const QString &key, const QString &text); // overwrites an existing memo
    void modMemo(const QString &key, const QString &text); // adds a missing memo
    QString memo(const QString &key);                      // empty when absent

private:
    StoreCore &m_core;
};
