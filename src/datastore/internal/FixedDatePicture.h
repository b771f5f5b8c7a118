#pragma once

#include <QString>

// Breeding pairs, foreign litters and weighings keep their dates in this
// picture, whatever date format the user chose.
inline const QString FixedDatePicture = QStringLiteral("DD.MM.CCYY");
