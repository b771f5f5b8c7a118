// The table files are a fixed file format: backups and restores move them between
// installations, so names, field order, types and widths never change. Some
// tables were first created with dates 10 or 50 wide and a memo 40 wide; those
// widths are kept here as declared, the engine stores dates 8 and memos 10 wide.

#include "StoreSchema.h"
#include "StoreColumns.h"

#include <array>

namespace storeschema {

using xbase::FieldSpec;
using xbase::FieldType;
using xbase::TagSpec;
using Id = store::TableId;
using Group = store::TableGroup;
using Counter = store::IdCounter;

namespace {

// C, D and M each build one field. C makes a character field of the given width, D a date field 8
// wide unless another width is given, and M a memo field 10 wide unless another width is given.
// All three pass 0 as the fourth member.
FieldSpec C(const QString &name, int width) { return {name, FieldType::Character, width, 0}; }
FieldSpec D(const QString &name, int width = 8) { return {name, FieldType::Date, width, 0}; }
FieldSpec M(const QString &name, int width = 10) { return {name, FieldType::Memo, width, 0}; }
// T and U build a tag over one field or an expression. U sets the third member true and T sets it
// false, and colourTags uses U exactly where it wants a unique ID tag.
TagSpec T(const QString &name, const QString &field) { return {name, field, false}; }
TagSpec T(const QString &name, const QString &first, const QString &second)
{
    // A two-field tag joins the field names with a plus sign, as in the NAME tag over
    // NACHNAME+VORNAME of the address tables.
    return {name, first + QLatin1Char('+') + second, false};
}
TagSpec U(const QString &name, const QString &field) { return {name, field, true}; }

// The colour rows of stock, young, foreign-bred and guest animals share their first seven fields.
QList<FieldSpec> colourFields()
{
    // The ID is 7 wide, as in the other tables, and the six texts are 60 wide each. Notcolbas
    // appends a ZUB memo after these through withMemo.
    return {C(col::ID, 7),     C(col::RASSE, 60), C(col::FARBE, 60), C(col::ZEICHNUNG, 60),
            C(col::RCODE, 60), C(col::FCODE, 60), C(col::ZCODE, 60)};
}

QList<TagSpec> colourTags(bool uniqueId)
{
    // Only colbas.dbf passes false and gets a plain ID tag; litcolbas, frecolbas and notcolbas get
    // a unique one.
    return {T(tag::RASSE, col::RASSE), T(tag::FARBE, col::FARBE), T(tag::ZEICHNUNG, col::ZEICHNUNG),
            uniqueId ? U(tag::ID, col::ID) : T(tag::ID, col::ID)};
}

// The address tables of buyers, other addresses and vets.
QList<FieldSpec> addressFields()
{
    // Fourteen fields ending in the BEM memo. origin.dbf spells out its own list instead, with a
    // CLAN field and a wider surname, mail and web cell.
    return {C(col::ID, 7),       C(col::BEZ, 30),  C(col::ANREDE, 15), C(col::VORNAME, 30), C(col::NACHNAME, 30),
            C(col::STRASSE, 30), C(col::PLZ, 5),   C(col::ORT, 30),    C(col::TELP, 20),    C(col::TELD, 20),
            C(col::FAX, 20),     C(col::MAIL, 30), C(col::HTTP, 30),   M(col::BEM)};
}

QList<TagSpec> fullAddressTags()
{
    // Used by addadd.dbf and azt.dbf. export.dbf shares the fields but indexes only BEZ, ID and
    // PLZ.
    return {T(tag::NAME, col::NACHNAME, col::VORNAME), T(tag::BEZ, col::BEZ), T(tag::ORT, col::ORT),
            U(tag::ID, col::ID), T(tag::PLZ, col::PLZ)};
}

QList<FieldSpec> withMemo(QList<FieldSpec> fields, const FieldSpec &memo)
{
    // The list arrives by value, so appending leaves the caller's list untouched.
    fields.append(memo);
    return fields;
}

std::array<TableSchema, store::TableCount> buildTables()
{
    // Each slot is indexed by the TableId's integer value, so the order of the set calls below
    // does not matter. Every TableId below store::TableCount needs a call, or it keeps a
    // default-built TableSchema.
    std::array<TableSchema, store::TableCount> t;
    // The lambda writes one table's file name, fields and tags into its slot. The field lists give
    // each record's columns in file order with their widths, and the tag lists give the index tags
    // each file carries. The store's lists walk by several of these tags: litanim.dbf's WID and
    // ABN, staab.dbf's ABAM and IDAB, and backrev.dbf's TID. U tags, such as have.dbf's over TID,
    // are the unique ones; T tags, such as backrev.dbf's TID, are not.
    auto set = [&t](Id id, const char *file, QList<FieldSpec> fields, QList<TagSpec> tags) {
        // The name is read as Latin-1, and the field and tag lists are moved into the slot.
        // Because the slot is chosen by the TableId, a second set for the same id would replace
        // the first.
        t[static_cast<int>(id)] = {QString::fromLatin1(file), std::move(fields), std::move(tags)};
    };

    set(Id::Basis, "basis.dbf",
        {C(col::ID, 7), C(col::NAME, 50), C(col::CLAN, 50), C(col::LINIE, 30), C(col::SEX, 8), D(col::BIRTH),
         C(col::HERKUNFT, 40), C(col::SPECIES, 7), C(col::PIX, 60), C(col::STATUS, 2), C(col::BECKEN, 7), C(col::ZL, 7),
         C(col::COLOR, 60), C(col::CODE, 50), C(col::SPOT, 1), C(col::EYES, 15), C(col::WID, 7)},
        {T(tag::NAME, col::NAME), T(tag::SEX, col::SEX), T(tag::STATUS, col::STATUS), T(tag::ID, col::ID),
         T(tag::BECKEN, col::BECKEN), T(tag::COLOR, col::COLOR), T(tag::HER, col::HERKUNFT)});
    set(Id::Colbas, "colbas.dbf", colourFields(), colourTags(false));
    set(Id::Staaddbas, "staaddbas.dbf",
        {C(col::ID, 7), C(col::SKIN, 20), C(col::X1, 100), C(col::X2, 60), C(col::X3, 60), C(col::X4, 60),
         C(col::X5, 10)},
        {T(tag::ID, col::ID)});
    set(Id::Favbas, "favbas.dbf",
        {C(col::RASSE, 70), C(col::FARBE, 70), C(col::ZEICHNUNG, 70), C(col::RCODE, 70), C(col::FCODE, 70),
         C(col::ZCODE, 70)},
        {T(tag::RASSE, col::RASSE), T(tag::FARBE, col::FARBE)});
    set(Id::Origin, "origin.dbf",
        {C(col::ID, 7), C(col::BEZ, 30), C(col::ANREDE, 15), C(col::VORNAME, 30), C(col::NACHNAME, 40),
         C(col::STRASSE, 30), C(col::PLZ, 5), C(col::ORT, 30), C(col::CLAN, 30), C(col::TELP, 20), C(col::TELD, 20),
         C(col::FAX, 20), C(col::MAIL, 50), C(col::HTTP, 50), M(col::BEM)},
        {T(tag::NAME, col::NACHNAME, col::VORNAME), T(tag::BEZ, col::BEZ), T(tag::ORT, col::ORT),
         T(tag::CLAN, col::CLAN), U(tag::ID, col::ID), T(tag::PLZ, col::PLZ)});
    set(Id::Originanim, "originanim.dbf",
        {C(col::ID, 7), C(col::T_ID, 7), D(col::GOT), C(col::EURO, 8), M(col::BEM), C(col::ART, 7)},
        {T(tag::ID, col::ID), U(tag::IDT, col::T_ID), T(tag::GOT, col::GOT), T(tag::ART, col::ART)});
    set(Id::Herkaddf, "herkaddf.dbf", {C(col::ID, 7), C(col::TID, 7), C(col::PRICE, 10), C(col::A1, 40), D(col::A2)},
        {U(tag::ID, col::ID), T(tag::IDT, col::TID)});
    set(Id::AddressAdd, "address_add.dbf", {C(col::ID, 7), M(col::ADDR)}, {U(tag::ID, col::ID)});
    set(Id::Litter, "litter.dbf", {C(col::ID, 7), C(col::MID, 7), C(col::PID, 7), D(col::DATE), C(col::ART, 7)},
        {T(tag::ID, col::ID), T(tag::MID, col::MID), T(tag::PID, col::PID), T(tag::ART, col::ART)});
    set(Id::Littername, "littername.dbf",
        {C(col::ID, 7), C(col::BEZ, 100), C(col::T1, 100), C(col::T2, 50), M(col::MEM)},
        {T(tag::ID, col::ID), T(tag::BEZ, col::BEZ), T(tag::T1, col::T1)});
    set(Id::Litanim, "litanim.dbf",
        {C(col::WID, 7), C(col::TID, 7), C(col::NAME, 40), C(col::SEX, 30), C(col::COLOR, 50), C(col::CODE, 50),
         C(col::COLOR_ADD, 60), C(col::EX1, 10), C(col::EX2, 10), C(col::EX3, 60), M(col::BEM), C(col::ABNEHMER, 30),
         D(col::ABAM), D(col::TODAM), C(col::URSACHE, 50), D(col::GEB), C(col::SID, 7), C(col::ART, 7)},
        {T(tag::NAME, col::NAME), T(tag::TID, col::TID), T(tag::WID, col::WID), T(tag::ABN, col::ABNEHMER),
         T(tag::ART, col::ART)});
    set(Id::Litcolbas, "litcolbas.dbf", colourFields(), colourTags(true));
    set(Id::Geneal1, "geneal1.dbf", {C(col::ID, 7), C(col::M, 7), C(col::V, 7)},
        {T(tag::ID, col::ID), T(tag::MAM, col::M), T(tag::PAP, col::V)});
    set(Id::Genealani, "genealani.dbf",
        {C(col::ID, 7), C(col::NAME, 30), C(col::COLOR, 50), C(col::CODE, 50), C(col::CLAN, 30), D(col::GEB),
         C(col::SEX, 9), C(col::PID, 7), C(col::MID, 7), C(col::ART, 7)},
        {T(tag::ID, col::ID), T(tag::NAME, col::NAME), T(tag::SEX, col::SEX), T(tag::ART, col::ART),
         T(tag::MID, col::MID), T(tag::PID, col::PID)});
    set(Id::Oldiedates, "oldiedates.dbf",
        {C(col::OLDIE, 7), D(col::AB), D(col::TOD), C(col::T1, 50), C(col::T2, 50), C(col::T3, 50), C(col::T4, 50)},
        {T(tag::OLDIE, col::OLDIE)});
    set(Id::Frecolbas, "frecolbas.dbf", colourFields(), colourTags(true));
    set(Id::Notani, "notani.dbf",
        {C(col::ID, 7), C(col::NAME, 30), C(col::COLOR, 50), C(col::CODE, 50), C(col::CLAN, 30), D(col::GEB),
         C(col::SEX, 9), C(col::PID, 7), C(col::MID, 7), C(col::ART, 7), M(col::MED)},
        {T(tag::ID, col::ID), T(tag::NAME, col::NAME), T(tag::SEX, col::SEX), T(tag::ART, col::ART),
         T(tag::MID, col::MID), T(tag::PID, col::PID)});
    set(Id::Notdates, "notdates.dbf",
        {C(col::OLDIE, 7), C(col::ABNEHMER, 8), D(col::TOD), C(col::VERTRAG, 2), D(col::VON), D(col::BIS),
         C(col::KOHLE, 10), C(col::PFAD, 90), D(col::F1, 50), C(col::F2, 8), C(col::NOTRUF, 30), M(col::BEM)},
        {T(tag::OLDIE, col::OLDIE)});
    set(Id::Notcolbas, "notcolbas.dbf", withMemo(colourFields(), M(col::ZUB)), colourTags(true));

    set(Id::Inforp, "inforp.dbf", {C(col::EINS, 40), C(col::ZWEI, 40)}, {T(tag::VORN, col::EINS)});
    set(Id::Props, "props.dbf", {C(col::WHAT, 50), C(col::PROP, 90)}, {U(tag::WHAT, col::WHAT)});
    set(Id::Addadd, "addadd.dbf", addressFields(), fullAddressTags());
    set(Id::Export, "export.dbf", addressFields(), {T(tag::BEZ, col::BEZ), U(tag::ID, col::ID), T(tag::PLZ, col::PLZ)});
    set(Id::Staab, "staab.dbf",
        {C(col::ID, 7), C(col::IDAB, 7), D(col::ABAM), C(col::PREIS, 8), C(col::ART, 7), M(col::BEM)},
        {U(tag::ID, col::ID), T(tag::IDAB, col::IDAB), T(tag::ABAM, col::ABAM), T(tag::PREIS, col::PREIS),
         T(tag::ART, col::ART)});
    set(Id::Stato, "stato.dbf", {C(col::ID, 7), D(col::WANN), M(col::WARUM, 40), C(col::ART, 7)},
        {T(tag::ID, col::ID), T(tag::WARUM, col::WARUM), T(tag::WANN, col::WANN), T(tag::ART, col::ART)});
    set(Id::Stazu, "stazu.dbf",
        {C(col::MID, 7), C(col::WID, 7), D(col::SEIT), C(col::BEMID, 30), C(col::WURF, 12), C(col::ZUS, 8),
         C(col::TRENN, 8), C(col::A1, 30), C(col::A2, 50)},
        {T(tag::MID, col::MID), T(tag::WID, col::WID), T(tag::WURF, col::WURF), T(tag::SEIT, col::SEIT),
         T(tag::BEMID, col::BEMID)});
    set(Id::Container, "container.dbf",
        {C(col::ID, 7), C(col::BEZ, 30), C(col::BIG, 30), C(col::MENGE, 30), D(col::CLEAN), C(col::CYCLUS, 20),
         D(col::NEXTCLEAN)},
        {U(tag::ID, col::ID), T(tag::BEZ, col::BEZ), T(tag::CLEAN, col::NEXTCLEAN)});
    set(Id::Shf, "shf.dbf",
        {C(col::ID, 7), C(col::TID, 7), C(col::VERAN, 60), M(col::VERORT), D(col::DATE, 10), C(col::PLATZ, 10),
         C(col::AUSZ, 60), C(col::EXTRA, 60), M(col::JUROREN), M(col::KOMMENT)},
        {U(tag::ID, col::ID), T(tag::TID, col::TID), T(tag::VERAN, col::VERORT), T(tag::DATE, col::DATE)});
    set(Id::Fwf, "fwf.dbf", {C(col::ID, 7), D(col::DATE), C(col::COUNT, 30), C(col::S1, 80), C(col::S2, 80)},
        {U(tag::ID, col::ID)});
    set(Id::Bem, "bem.dbf", {C(col::ID, 7), M(col::BEM)}, {U(tag::ID, col::ID)});
    set(Id::Bem2, "bem2.dbf", {C(col::ID, 7), M(col::BEM)}, {U(tag::ID, col::ID)});
    set(Id::Dtw, "dtw.dbf",
        {C(col::ID, 7), C(col::KURZ, 30), C(col::PRIO, 2), D(col::DATE), C(col::KAT, 20), C(col::TIME, 5),
         C(col::DID, 15), M(col::BEM)},
        {T(tag::ID, col::ID), T(tag::PRIO, col::PRIO), T(tag::DATE, col::DATE), T(tag::KAT, col::KAT),
         T(tag::KURZ, col::KURZ), U(tag::DID, col::DID)});
    set(Id::Notz, "notz.dbf",
        {C(col::ID, 7), C(col::BOOK, 50), C(col::CHAPTER, 80), C(col::SMALL, 80), C(col::EX1, 50), D(col::DATE, 10),
         M(col::BEM)},
        {U(tag::ID, col::ID), T(tag::BOOK, col::BOOK), T(tag::CHAPTER, col::CHAPTER)});
    set(Id::Zgf, "zgf.dbf",
        {C(col::ID, 7), C(col::BEZ, 50), C(col::FELL, 80), C(col::EX1, 50), D(col::DATE, 10), M(col::COLOR),
         M(col::BEM)},
        {U(tag::ID, col::ID), T(tag::BEZ, col::BEZ), T(tag::FELL, col::FELL)});
    set(Id::Waa, "waa.dbf", {C(col::ID, 7), C(col::TID, 7), D(col::DATE), C(col::GRAMM, 30), M(col::GRUND)},
        {U(tag::ID, col::ID), T(tag::TID, col::TID)});
    set(Id::Juwa, "juwa.dbf", {C(col::ID, 7), M(col::DATES)}, {U(tag::ID, col::ID)});
    set(Id::Juwati, "juwati.dbf", {C(col::ID, 20), C(col::TID, 7), C(col::WID, 7), D(col::DATE), C(col::GRAMM, 10)},
        {U(tag::ID, col::ID), T(tag::TID, col::TID), T(tag::WID, col::WID), T(tag::DATE, col::DATE)});
    set(Id::Artman, "artman.dbf",
        {C(col::ID, 7), C(col::BEZ, 50), C(col::MENGE, 20), C(col::SUFFIX, 30), C(col::PREIS, 20), C(col::NACH, 1),
         C(col::MINDEST, 10), C(col::HAENDLER, 7), C(col::X2, 40), C(col::KAT, 50), M(col::DESC)},
        {T(tag::BEZ, col::BEZ), T(tag::NACH, col::NACH), T(tag::KAT, col::KAT), U(tag::ID, col::ID)});
    set(Id::Bestman, "bestman.dbf",
        {C(col::ID, 7), C(col::MENGE, 20), C(col::SUFFIX, 30), C(col::WERT, 20), C(col::NACH, 1), C(col::X1, 10),
         C(col::X2, 7), C(col::X3, 50), M(col::DESC)},
        {T(tag::X1, col::X1), T(tag::NACH, col::NACH), U(tag::ID, col::ID)});
    set(Id::Einbu, "einbu.dbf",
        {C(col::ID, 7), C(col::VERBRAUCH, 1), C(col::X3, 30), C(col::MENGE, 20), C(col::SUFFIX, 30), C(col::PREIS, 20),
         C(col::KUNDE, 7), D(col::DATUM, 10), C(col::POSID, 7), C(col::X2, 40), M(col::DESC), C(col::KORR, 1)},
        {T(tag::DATUM, col::DATUM), T(tag::POS, col::POSID), T(tag::KUNDE, col::KUNDE), T(tag::PREIS, col::PREIS),
         U(tag::ID, col::ID)});
    set(Id::Ausbu, "ausbu.dbf",
        {C(col::ID, 7), C(col::X1, 50), C(col::X3, 30), C(col::MENGE, 20), C(col::SUFFIX, 30), C(col::PREIS, 20),
         C(col::HANDLER, 7), D(col::DATUM, 10), C(col::POSID, 7), C(col::X2, 40), M(col::DESC), C(col::KORR, 1)},
        {T(tag::DATUM, col::DATUM), T(tag::POS, col::POSID), T(tag::HANDLER, col::HANDLER), T(tag::PREIS, col::PREIS),
         U(tag::ID, col::ID)});
    set(Id::Will, "will.dbf",
        {C(col::ID, 7), C(col::ABN, 80), C(col::SEX, 30), C(col::COLOR, 60), D(col::DATE), C(col::CODE, 50),
         D(col::VOM), C(col::STATUS, 20), C(col::ART, 7)},
        {U(tag::ID, col::ID), T(tag::ABN, col::ABN), T(tag::COLOR, col::COLOR), T(tag::SEX, col::SEX),
         T(tag::STATUS, col::STATUS), T(tag::ART, col::ART)});
    set(Id::Have, "have.dbf",
        {C(col::TID, 7), C(col::ABN, 80), C(col::RES, 2), D(col::TERMIN), M(col::BEM), C(col::ART, 7)},
        {U(tag::TID, col::TID), T(tag::ABN, col::ABN), T(tag::RES, col::RES), T(tag::TERMIN, col::TERMIN),
         T(tag::ART, col::ART)});
    set(Id::Azt, "azt.dbf", addressFields(), fullAddressTags());
    set(Id::Ill, "ill.dbf",
        {C(col::ID, 20), C(col::TID, 7), C(col::AZID, 7), D(col::DATE, 10), M(col::BEM), M(col::MED), C(col::ART, 7)},
        {T(tag::TID, col::TID), T(tag::AZID, col::AZID), T(tag::DATE, col::DATE), U(tag::ID, col::ID),
         T(tag::ART, col::ART)});
    set(Id::Idau, "idau.dbf",
        {C(col::TID, 7), C(col::DAUER, 40), C(col::KID, 22), C(col::DOS, 60), C(col::OK, 10), C(col::ARZN, 40),
         D(col::END, 10)},
        {U(tag::KID, col::KID), T(tag::TID, col::TID), T(tag::END, col::END)});
    set(Id::Fmpho, "fmpho.dbf",
        {C(col::ID, 10), M(col::P1), M(col::P2), M(col::P3), M(col::P4), M(col::P5), M(col::P6), M(col::P7), M(col::P8),
         C(col::T1, 45), C(col::T2, 45), C(col::T3, 45), C(col::T4, 45), C(col::T5, 45), C(col::T6, 45), C(col::T7, 45),
         C(col::T8, 45)},
        {T(tag::ID, col::ID)});
    set(Id::Npho, "npho.dbf",
        {C(col::ID, 40), M(col::P1), M(col::P2), M(col::P3), C(col::T1, 55), C(col::T2, 55), C(col::T3, 55),
         C(col::COL, 3)},
        {T(tag::ID, col::ID)});
    set(Id::Trans, "trans.dbf",
        {C(col::ID, 7), C(col::GER, 50), C(col::EN, 50), C(col::US, 50), C(col::YOUR, 50), C(col::KAT, 30),
         C(col::OVER, 30), C(col::GEN, 40), C(col::O1, 40), C(col::BIT, 4), M(col::MEMO)},
        {U(tag::ID, col::ID), T(tag::GER, col::GER), T(tag::KAT, col::KAT), T(tag::OVER, col::OVER),
         T(tag::GEN, col::GEN), T(tag::O1, col::O1), T(tag::US, col::US), T(tag::GB, col::EN),
         T(tag::YOUR, col::YOUR)});
    set(Id::Diai, "diai.dbf", {C(col::ID, 8), C(col::TG, 10), C(col::BEZ, 50), C(col::DATE, 20), M(col::DESC)},
        {T(tag::TG, col::TG), T(tag::DATE, col::DATE), U(tag::ID, col::ID)});
    set(Id::Backrev, "backrev.dbf",
        {C(col::ID, 7), C(col::TID, 7), D(col::ZAM), C(col::ZPREIS, 8), D(col::AM), C(col::PREIS, 8), C(col::AN, 7),
         M(col::BEM)},
        {U(tag::ID, col::ID), T(tag::TID, col::TID)});
    // The colour field list serves four tables and the address field list three, so a change in
    // either helper reaches all of them at once. Buyer keys differ in width between tables:
    // have.dbf and will.dbf keep the buyer in an 80-wide ABN, while staab.dbf's IDAB and
    // backrev.dbf's AN are 7 wide. That matters wherever buyer cells are compared as stored rather
    // than as trimmed text.
    return t;
}

std::array<GroupSchema, store::GroupCount> buildGroups()
{
    // Indexed by TableGroup the same way the tables array is indexed by TableId. Each group
    // bundles the tables that belong together: for instance, StammStatus holds staab, stato and
    // stazu, and Nachfrage holds will.dbf with have.dbf.
    std::array<GroupSchema, store::GroupCount> g;
    // Every table given a schema in buildTables is listed in exactly one group below, so groupOf
    // finds a single answer for each of them.
    auto set = [&g](Group group, QList<Id> tables) { g[static_cast<int>(group)] = {std::move(tables)}; };
    set(Group::Info, {Id::Inforp});
    set(Group::Prop, {Id::Props});
    set(Group::Stamm, {Id::Basis, Id::Colbas, Id::Staaddbas});
    set(Group::Favorit, {Id::Favbas});
    set(Group::Herkunft, {Id::Origin, Id::Originanim, Id::Herkaddf, Id::AddressAdd});
    set(Group::ExtraAdresse, {Id::Addadd});
    set(Group::Abnehmer, {Id::Export});
    set(Group::StammStatus, {Id::Staab, Id::Stato, Id::Stazu});
    set(Group::Wurf, {Id::Litter, Id::Littername, Id::Litanim, Id::Litcolbas});
    set(Group::Ahnen, {Id::Geneal1, Id::Genealani, Id::Oldiedates, Id::Frecolbas});
    set(Group::Nottier, {Id::Notani, Id::Notdates, Id::Notcolbas});
    set(Group::Becken, {Id::Container});
    set(Group::Trophy, {Id::Shf});
    set(Group::Verpaarung, {Id::Fwf});
    set(Group::Bemerkung, {Id::Bem});
    set(Group::Bemerkung2, {Id::Bem2});
    set(Group::Termin, {Id::Dtw});
    set(Group::Notiz, {Id::Notz});
    set(Group::Zuchtgruppe, {Id::Zgf});
    set(Group::Waage, {Id::Waa});
    set(Group::JungWaageDaten, {Id::Juwa});
    set(Group::JungWaage, {Id::Juwati});
    set(Group::Kassen, {Id::Artman, Id::Bestman, Id::Einbu, Id::Ausbu});
    set(Group::Nachfrage, {Id::Will, Id::Have});
    set(Group::Arzt, {Id::Azt});
    set(Group::Krankheit, {Id::Ill, Id::Idau});
    set(Group::PhotoSet, {Id::Fmpho});
    set(Group::Photo, {Id::Npho});
    set(Group::Translation, {Id::Trans});
    set(Group::Diary, {Id::Diai});
    set(Group::Ruecknahme, {Id::Backrev});
    return g;
}

std::array<CounterSchema, store::CounterCount> buildCounters()
{
    // Indexed by IdCounter. Each entry holds, in order, the counter's name, the table and field
    // its keys go into, the tag on that field, a prefix and a flag.
    std::array<CounterSchema, store::CounterCount> c;
    // The prefix defaults to empty and the flag to false. Of the 22 entries, 18 keep the empty
    // prefix and 21 keep the flag false.
    auto set = [&c](Counter counter, const char *name, Id table, const QString &field, const QString &tag,
                    const char *prefix = "", bool fives = false) {
        // Fremdtier, Nottier, Verpaarung and Zuchtpaar are the only counters with a prefix, namely
        // u, g, F and zp, and Ruecknahme is the only one that sets the last flag.
        c[static_cast<int>(counter)] = {QString::fromLatin1(name),   table, field, tag,
                                        QString::fromLatin1(prefix), fives};
    };
    set(Counter::Base, "BASE_ID", Id::Basis, col::ID, tag::ID);
    set(Counter::Herkunft, "HERKUNFT_ID", Id::Origin, col::ID, tag::ID);
    set(Counter::Abnehmer, "ABNEHMER_ID", Id::Export, col::ID, tag::ID);
    set(Counter::ExtraAdresse, "EXTRAADD_ID", Id::Addadd, col::ID, tag::ID);
    set(Counter::Arzt, "ARZT_ID", Id::Azt, col::ID, tag::ID);
    set(Counter::Becken, "BECKEN_ID", Id::Container, col::ID, tag::ID);
    set(Counter::Wurf, "WURF_ID", Id::Litter, col::ID, tag::ID);
    set(Counter::Fremdtier, "STO_ID", Id::Genealani, col::ID, tag::ID, "u");
    set(Counter::Nottier, "NOT_ID", Id::Notani, col::ID, tag::ID, "g");
    set(Counter::Notiz, "NOTZ_ID", Id::Notz, col::ID, tag::ID);
    set(Counter::Trophy, "TROPHY_ID", Id::Shf, col::ID, tag::ID);
    set(Counter::Waage, "WAA_ID", Id::Waa, col::ID, tag::ID);
    set(Counter::Zuchtgruppe, "ZGZ_ID", Id::Zgf, col::ID, tag::ID);
    set(Counter::Diary, "DIARY_ID", Id::Diai, col::ID, tag::ID);
    set(Counter::Posten, "POSTEN_ID", Id::Artman, col::ID, tag::ID);
    set(Counter::Einnahme, "EINNAHME_ID", Id::Einbu, col::ID, tag::ID);
    set(Counter::Ausgabe, "AUSGABE_ID", Id::Ausbu, col::ID, tag::ID);
    set(Counter::Ruecknahme, "BACKR_ID", Id::Backrev, col::ID, tag::ID, "", true);
    // These four once took their key untested; a lost counter would then hide the
    // new row behind a unique tag, so they get the standard test like the others.
    set(Counter::Termin, "DTW_ID", Id::Dtw, col::DID, tag::DID);
    set(Counter::Nachfrage, "NAF_ID", Id::Will, col::ID, tag::ID);
    set(Counter::Verpaarung, "FWF_ID", Id::Fwf, col::ID, tag::ID, "F");
    set(Counter::Zuchtpaar, "ZP_ID", Id::Stazu, col::BEMID, tag::BEMID, "zp");
    // Termin draws its keys into dtw.dbf's DID rather than its ID, since DID carries that table's
    // unique tag. Zuchtpaar writes into stazu.dbf's 30-wide BEMID, whose tag is not unique.
    // Nachfrage uses will.dbf's unique ID.
    return c;
}

} // namespace

const TableSchema &table(store::TableId id)
{
    // The array is built on the first call only. C++ runs that initialisation once even with
    // several threads, and the returned reference stays valid until the program ends.
    static const auto tables = buildTables();
    // The id must be below store::TableCount, because indexing a std::array with operator[] checks
    // no bounds.
    return tables[static_cast<int>(id)];
}

const GroupSchema &group(store::TableGroup group)
{
    // Built once on first use, the same way as in table().
    static const auto groups = buildGroups();
    return groups[static_cast<int>(group)];
}

store::TableGroup groupOf(store::TableId id)
{
    // Searches the groups in enum order and returns the first whose list contains the table. Each
    // call scans the lists anew.
    for (int g = 0; g < store::GroupCount; ++g) {
        // The loop index is turned back into a TableGroup, which relies on the enum's values
        // running from 0 to GroupCount - 1.
        const auto groupId = static_cast<store::TableGroup>(g);
        if (group(groupId).tables.contains(id))
            return groupId;
    }
    // Only a table listed in no group gets here; Q_UNREACHABLE tells the compiler this point is
    // never reached.
    Q_UNREACHABLE();
}

const CounterSchema &counter(store::IdCounter counter)
{
    // Built once on first use, like the tables and groups.
    static const auto counters = buildCounters();
    return counters[static_cast<int>(counter)];
}

} // namespace storeschema
