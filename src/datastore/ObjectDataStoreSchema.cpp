// The table files are a fixed file format: backups and restores move them between
// installations, so names, field order, types and widths never change. Some
// tables were first created with dates 10 or 50 wide and a memo 40 wide; those
// widths are kept here as declared, the engine stores dates 8 and memos 10 wide.

#include "StoreSchema.h"

#include <array>

namespace storeschema {

using xbase::FieldSpec;
using xbase::FieldType;
using xbase::TagSpec;
using Id = ObjectDataStore::TableId;
using Group = ObjectDataStore::TableGroup;
using Counter = ObjectDataStore::IdCounter;

namespace {

// One-letter builders keep the table list short: C gives a character field of the given width, D a
// date and M a memo, and the fourth member is 0 for every field built here.
FieldSpec C(const char *name, int width) { return {QString::fromLatin1(name), FieldType::Character, width, 0}; }
// Dates default to the 8 the engine stores and memos to 10. Only the wider declarations pass a
// width, such as the 10-wide dates of Shf and Einbu, the 50-wide F1 of Notdates and the 40-wide
// WARUM memo of Stato.
FieldSpec D(const char *name, int width = 8) { return {QString::fromLatin1(name), FieldType::Date, width, 0}; }
FieldSpec M(const char *name, int width = 10) { return {QString::fromLatin1(name), FieldType::Memo, width, 0}; }
// T and U differ only in the last TagSpec member: T leaves it false and U sets it true, as on the
// DID TAG of Dtw and on many ID tags.
TagSpec T(const char *name, const char *expression) { return {QString::fromLatin1(name), QString::fromLatin1(expression), false}; }
TagSpec U(const char *name, const char *expression) { return {QString::fromLatin1(name), QString::fromLatin1(expression), true}; }

// The colour rows of stock, young, foreign-bred and guest animals share their first seven fields.
QList<FieldSpec> colourFields()
{
    // Built afresh on each call, so withMemo can extend one copy for Notcolbas while Colbas,
    // Litcolbas and Frecolbas keep exactly these seven fields.
    return {C("ID", 7), C("RASSE", 60), C("FARBE", 60), C("ZEICHNUNG", 60), C("RCODE", 60), C("FCODE", 60), C("ZCODE", 60)};
}

QList<TagSpec> colourTags(bool uniqueId)
{
    // uniqueId changes only the ID tag: Colbas passes false, while Litcolbas, Frecolbas and
    // Notcolbas pass true. The other three tags index RASSE, FARBE and ZEICHNUNG alone.
    return {T("RASSE TAG", "RASSE"), T("FARBE TAG", "FARBE"), T("ZEICHNUNG TAG", "ZEICHNUNG"),
            uniqueId ? U("ID TAG", "ID") : T("ID TAG", "ID")};
}

// The address tables of buyers, other addresses and vets.
QList<FieldSpec> addressFields()
{
    // Addadd, Export and Azt share these 13 character fields and the BEM memo at its default
    // width. Origin declares its own list, with a CLAN field and wider NACHNAME, MAIL and HTTP.
    return {C("ID", 7),    C("BEZ", 30),  C("ANREDE", 15), C("VORNAME", 30), C("NACHNAME", 30),
            C("STRASSE", 30), C("PLZ", 5), C("ORT", 30),   C("TELP", 20),    C("TELD", 20),
            C("FAX", 20),  C("MAIL", 30), C("HTTP", 30),   M("BEM")};
}

QList<TagSpec> fullAddressTags()
{
    // Addadd and Azt use these five tags, while Export lists only BEZ, ID and PLZ. NAME TAG
    // indexes NACHNAME+VORNAME, so entries order by surname, then first name.
    return {T("NAME TAG", "NACHNAME+VORNAME"), T("BEZ TAG", "BEZ"), T("ORT TAG", "ORT"), U("ID TAG", "ID"),
            T("PLZ TAG", "PLZ")};
}

QList<FieldSpec> withMemo(QList<FieldSpec> fields, const FieldSpec &memo)
{
    // fields arrives as a copy, so appending leaves the caller's list untouched and puts the memo
    // last.
    fields.append(memo);
    return fields;
}

std::array<TableSchema, ObjectDataStore::TableCount> buildTables()
{
    // The array holds one schema per TableId, placed by the enum's integer value, so the order of
    // the set calls below does not matter. Each entry names the file, its fields in stored order
    // and its tags.
    std::array<TableSchema, ObjectDataStore::TableCount> t;
    auto set = [&t](Id id, const char *file, QList<FieldSpec> fields, QList<TagSpec> tags) {
        // Every TableId must be below TableCount; the lists are moved in because each call builds
        // them fresh.
        t[static_cast<int>(id)] = {QString::fromLatin1(file), std::move(fields), std::move(tags)};
    };

    set(Id::Basis, "basis.dbf",
        {C("ID", 7), C("NAME", 50), C("CLAN", 50), C("LINIE", 30), C("SEX", 8), D("BIRTH"), C("HERKUNFT", 40),
         C("SPECIES", 7), C("PIX", 60), C("STATUS", 2), C("BECKEN", 7), C("ZL", 7), C("COLOR", 60), C("CODE", 50),
         C("SPOT", 1), C("EYES", 15), C("WID", 7)},
        {T("NAME TAG", "NAME"), T("SEX TAG", "SEX"), T("STATUS TAG", "STATUS"), T("ID TAG", "ID"),
         T("BECKEN TAG", "BECKEN"), T("COLOR TAG", "COLOR"), T("HER TAG", "HERKUNFT")});
    set(Id::Colbas, "colbas.dbf", colourFields(), colourTags(false));
    set(Id::Staaddbas, "staaddbas.dbf",
        {C("ID", 7), C("SKIN", 20), C("X1", 100), C("X2", 60), C("X3", 60), C("X4", 60), C("X5", 10)},
        {T("ID TAG", "ID")});
    set(Id::Favbas, "favbas.dbf",
        {C("RASSE", 70), C("FARBE", 70), C("ZEICHNUNG", 70), C("RCODE", 70), C("FCODE", 70), C("ZCODE", 70)},
        {T("RASSE TAG", "RASSE"), T("FARBE TAG", "FARBE")});
    set(Id::Origin, "origin.dbf",
        {C("ID", 7), C("BEZ", 30), C("ANREDE", 15), C("VORNAME", 30), C("NACHNAME", 40), C("STRASSE", 30),
         C("PLZ", 5), C("ORT", 30), C("CLAN", 30), C("TELP", 20), C("TELD", 20), C("FAX", 20), C("MAIL", 50),
         C("HTTP", 50), M("BEM")},
        {T("NAME TAG", "NACHNAME+VORNAME"), T("BEZ TAG", "BEZ"), T("ORT TAG", "ORT"), T("CLAN TAG", "CLAN"),
         U("ID TAG", "ID"), T("PLZ TAG", "PLZ")});
    set(Id::Originanim, "originanim.dbf",
        {C("ID", 7), C("T_ID", 7), D("GOT"), C("EURO", 8), M("BEM"), C("ART", 7)},
        {T("ID TAG", "ID"), U("IDT TAG", "T_ID"), T("GOT TAG", "GOT"), T("ART TAG", "ART")});
    set(Id::Herkaddf, "herkaddf.dbf", {C("ID", 7), C("TID", 7), C("PRICE", 10), C("A1", 40), D("A2")},
        {U("ID TAG", "ID"), T("IDT TAG", "TID")});
    set(Id::AddressAdd, "address_add.dbf", {C("ID", 7), M("ADDR")}, {U("ID TAG", "ID")});
    set(Id::Litter, "litter.dbf", {C("ID", 7), C("MID", 7), C("PID", 7), D("DATE"), C("ART", 7)},
        {T("ID TAG", "ID"), T("MID TAG", "MID"), T("PID TAG", "PID"), T("ART TAG", "ART")});
    set(Id::Littername, "littername.dbf", {C("ID", 7), C("BEZ", 100), C("T1", 100), C("T2", 50), M("MEM")},
        {T("ID TAG", "ID"), T("BEZ TAG", "BEZ"), T("T1 TAG", "T1")});
    set(Id::Litanim, "litanim.dbf",
        {C("WID", 7), C("TID", 7), C("NAME", 40), C("SEX", 30), C("COLOR", 50), C("CODE", 50), C("COLOR_ADD", 60),
         C("EX1", 10), C("EX2", 10), C("EX3", 60), M("BEM"), C("ABNEHMER", 30), D("ABAM"), D("TODAM"),
         C("URSACHE", 50), D("GEB"), C("SID", 7), C("ART", 7)},
        {T("NAME TAG", "NAME"), T("TID TAG", "TID"), T("WID TAG", "WID"), T("ABN TAG", "ABNEHMER"),
         T("ART TAG", "ART")});
    set(Id::Litcolbas, "litcolbas.dbf", colourFields(), colourTags(true));
    set(Id::Geneal1, "geneal1.dbf", {C("ID", 7), C("M", 7), C("V", 7)},
        {T("ID TAG", "ID"), T("MAM TAG", "M"), T("PAP TAG", "V")});
    set(Id::Genealani, "genealani.dbf",
        {C("ID", 7), C("NAME", 30), C("COLOR", 50), C("CODE", 50), C("CLAN", 30), D("GEB"), C("SEX", 9),
         C("PID", 7), C("MID", 7), C("ART", 7)},
        {T("ID TAG", "ID"), T("NAME TAG", "NAME"), T("SEX TAG", "SEX"), T("ART TAG", "ART"), T("MID TAG", "MID"),
         T("PID TAG", "PID")});
    set(Id::Oldiedates, "oldiedates.dbf",
        {C("OLDIE", 7), D("AB"), D("TOD"), C("T1", 50), C("T2", 50), C("T3", 50), C("T4", 50)},
        {T("OLDIE TAG", "OLDIE")});
    set(Id::Frecolbas, "frecolbas.dbf", colourFields(), colourTags(true));
    set(Id::Notani, "notani.dbf",
        {C("ID", 7), C("NAME", 30), C("COLOR", 50), C("CODE", 50), C("CLAN", 30), D("GEB"), C("SEX", 9),
         C("PID", 7), C("MID", 7), C("ART", 7), M("MED")},
        {T("ID TAG", "ID"), T("NAME TAG", "NAME"), T("SEX TAG", "SEX"), T("ART TAG", "ART"), T("MID TAG", "MID"),
         T("PID TAG", "PID")});
    set(Id::Notdates, "notdates.dbf",
        {C("OLDIE", 7), C("ABNEHMER", 8), D("TOD"), C("VERTRAG", 2), D("VON"), D("BIS"), C("KOHLE", 10),
         C("PFAD", 90), D("F1", 50), C("F2", 8), C("NOTRUF", 30), M("BEM")},
        {T("OLDIE TAG", "OLDIE")});
    set(Id::Notcolbas, "notcolbas.dbf", withMemo(colourFields(), M("ZUB")), colourTags(true));

    set(Id::Inforp, "inforp.dbf", {C("EINS", 40), C("ZWEI", 40)}, {T("VORN TAG", "EINS")});
    set(Id::Props, "props.dbf", {C("WHAT", 50), C("PROP", 90)}, {U("WHAT TAG", "WHAT")});
    set(Id::Addadd, "addadd.dbf", addressFields(), fullAddressTags());
    set(Id::Export, "export.dbf", addressFields(), {T("BEZ TAG", "BEZ"), U("ID TAG", "ID"), T("PLZ TAG", "PLZ")});
    set(Id::Staab, "staab.dbf", {C("ID", 7), C("IDAB", 7), D("ABAM"), C("PREIS", 8), C("ART", 7), M("BEM")},
        {U("ID TAG", "ID"), T("IDAB TAG", "IDAB"), T("ABAM TAG", "ABAM"), T("PREIS TAG", "PREIS"),
         T("ART TAG", "ART")});
    set(Id::Stato, "stato.dbf", {C("ID", 7), D("WANN"), M("WARUM", 40), C("ART", 7)},
        {T("ID TAG", "ID"), T("WARUM TAG", "WARUM"), T("WANN TAG", "WANN"), T("ART TAG", "ART")});
    set(Id::Stazu, "stazu.dbf",
        {C("MID", 7), C("WID", 7), D("SEIT"), C("BEMID", 30), C("WURF", 12), C("ZUS", 8), C("TRENN", 8),
         C("A1", 30), C("A2", 50)},
        {T("MID TAG", "MID"), T("WID TAG", "WID"), T("WURF TAG", "WURF"), T("SEIT TAG", "SEIT"),
         T("BEMID TAG", "BEMID")});
    set(Id::Container, "container.dbf",
        {C("ID", 7), C("BEZ", 30), C("BIG", 30), C("MENGE", 30), D("CLEAN"), C("CYCLUS", 20), D("NEXTCLEAN")},
        {U("ID TAG", "ID"), T("BEZ TAG", "BEZ"), T("CLEAN TAG", "NEXTCLEAN")});
    set(Id::Shf, "shf.dbf",
        {C("ID", 7), C("TID", 7), C("VERAN", 60), M("VERORT"), D("DATE", 10), C("PLATZ", 10), C("AUSZ", 60),
         C("EXTRA", 60), M("JUROREN"), M("KOMMENT")},
        {U("ID TAG", "ID"), T("TID TAG", "TID"), T("VERAN TAG", "VERORT"), T("DATE TAG", "DATE")});
    set(Id::Fwf, "fwf.dbf", {C("ID", 7), D("DATE"), C("COUNT", 30), C("S1", 80), C("S2", 80)}, {U("ID TAG", "ID")});
    set(Id::Bem, "bem.dbf", {C("ID", 7), M("BEM")}, {U("ID TAG", "ID")});
    set(Id::Bem2, "bem2.dbf", {C("ID", 7), M("BEM")}, {U("ID TAG", "ID")});
    set(Id::Dtw, "dtw.dbf",
        {C("ID", 7), C("KURZ", 30), C("PRIO", 2), D("DATE"), C("KAT", 20), C("TIME", 5), C("DID", 15), M("BEM")},
        {T("ID TAG", "ID"), T("PRIO TAG", "PRIO"), T("DATE TAG", "DATE"), T("KAT TAG", "KAT"), T("KURZ TAG", "KURZ"),
         U("DID TAG", "DID")});
    set(Id::Notz, "notz.dbf",
        {C("ID", 7), C("BOOK", 50), C("CHAPTER", 80), C("SMALL", 80), C("EX1", 50), D("DATE", 10), M("BEM")},
        {U("ID TAG", "ID"), T("BOOK TAG", "BOOK"), T("CHAPTER TAG", "CHAPTER")});
    set(Id::Zgf, "zgf.dbf",
        {C("ID", 7), C("BEZ", 50), C("FELL", 80), C("EX1", 50), D("DATE", 10), M("COLOR"), M("BEM")},
        {U("ID TAG", "ID"), T("BEZ TAG", "BEZ"), T("FELL TAG", "FELL")});
    set(Id::Waa, "waa.dbf", {C("ID", 7), C("TID", 7), D("DATE"), C("GRAMM", 30), M("GRUND")},
        {U("ID TAG", "ID"), T("TID TAG", "TID")});
    set(Id::Juwa, "juwa.dbf", {C("ID", 7), M("DATES")}, {U("ID TAG", "ID")});
    set(Id::Juwati, "juwati.dbf", {C("ID", 20), C("TID", 7), C("WID", 7), D("DATE"), C("GRAMM", 10)},
        {U("ID TAG", "ID"), T("TID TAG", "TID"), T("WID TAG", "WID"), T("DATE TAG", "DATE")});
    set(Id::Artman, "artman.dbf",
        {C("ID", 7), C("BEZ", 50), C("MENGE", 20), C("SUFFIX", 30), C("PREIS", 20), C("NACH", 1), C("MINDEST", 10),
         C("HAENDLER", 7), C("X2", 40), C("KAT", 50), M("DESC")},
        {T("BEZ TAG", "BEZ"), T("NACH TAG", "NACH"), T("KAT TAG", "KAT"), U("ID TAG", "ID")});
    set(Id::Bestman, "bestman.dbf",
        {C("ID", 7), C("MENGE", 20), C("SUFFIX", 30), C("WERT", 20), C("NACH", 1), C("X1", 10), C("X2", 7),
         C("X3", 50), M("DESC")},
        {T("X1 TAG", "X1"), T("NACH TAG", "NACH"), U("ID TAG", "ID")});
    set(Id::Einbu, "einbu.dbf",
        {C("ID", 7), C("VERBRAUCH", 1), C("X3", 30), C("MENGE", 20), C("SUFFIX", 30), C("PREIS", 20), C("KUNDE", 7),
         D("DATUM", 10), C("POSID", 7), C("X2", 40), M("DESC"), C("KORR", 1)},
        {T("DATUM TAG", "DATUM"), T("POS TAG", "POSID"), T("KUNDE TAG", "KUNDE"), T("PREIS TAG", "PREIS"),
         U("ID TAG", "ID")});
    set(Id::Ausbu, "ausbu.dbf",
        {C("ID", 7), C("X1", 50), C("X3", 30), C("MENGE", 20), C("SUFFIX", 30), C("PREIS", 20), C("HANDLER", 7),
         D("DATUM", 10), C("POSID", 7), C("X2", 40), M("DESC"), C("KORR", 1)},
        {T("DATUM TAG", "DATUM"), T("POS TAG", "POSID"), T("HANDLER TAG", "HANDLER"), T("PREIS TAG", "PREIS"),
         U("ID TAG", "ID")});
    set(Id::Will, "will.dbf",
        {C("ID", 7), C("ABN", 80), C("SEX", 30), C("COLOR", 60), D("DATE"), C("CODE", 50), D("VOM"), C("STATUS", 20),
         C("ART", 7)},
        {U("ID TAG", "ID"), T("ABN TAG", "ABN"), T("COLOR TAG", "COLOR"), T("SEX TAG", "SEX"),
         T("STATUS TAG", "STATUS"), T("ART TAG", "ART")});
    set(Id::Have, "have.dbf", {C("TID", 7), C("ABN", 80), C("RES", 2), D("TERMIN"), M("BEM"), C("ART", 7)},
        {U("TID TAG", "TID"), T("ABN TAG", "ABN"), T("RES TAG", "RES"), T("TERMIN TAG", "TERMIN"),
         T("ART TAG", "ART")});
    set(Id::Azt, "azt.dbf", addressFields(), fullAddressTags());
    set(Id::Ill, "ill.dbf",
        {C("ID", 20), C("TID", 7), C("AZID", 7), D("DATE", 10), M("BEM"), M("MED"), C("ART", 7)},
        {T("TID TAG", "TID"), T("AZID TAG", "AZID"), T("DATE TAG", "DATE"), U("ID TAG", "ID"), T("ART TAG", "ART")});
    set(Id::Idau, "idau.dbf",
        {C("TID", 7), C("DAUER", 40), C("KID", 22), C("DOS", 60), C("OK", 10), C("ARZN", 40), D("END", 10)},
        {U("KID TAG", "KID"), T("TID TAG", "TID"), T("END TAG", "END")});
    set(Id::Fmpho, "fmpho.dbf",
        {C("ID", 10), M("P1"), M("P2"), M("P3"), M("P4"), M("P5"), M("P6"), M("P7"), M("P8"), C("T1", 45),
         C("T2", 45), C("T3", 45), C("T4", 45), C("T5", 45), C("T6", 45), C("T7", 45), C("T8", 45)},
        {T("ID TAG", "ID")});
    set(Id::Npho, "npho.dbf",
        {C("ID", 40), M("P1"), M("P2"), M("P3"), C("T1", 55), C("T2", 55), C("T3", 55), C("COL", 3)},
        {T("ID TAG", "ID")});
    set(Id::Trans, "trans.dbf",
        {C("ID", 7), C("GER", 50), C("EN", 50), C("US", 50), C("YOUR", 50), C("KAT", 30), C("OVER", 30), C("GEN", 40),
         C("O1", 40), C("BIT", 4), M("MEMO")},
        {U("ID TAG", "ID"), T("GER TAG", "GER"), T("KAT TAG", "KAT"), T("OVER TAG", "OVER"), T("GEN TAG", "GEN"),
         T("O1 TAG", "O1"), T("US TAG", "US"), T("GB TAG", "EN"), T("YOUR TAG", "YOUR")});
    set(Id::Diai, "diai.dbf", {C("ID", 8), C("TG", 10), C("BEZ", 50), C("DATE", 20), M("DESC")},
        {T("TG TAG", "TG"), T("DATE TAG", "DATE"), U("ID TAG", "ID")});
    set(Id::Backrev, "backrev.dbf",
        {C("ID", 7), C("TID", 7), D("ZAM"), C("ZPREIS", 8), D("AM"), C("PREIS", 8), C("AN", 7), M("BEM")},
        {U("ID TAG", "ID"), T("TID TAG", "TID")});
    // Other lookups name their tags by these exact strings: MAM TAG and PAP TAG on Geneal1, MID
    // TAG and PID TAG on Genealani, ART TAG on Litter and ID TAG on Npho. Renaming one here, or
    // the field it indexes, changes what those lookups find. Key widths differ by table: most IDs
    // are 7 wide, Diai uses 8, Fmpho 10, Juwati and Ill 20 and Npho 40.
    return t;
}

std::array<GroupSchema, ObjectDataStore::GroupCount> buildGroups()
{
    std::array<GroupSchema, ObjectDataStore::GroupCount> g;
    // Each table that buildTables gives a schema appears in exactly one list here, which groupOf
    // relies on. Like the tables, each group is placed by the enum's integer value.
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

std::array<CounterSchema, ObjectDataStore::CounterCount> buildCounters()
{
    std::array<CounterSchema, ObjectDataStore::CounterCount> c;
    // Each counter records its own name, the table and field its IDs go into, the tag used when a
    // new key is tested, a prefix and the fives flag. Most use the ID field and ID TAG, but Termin
    // uses DID with DID TAG and Zuchtpaar uses BEMID with BEMID TAG. Only Fremdtier, Nottier,
    // Verpaarung and Zuchtpaar pass a prefix, and only Ruecknahme sets fives.
    auto set = [&c](Counter counter, const char *name, Id table, const char *field, const char *tag,
                    const char *prefix = "", bool fives = false) {
        // Placed by the IdCounter's integer value, so each counter needs a value below
        // CounterCount; the defaults give an empty prefix and fives false.
        c[static_cast<int>(counter)] = {QString::fromLatin1(name), table, QString::fromLatin1(field),
                                        QString::fromLatin1(tag), QString::fromLatin1(prefix), fives};
    };
    set(Counter::Base, "BASE_ID", Id::Basis, "ID", "ID TAG");
    set(Counter::Herkunft, "HERKUNFT_ID", Id::Origin, "ID", "ID TAG");
    set(Counter::Abnehmer, "ABNEHMER_ID", Id::Export, "ID", "ID TAG");
    set(Counter::ExtraAdresse, "EXTRAADD_ID", Id::Addadd, "ID", "ID TAG");
    set(Counter::Arzt, "ARZT_ID", Id::Azt, "ID", "ID TAG");
    set(Counter::Becken, "BECKEN_ID", Id::Container, "ID", "ID TAG");
    set(Counter::Wurf, "WURF_ID", Id::Litter, "ID", "ID TAG");
    set(Counter::Fremdtier, "STO_ID", Id::Genealani, "ID", "ID TAG", "u");
    set(Counter::Nottier, "NOT_ID", Id::Notani, "ID", "ID TAG", "g");
    set(Counter::Notiz, "NOTZ_ID", Id::Notz, "ID", "ID TAG");
    set(Counter::Trophy, "TROPHY_ID", Id::Shf, "ID", "ID TAG");
    set(Counter::Waage, "WAA_ID", Id::Waa, "ID", "ID TAG");
    set(Counter::Zuchtgruppe, "ZGZ_ID", Id::Zgf, "ID", "ID TAG");
    set(Counter::Diary, "DIARY_ID", Id::Diai, "ID", "ID TAG");
    set(Counter::Posten, "POSTEN_ID", Id::Artman, "ID", "ID TAG");
    set(Counter::Einnahme, "EINNAHME_ID", Id::Einbu, "ID", "ID TAG");
    set(Counter::Ausgabe, "AUSGABE_ID", Id::Ausbu, "ID", "ID TAG");
    set(Counter::Ruecknahme, "BACKR_ID", Id::Backrev, "ID", "ID TAG", "", true);
    // These four once took their key untested; a lost counter would then hide the
    // new row behind a unique tag, so they get the standard test like the others.
    set(Counter::Termin, "DTW_ID", Id::Dtw, "DID", "DID TAG");
    set(Counter::Nachfrage, "NAF_ID", Id::Will, "ID", "ID TAG");
    set(Counter::Verpaarung, "FWF_ID", Id::Fwf, "ID", "ID TAG", "F");
    set(Counter::Zuchtpaar, "ZP_ID", Id::Stazu, "BEMID", "BEMID TAG", "zp");
    return c;
}

} // namespace

// The schema array is built on the first call and kept for the rest of the run. C++ initialises a
// function-local static once, even when several threads first reach it together.
const TableSchema &table(ObjectDataStore::TableId id)
{
    static const auto tables = buildTables();
    // Returns a reference into that static array, so it stays valid for the whole run; id must be
    // below TableCount.
    return tables[static_cast<int>(id)];
}

const GroupSchema &group(ObjectDataStore::TableGroup group)
{
    // Built once on the first call, like the table array.
    static const auto groups = buildGroups();
    return groups[static_cast<int>(group)];
}

ObjectDataStore::TableGroup groupOf(ObjectDataStore::TableId id)
{
    // Searches the groups in enum order, and each group's list, on every call, and returns the
    // first group that lists id. Since each table is in exactly one group, that group is the only
    // one.
    for (int g = 0; g < ObjectDataStore::GroupCount; ++g) {
        const auto groupId = static_cast<ObjectDataStore::TableGroup>(g);
        if (group(groupId).tables.contains(id))
            return groupId;
    }
    // Only reached for an id that no group lists, which buildGroups does not allow for any table
    // it names. Q_UNREACHABLE marks this path as impossible, so reaching it is undefined behaviour
    // rather than a returned value.
    Q_UNREACHABLE();
}

const CounterSchema &counter(ObjectDataStore::IdCounter counter)
{
    // Built once on the first call; counter must be below CounterCount.
    static const auto counters = buildCounters();
    return counters[static_cast<int>(counter)];
}

} // namespace storeschema
