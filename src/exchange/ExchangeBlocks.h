#pragma once

#include "ExchangeSections.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct COLORDATA_;
struct COLOR_;

// The pieces of the exchange text that both writers build alike.
namespace ExchangeBlocks {

// The base-data fields in the order of the field choice.
enum Field { Name, Clan, Sex, Birth, Breeder, Colour, Studbook, Remark, Weight, LitterSize, FieldCount };

// The header block with its empty line: time of writing and the owner's name.
QString header();
// The stamm block: values in field order, each written only when its flag is 1
// (the name always), closed by the number of stock animals.
QString stamm(const QStringList &values, const QList<int> &fields, int stockCount);
// The six colour parts joined by "$$".
QString colourText(const COLOR_ &colour);
QString colourText(const COLORDATA_ &colour);
// "DD.MM.CCYY"; empty for no valid date.
QString engineDate(const QDate &date);
// A "dd.MM.yyyy" day string as a date; invalid for anything else.
QDate dayStringDate(const QString &day);
// The block's lines between its opening and closing tag; nothing without
// entries, unless it is written also empty.
QString block(ExchangeSection section, const QString &entries, bool writtenEmpty = false);
// Each field, on one line, followed by "<#>": the fields of a row line.
QString rowFields(const QStringList &fields);
// One "<wei>" entry of the weight block.
QString weightEntry(const QString &date, const QString &grams, const QString &remark);
// Every line break ("\r\n", "\r" or "\n") as one blank: a value stays on its line.
QString noBreaks(const QString &text);
// Simplified as well.
QString oneLine(const QString &text);

} // namespace ExchangeBlocks
