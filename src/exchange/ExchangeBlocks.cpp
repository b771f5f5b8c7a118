/*
 * Builds the text pieces of an exchange file that the stock and young writers share: the header
 * and stamm blocks, joined colour parts, dates in the engine's picture, generic blocks, row fields
 * and weight entries. Every value that goes into a line passes noBreaks, so a line break inside a
 * value cannot split a line of the file.
 */
#include "ExchangeBlocks.h"

#include "COLORDATA_.h"
#include "COLOR_.h"
#include "Clock.h"
#include "DatePicture.h"
#include "ExchangeFormat.h"
#include "HtmlText.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

namespace ExchangeBlocks {

namespace {
QString joinColour(const QString &farbe, const QString &fcode, const QString &rasse, const QString &rcode,
                   const QString &zeichnung, const QString &zcode)
{
    return QStringList{farbe, fcode, rasse, rcode, zeichnung, zcode}.join(ExchangeFormat::PartJoin);
}
} // namespace

QString header()
{
    // The time is written in Qt's text date form, and the owner's name is kept on one line.
    return QLatin1String("<data fliq_export>\n   <datetime>") + Clock::now().toString(Qt::TextDate) +
           QLatin1String("\n   <reg>\n   <from>") +
           noBreaks(ProgramSettings::instance().readOwnerString(SettingId::OwnerName)) +
           QLatin1String("\n</data_fliq_export>\n\n");
}

QString stamm(const QStringList &values, const QList<int> &fields, int stockCount)
{
    // The tags follow the Field enum, so values and flags must be given in that order; FieldCount
    // fixes the table's size.
    static const char *const tags[FieldCount] = {"name", "clan", "sex", "geb", "herk",
                                                 "color", "zbnr", "bem", "gew", "stark"};
    const QLatin1StringView tag = exchangeSectionTag(ExchangeSection::Stamm);
    QString out = QLatin1Char('<') + tag + QLatin1String(">\n");
    for (int field = 0; field < FieldCount; ++field) {
        out += QLatin1String("   <") + QLatin1String(tags[field]) + QLatin1Char('>');
        // The name is written whatever its flag; through value(), a missing value reads as empty
        // and a missing flag as off.
        if (field == Name || fields.value(field) == 1)
            out += noBreaks(values.value(field));
        out += QLatin1Char('\n');
    }
    // The stock count follows the closing tag on the same line.
    return out + QLatin1String("</") + tag + QLatin1Char('>') + QString::number(stockCount) + QLatin1Char('\n');
}

QString colourText(const COLOR_ &colour)
{
    return joinColour(colour.farbe, colour.fcode, colour.rasse, colour.rcode, colour.zeichnung, colour.zcode);
}

QString colourText(const COLORDATA_ &colour)
{
    return joinColour(colour.farbe, colour.fcode, colour.rasse, colour.rcode, colour.zeichnung, colour.zcode);
}

QString engineDate(const QDate &date)
{
    // An invalid date is written as an empty value.
    if (!date.isValid())
        return QString();
    return DatePicture::format(DatePicture::fromDate(date), QString(ExchangeFormat::EngineDatePicture));
}

QDate dayStringDate(const QString &day)
{
    // Surrounding blanks are dropped before parsing.
    return DatePicture::toDate(DatePicture::parse(day.trimmed(), QString(ExchangeFormat::EngineDatePicture)));
}

QString block(ExchangeSection section, const QString &entries, bool writtenEmpty)
{
    // An empty block is left out entirely unless the caller asks for it, as the pedigree block
    // does.
    if (entries.isEmpty() && !writtenEmpty)
        return QString();
    const QLatin1StringView tag = exchangeSectionTag(section);
    return QLatin1Char('<') + tag + QLatin1String(">\n") + entries + QLatin1String("</") + tag + QLatin1String(">\n");
}

QString rowFields(const QStringList &fields)
{
    QString out;
    for (const QString &field : fields)
        out += noBreaks(field) + ExchangeFormat::FieldEnd;
    return out;
}

QString weightEntry(const QString &date, const QString &grams, const QString &remark)
{
    return QLatin1String("  <wei>\n    <date>") + date + QLatin1String("\n    <gew>") + grams +
           QLatin1String("\n    <bem>") + remark + QLatin1Char('\n');
}

QString noBreaks(const QString &text)
{
    // Without a carriage return only newlines need to go, so the copy is skipped.
    if (!text.contains(QLatin1Char('\r')))
        return newlinesToBlanks(text);
    QString out = text;
    // "\r\n" is replaced before a lone "\r", so "a\r\nb" becomes "a b" and not "a  b".
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return newlinesToBlanks(out);
}

QString oneLine(const QString &text)
{
    // simplified also trims the ends and folds each run of whitespace into one blank.
    return text.simplified();
}

} // namespace ExchangeBlocks
