#pragma once

#include "OriginLimits.h"

#include <QString>

#include <utility>

class ImportNotes;

// The name and address parts of an imported breeder text, split as the new
// origin takes them, each part cut to its column.
namespace BreederParts {

// First name, a blank, last name (parted at the first blank).
QString name(const QString &text, const OriginLimits &limits, ImportNotes &notes, const QString &label);
// Street before the first comma; postcode, a blank, place after it. Both
// empty when the text holds no comma.
std::pair<QString, QString> address(const QString &text, const OriginLimits &limits, ImportNotes &notes,
                                    const QString &label);

} // namespace BreederParts
