/*
 * Describes, as one fixed list, each section of the export file: its name, the table it reads, the
 * row order, the rule for its highest key, the values per row and an optional prefix character and
 * flag. Each value is either a column of the record's own row or a column of a row in another
 * table, reached through a Join given by table, index tag, key column, the record's own key column
 * and optional prefix or suffix strings. The list is built once on the first call to sections()
 * and keeps the addresses of the Joins, which therefore live at namespace scope.
 */
#include "ExportSections.h"

#include "StoreStock.h"
#include "StoreColumns.h"

namespace exportfile {

namespace {

using Id = store::TableId;

// Prefix and suffix default to null strings; the braces fill the Join in its field order.
Join join(Id table, const QString &tag, const QString &keyField, const QString &ownKey,
          const QString &prefix = QString(), const QString &suffix = QString())
{
    return {table, tag, keyField, ownKey, prefix, suffix};
}

// The rows that records of other tables look up, keyed by the record's ID or a young animal's TID.
const Join extraById = join(Id::Staaddbas, tag::ID, col::ID, col::ID);
// Reads the remark row whose ID equals the record's own ID.
const Join remarkById = join(Id::Bem, tag::ID, col::ID, col::ID);
// Looks in a second remark table by ID with the suffix "E"; youngSecondRemark does the same
// through a young animal's TID.
const Join secondRemarkById = join(Id::Bem2, tag::ID, col::ID, col::ID, QString(), QStringLiteral("E"));
// Looks up Inforp through the VORN tag and EINS column from the record's ID with the prefix "K";
// STAMM reads ZWEI from that row.
const Join castrationById = join(Id::Inforp, tag::VORN, col::EINS, col::ID, QStringLiteral("K"));
// The origin pair and the buyer pair below share table, tag and key and differ only in their
// suffixes, "hm", "hh", "am" and "ah".
const Join originMail = join(Id::AddressAdd, tag::ID, col::ID, col::ID, QString(), QStringLiteral("hm"));
const Join originWeb = join(Id::AddressAdd, tag::ID, col::ID, col::ID, QString(), QStringLiteral("hh"));
const Join buyerMail = join(Id::AddressAdd, tag::ID, col::ID, col::ID, QString(), QStringLiteral("am"));
const Join buyerWeb = join(Id::AddressAdd, tag::ID, col::ID, col::ID, QString(), QStringLiteral("ah"));
const Join litterTexts = join(Id::Littername, tag::ID, col::ID, col::ID);
// Same table as litterTexts, but keyed by the young animal's TID instead of its ID.
const Join youngTexts = join(Id::Littername, tag::ID, col::ID, col::TID);
const Join youngCastration = join(Id::Inforp, tag::VORN, col::EINS, col::TID);
const Join youngSecondRemark = join(Id::Bem2, tag::ID, col::ID, col::TID, QString(), QStringLiteral("E"));
// Both date joins go through the OLDIE tag and column of their own tables, keyed by the animal's
// ID.
const Join foreignDates = join(Id::Oldiedates, tag::OLDIE, col::OLDIE, col::ID);
const Join stayDates = join(Id::Notdates, tag::OLDIE, col::OLDIE, col::ID);
// Guest animals read their ZUB column from the NCOLOR table by ID.
const Join stayColour = join(Id::Notcolbas, tag::ID, col::ID, col::ID);

// Values read from the record's own columns, in order.
QList<Value> own(const QList<QString> &columns)
{
    // Each column becomes a Value with no join and the default form, in the given order.
    QList<Value> values;
    for (const QString &column : columns)
        values.append(Value{column});
    return values;
}

// Only the address of the Join is kept, so it has to outlive the returned Value.
Value joined(const Join &from, const QString &column, Form form = Form::Stored)
{
    return Value{column, &from, form};
}

// The three sections that use this value for their ID, FREMD, NOT and FWF, are also the three with
// H::AfterPrefix and a prefix character, 'u', 'g' and 'F'.
Value unprefixedId() { return Value{col::ID, nullptr, Form::Unprefixed}; }

QList<Value> colourValues()
{
    // Shared by COLOR, WCOLOR, FCOLOR and NCOLOR; COLOR adds a SKIN value read through extraById.
    return own({col::ID, col::RASSE, col::FARBE, col::ZEICHNUNG, col::RCODE, col::FCODE, col::ZCODE});
}

QList<Value> addressValues(const Join *mail, const Join *web)
{
    const QList<Value> head = own({col::ID, col::BEZ, col::ANREDE, col::VORNAME, col::NACHNAME, col::STRASSE,
                                   col::ORT, col::PLZ});
    const QList<Value> phones = own({col::TELP, col::TELD, col::FAX});
    // Only mail decides the form: with a mail join, MAIL and HTTP are both read in LongAddress
    // form from the two joins, otherwise from the record's own columns.
    QList<Value> long_ = mail ? QList<Value>{Value{col::MAIL, mail, Form::LongAddress},
                                             Value{col::HTTP, web, Form::LongAddress}}
                              : own({col::MAIL, col::HTTP});
    // Gives 8 + 3 + 2 + 1 = 14 values, with BEM last.
    return head + phones + long_ + own({col::BEM});
}

// Origins carry their kennel name between postcode and phones.
QList<Value> originValues()
{
    QList<Value> values = addressValues(&originMail, &originWeb);
    // The head holds eight values, ID to PLZ at indices 0 to 7, so index 8 puts CLAN right after
    // PLZ and before TELP, giving 15 values.
    values.insert(8, Value{col::CLAN});
    return values;
}

// Foreign-bred and guest animals share their first nine values.
QList<Value> animalValues()
{
    // One ID value plus eight own columns make the nine values that FREMD and NOT then extend with
    // their own joined values.
    return QList<Value>{unprefixedId()} +
           own({col::NAME, col::SEX, col::GEB, col::COLOR, col::CLAN, col::CODE, col::MID, col::PID});
}

QList<Section> build()
{
    using F = Form;
    using H = Highest;
    using O = Order;
    // A default-constructed QChar; only INFO and STAMM pass it, and only because they also set the
    // trailing flag, while the other entries stop earlier and take the Section's defaults.
    const QChar none;
    // The export writes sections in this list order, and each value list gives the order of the
    // fields within a row.
    return {
        {QStringLiteral("INFO"), Id::Inforp, O::Current, H::None, own({col::EINS, col::ZWEI}), none, true},
        {QStringLiteral("STAMM"), Id::Basis, O::IdTag, H::LeadingNumber,
         own({col::ID, col::NAME, col::LINIE, col::SEX, col::BIRTH, col::HERKUNFT, col::SPECIES, col::PIX,
              col::STATUS, col::BECKEN}) +
             QList<Value>{joined(extraById, col::X2)} + own({col::COLOR, col::CODE}) +
             QList<Value>{joined(remarkById, col::BEM), joined(secondRemarkById, col::BEM)} + own({col::WID}) +
             QList<Value>{joined(castrationById, col::ZWEI)},
         none, true},
        {QStringLiteral("COLOR"), Id::Colbas, O::IdTag, H::None,
         colourValues() + QList<Value>{Value{col::SKIN, &extraById, F::Stored, StoreStock::hairedSkin()}}},
        {QStringLiteral("HERK"), Id::Origin, O::IdTag, H::LeadingNumber, originValues()},
        {QStringLiteral("HERKTIER"), Id::Originanim, O::Current, H::None,
         own({col::ID, col::T_ID, col::GOT, col::EURO, col::BEM})},
        {QStringLiteral("EXTRA"), Id::Addadd, O::IdTag, H::LeadingNumber, addressValues(nullptr, nullptr)},
        {QStringLiteral("ABN"), Id::Export, O::IdTag, H::LeadingNumber, addressValues(&buyerMail, &buyerWeb)},
        {QStringLiteral("ABGABE"), Id::Staab, O::IdTag, H::None,
         own({col::ID, col::IDAB, col::ABAM, col::PREIS, col::BEM})},
        {QStringLiteral("TOD"), Id::Stato, O::IdTag, H::None, own({col::ID, col::WANN, col::WARUM})},
        {QStringLiteral("ZUCHT"), Id::Stazu, O::Current, H::None,
         own({col::MID, col::WID, col::SEIT, col::WURF, col::BEMID, col::ZUS, col::TRENN, col::A1, col::A2})},
        {QStringLiteral("WURF"), Id::Litter, O::IdTag, H::LeadingNumber,
         own({col::ID, col::MID, col::PID, col::DATE}) +
             QList<Value>{joined(litterTexts, col::MEM), joined(litterTexts, col::BEZ), joined(litterTexts, col::T1)} +
             own({col::ART})},
        {QStringLiteral("WTIER"), Id::Litanim, O::Current, H::None,
         own({col::TID, col::WID, col::NAME, col::SEX, col::GEB, col::SID, col::ART, col::TODAM, col::URSACHE,
              col::ABAM, col::ABNEHMER, col::EX3, col::COLOR_ADD, col::CODE, col::EX2, col::EX1}) +
             QList<Value>{joined(youngTexts, col::T1), joined(youngTexts, col::MEM),
                          joined(youngCastration, col::ZWEI)} +
             own({col::BEM}) + QList<Value>{joined(youngSecondRemark, col::BEM)}},
        {QStringLiteral("WCOLOR"), Id::Litcolbas, O::Current, H::None, colourValues()},
        {QStringLiteral("BAUM"), Id::Geneal1, O::Current, H::None, own({col::ID, col::M, col::V})},
        {QStringLiteral("FREMD"), Id::Genealani, O::Current, H::AfterPrefix,
         animalValues() + QList<Value>{joined(foreignDates, col::TOD, F::Day), joined(foreignDates, col::AB, F::Day),
                                       joined(foreignDates, col::T1), joined(foreignDates, col::T3)},
         QLatin1Char('u')},
        {QStringLiteral("FCOLOR"), Id::Frecolbas, O::Current, H::None, colourValues()},
        {QStringLiteral("NOT"), Id::Notani, O::Current, H::AfterPrefix,
         animalValues() +
             QList<Value>{joined(stayDates, col::TOD, F::Day), joined(stayDates, col::ABNEHMER),
                          joined(stayDates, col::BIS, F::Day), joined(stayDates, col::BEM),
                          joined(stayDates, col::KOHLE), joined(stayDates, col::VERTRAG, F::Number),
                          joined(stayDates, col::PFAD), joined(stayDates, col::NOTRUF), joined(stayColour, col::ZUB),
                          joined(stayDates, col::VON, F::Day)} +
             own({col::ART}),
         QLatin1Char('g')},
        {QStringLiteral("NCOLOR"), Id::Notcolbas, O::Current, H::None, colourValues()},
        {QStringLiteral("BECKEN"), Id::Container, O::Current, H::LeadingNumber,
         own({col::ID, col::BEZ, col::BIG, col::MENGE, col::CLEAN, col::CYCLUS, col::NEXTCLEAN})},
        {QStringLiteral("TROPHY"), Id::Shf, O::Current, H::LeadingNumber,
         own({col::ID, col::TID, col::VERORT, col::DATE, col::VERAN, col::PLATZ, col::AUSZ, col::JUROREN,
              col::KOMMENT})},
        {QStringLiteral("FWF"), Id::Fwf, O::Current, H::AfterPrefix,
         QList<Value>{unprefixedId()} + own({col::COUNT, col::DATE}), QLatin1Char('F')},
        {QStringLiteral("DTW"), Id::Dtw, O::Current, H::None,
         own({col::ID, col::PRIO, col::KAT, col::DATE, col::TIME, col::DID, col::KURZ, col::BEM})},
        {QStringLiteral("NOTIZ"), Id::Notz, O::Current, H::LeadingNumber,
         own({col::ID, col::BOOK, col::CHAPTER, col::DATE, col::SMALL, col::BEM})},
        {QStringLiteral("ZUGRU"), Id::Zgf, O::Current, H::LeadingNumber,
         own({col::ID, col::BEZ, col::FELL, col::COLOR, col::BEM})},
        {QStringLiteral("BACK"), Id::Backrev, O::Current, H::LeadingNumber,
         own({col::ID, col::TID, col::ZAM, col::ZPREIS, col::AM, col::PREIS, col::AN, col::BEM})},
        {QStringLiteral("DIARY"), Id::Diai, O::Current, H::LeadingNumber,
         own({col::ID, col::TG, col::BEZ, col::DATE, col::DESC})},
        {QStringLiteral("PHOTO"), Id::Npho, O::Current, H::None,
         own({col::ID, col::P1, col::P2, col::P3, col::T1, col::T2, col::T3, col::COL})},
        {QStringLiteral("KRANK"), Id::Ill, O::Current, H::None,
         own({col::ID, col::TID, col::AZID, col::DATE, col::BEM, col::MED})},
        {QStringLiteral("DKRANK"), Id::Idau, O::Current, H::None,
         own({col::KID, col::DAUER, col::TID, col::DOS, col::OK, col::ARZN, col::END})},
        {QStringLiteral("NACHFRAGE"), Id::Will, O::Current, H::LeadingNumber,
         own({col::ID, col::COLOR, col::SEX, col::DATE, col::ABN, col::CODE, col::VOM, col::STATUS})},
        {QStringLiteral("ABGEB"), Id::Have, O::Current, H::None,
         own({col::TID, col::RES, col::BEM, col::TERMIN, col::ABN, col::ART})},
        {QStringLiteral("ARTIKEL"), Id::Artman, O::Current, H::LeadingNumber,
         own({col::ID, col::BEZ, col::MENGE, col::SUFFIX, col::PREIS, col::NACH, col::MINDEST, col::HAENDLER,
              col::DESC, col::X2, col::KAT})},
        {QStringLiteral("BESTAND"), Id::Bestman, O::Current, H::None,
         own({col::ID, col::MENGE, col::SUFFIX, col::WERT, col::NACH, col::X1, col::X2, col::DESC})},
        {QStringLiteral("EINNA"), Id::Einbu, O::Current, H::LeadingNumber,
         own({col::ID, col::VERBRAUCH, col::KUNDE, col::MENGE, col::SUFFIX, col::PREIS, col::POSID, col::DATUM,
              col::KORR, col::DESC, col::X3})},
        {QStringLiteral("AUSGABE"), Id::Ausbu, O::Current, H::LeadingNumber,
         own({col::ID, col::HANDLER, col::MENGE, col::SUFFIX, col::PREIS, col::POSID, col::DATUM, col::KORR,
              col::DESC, col::X3})},
        {QStringLiteral("JUWA"), Id::Juwa, O::Current, H::None, own({col::ID, col::DATES})},
        {QStringLiteral("JUWATI"), Id::Juwati, O::Current, H::None,
         own({col::ID, col::TID, col::WID, col::GRAMM, col::DATE})},
        {QStringLiteral("WAA"), Id::Waa, O::Current, H::LeadingNumber,
         own({col::ID, col::TID, col::GRAMM, col::DATE, col::GRUND})},
    };
}

} // namespace

const QList<Section> &sections()
{
    // A function-local static, so build() runs once on the first call and every caller gets the
    // same list for the rest of the program.
    static const QList<Section> all = build();
    return all;
}

} // namespace exportfile
