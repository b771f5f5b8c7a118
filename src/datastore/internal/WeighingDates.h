#pragma once

#include <QString>

// Weighings are written from "dd.MM.yyyy" texts and read back by the same fixed picture.
namespace weighing {
inline const QString Picture = QStringLiteral("DD.MM.CCYY");
} // namespace weighing
