/*
 * Small converters that apply ImportValue cleaning, cutting to column widths and date parsing to
 * the values of pending pedigree and litter texts before they are stored.
 */
#include "VariantImport.h"

#include "DateArithmetic.h"
#include "ExchangeColour.h"
#include "ExchangeDate.h"
#include "ExchangeFormat.h"
#include "ImportValue.h"
#include "ObjectDataStore.h"
#include "SexWords.h"
#include "StoreIds.h"

namespace VariantImport {

QString value(const QString &text, int width)
{
    const QString cleaned = ImportValue::clean(text).trimmed();
    // Trimming comes before cutting, so leading blanks never use up the width; a width of 0 or
    // less returns the whole cleaned text.
    return width > 0 ? cleaned.left(width) : cleaned;
}

QString userDate(const QString &text, const QString &receiverPicture)
{
    return userDateText(ExchangeDate::parse(text, receiverPicture));
}

QString engineDate(const QString &text) { return userDate(text, ExchangeFormat::EngineDatePicture); }

QString sexOfPath(const QString &path)
{
    // Only a trailing "m" gives female; any other ending, including an empty path, gives male.
    return SexWords::stored(path.endsWith(QLatin1Char('m')) ? SexKind::Female : SexKind::Male);
}

COLOR_ colour(const QString &text)
{
    const int width = ObjectDataStore::columnWidth(store::TableId::Colbas, QStringLiteral("FARBE"));
    // Parts missing from a text with fewer than six read as empty through value() and so become
    // one blank; each part is cut to the FARBE column width.
    const QStringList parts = text.split(ExchangeFormat::PartJoin);
    const auto part = [&](int i) {
        const QString cut = value(parts.value(i), width);
        return cut.isEmpty() ? QStringLiteral(" ") : cut;
    };
    return exchangeColour({part(0), part(1), part(2), part(3), part(4), part(5)});
}

} // namespace VariantImport
