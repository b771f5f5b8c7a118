#pragma once

#include <QLatin1StringView>

// The separators and limits of the exchange file that writers and readers share.
namespace ExchangeFormat {

// After every field of a row line ("<bp>", "<child>").
inline constexpr QLatin1StringView FieldEnd("<#>");
// Between the parts of a breeder or buyer text, and after a kennel name.
inline constexpr QLatin1StringView AddressJoin("##");
// Between the parts of a colour or co-parent text.
inline constexpr QLatin1StringView PartJoin("$$");

// The picture of the dates written as the database engine stores them: two-digit
// day and month, four-digit year.
inline constexpr QLatin1StringView EngineDatePicture("DD.MM.CCYY");

// Ancestors are written up to this many generations back (path letters).
inline constexpr int MaxPedigreeGenerations = 12;
// Far beyond any real file (a full pedigree with hundreds of litters is a few
// megabytes); a larger file is refused before it is read.
inline constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

} // namespace ExchangeFormat
