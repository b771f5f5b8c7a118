#pragma once

#include "COLOR_.h"

#include <QString>

// Values of a pending pedigree or litter text on their way to the tables:
// cleaned, cut to their columns, dates turned into the store's form.
namespace VariantImport {

// Cleaned (ImportValue) and cut to width; width 0 does not cut.
QString value(const QString &text, int width);
// A date in the sender's own format as a text in the user's date format; empty when unreadable.
QString userDate(const QString &text, const QString &receiverPicture);
// A "DD.MM.CCYY" date as a text in the user's date format; empty when unreadable.
QString engineDate(const QString &text);
// The sex word of the ancestor at the end of the path: "m" a mother.
QString sexOfPath(const QString &path);
// FARBE, FCODE, RASSE, RCODE, ZEICHNUNG, ZCODE from the six "$$" parts; an empty part is one blank.
COLOR_ colour(const QString &text);

} // namespace VariantImport
