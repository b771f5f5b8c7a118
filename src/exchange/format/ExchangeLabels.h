#pragma once

#include <QStringList>

// The English labels under which the import pages show the parts of the
// exchange file's composite fields, in the order of the parts.
namespace ExchangeLabels {

// Designation, salutation, name, address of a breeder or buyer text.
const QStringList &breeder();
// The six "$$" parts of a colour text.
const QStringList &colour();
// The first parts of a co-parent text, up to its colour.
const QStringList &coParent();

} // namespace ExchangeLabels
