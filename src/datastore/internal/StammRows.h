#pragma once

// Internal to the data store: small conversions shared by the stock-animal
// record operations. Never include this from a public header.

#include "Table.h"

#include <QString>

namespace stammrows {

// The main-picture choice of an animal that has none.
inline QString noPicture() { return QStringLiteral("-1,-1"); }

// A stored date shown by the picture and simplified; "" for no date. Unlike
// rows::dateText it does not insist on a leading digit.
QString shownDate(const xbase::Table &row, const QString &field, const QString &picture);

// The file name of a stored picture name, which may be a full Windows path.
QString pictureName(const QString &stored);

} // namespace stammrows
