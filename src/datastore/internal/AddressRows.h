#pragma once

#include "AddressLongTexts.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "ADRESSE_.h"

#include "NAMEIDLISTEN_.h"

#include <QString>
#include <QStringList>

struct ADRESSE_;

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
        writePlain(w, address, true);
        w.memoIfSet(col::BEM, address.bem);
    }

    // The plain columns from ANREDE to FAX, every one; a null member stores blanks.
    template<class Address>
    static void writeAll(rows::FieldWriter &w, const Address &address)
    {
        writePlain(w, address, false);
    }

    // The memo suffixes of an owner's e-mail and web address.
    struct MemoSuffixes
    {
        QString mail;
        QString web;
    };

    // Appends an origin or buyer keyed by the counter: what head writes, then,
    // unless designation-only, the plain columns and the e-mail and web address,
    // too long ones into the memos. The new ID; null when nothing was written.
    template<class Address>
    QString appendWithMemos(store::IdCounter counter, const Address &address, bool designationOnly,
                            const MemoSuffixes &suffixes, const StoreCore::Fill &head)
    {
        AddressLongTexts longTexts(*this);
        const auto key = m_core.appendWithNewKey(counter, [&](rows::FieldWriter &w) {
            head(w);
            if (designationOnly)
                return;
            writeIfSet(w, address);
            writeLongTexts(w, longTexts, rows::stored(w.table(), col::ID).trimmed(), address, suffixes);
        });
        return longTexts.finish(key.hasValue()) ? *key : QString();
    }

    // Overwrites the origin or buyer of the address's ID: BEZ trimmed, the plain
    // columns, what more writes, the e-mail and web address unless null, the remark.
    template<class Address>
    void overwriteWithMemos(store::TableId table, const Address &address, const MemoSuffixes &suffixes,
                            const StoreCore::Fill &more)
    {
        AddressLongTexts longTexts(*this);
        const bool written = m_core.writeKeyRow(table, tag::ID, col::ID, address.id, [&](rows::FieldWriter &w) {
            w.text(col::BEZ, address.bez.trimmed());
            writeAll(w, address);
            more(w);
            writeLongTexts(w, longTexts, address.id.trimmed(), address, suffixes);
            w.memo(col::BEM, address.bem);
        });
        longTexts.finish(written);
    }

    // MAIL and HTTP of the row into the address, from the memos where the column holds the marker.
    template<class Address>
    void readWithMemos(const xbase::Table &row, Address &address, const MemoSuffixes &suffixes)
    {
        const QString owner = rows::stored(row, col::ID).trimmed();
        address.mail = longText(row, col::MAIL, owner + suffixes.mail);
        address.http = longText(row, col::HTTP, owner + suffixes.web);
    }

    void dropMemos(const QString &owner, const MemoSuffixes &suffixes); // owner: the ID as stored

    // The plain columns from ANREDE to FAX, simplified, and the remark as stored,
    // for an editor to write back what it did not change.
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
        address.bem = rows::orEmpty(rows::memo(row, col::BEM)); // an empty remark is empty, never null
    }

    // An address as a list shows it: the remark and the long e-mail and web
    // addresses simplified, on one line.
    template<class Address>
    static Address listed(Address address)
    {
        address.bem = rows::simplifiedText(address.bem);
        address.mail = rows::simplifiedText(address.mail);
        address.http = rows::simplifiedText(address.http);
        return address;
    }

    // First name, one blank, last name; the fallback when that is blank.
    static QString displayName(const QString &vorname, const QString &nachname, const QString &fallback);
    // The three-line address block: name, street, postcode and town; every line even when empty.
    static QString block(const QString &name, const QString &street, const QString &plz, const QString &ort,
                         bool html);

    // Every member of a read address is a text, never null: here all empty but
    // the ID and designation given, and the display name null.
    static ADRESSE_ emptyAddress(const QString &id, const QString &designation);
    // Members 2 to 14 of the row; MAIL and HTTP as stored.
    static ADRESSE_ address(const xbase::Table &row);

    // Readers the address tables share.
    // The address of the designation: the stored ID, the designation passed in,
    // the display name; when absent only the designation. row tells which row was read.
    ADRESSE_ byName(store::TableId table, const QString &designation, const xbase::Table **row = nullptr);
    QString name(store::TableId table, const QString &id);              // BEZ; null when absent
    // The ID as stored, or trimmed; null when absent.
    QString idByName(store::TableId table, const QString &designation, bool trimmed = false);
    enum class Names { NonEmpty, All, Raw };
    QStringList names(store::TableId table, const QString &tag, Names which);
    // The non-empty designations in the tag's order with their IDs beside them.
    NAMEIDLISTEN_ nameIds(store::TableId table, const QString &tag);
    // Visits every row of the table in the tag's order.
    void forEachByTag(store::TableId table, const QString &tag, const StoreCore::Visit &visit);

    // What MAIL or HTTP holds for the text: the text, or the marker when it is too long.
    static QString columnText(const QString &text);
    static bool isLong(const QString &text);
    // Whether the memo key of the owner and the suffix fits the memo table's key column.
    bool memoKeyFits(const QString &key);
    // MAIL or HTTP of the row, from the memo of the key when the column holds the marker.
    QString longText(const xbase::Table &row, const QString &column, const QString &memoKey);

    // The address memos
    void addMemo(const QString &key, const QString &text); // overwrites an existing memo
    void modMemo(const QString &key, const QString &text); // adds a missing memo
    QString memo(const QString &key);                      // as stored; empty when absent
    bool hasMemo(const QString &key);
    void dropMemo(const QString &key); // deletes, packs and compresses

    StoreCore &core() { return m_core; }

private:
    template<class Address>
    static void writePlain(rows::FieldWriter &w, const Address &address, bool skipNull)
    {
        const auto put = [&](const QString &column, const QString &value) {
            if (!skipNull || !value.isNull())
                w.text(column, value);
        };
        put(col::ANREDE, address.anrede);
        put(col::VORNAME, address.vorname);
        put(col::NACHNAME, address.nachname);
        put(col::STRASSE, address.strasse);
        put(col::PLZ, address.plz);
        put(col::ORT, address.ort);
        put(col::TELP, address.telp);
        put(col::TELD, address.teld);
        put(col::FAX, address.fax);
    }

    template<class Address>
    static void writeLongTexts(rows::FieldWriter &w, AddressLongTexts &longTexts, const QString &owner,
                               const Address &address, const MemoSuffixes &suffixes)
    {
        longTexts.write(w, owner, col::MAIL, suffixes.mail, address.mail);
        longTexts.write(w, owner, col::HTTP, suffixes.web, address.http);
    }

    bool refuseLongKey(const QString &key);

    StoreCore &m_core;
};
