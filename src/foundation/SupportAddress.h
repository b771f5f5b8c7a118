#pragma once

#include <QString>

// The neutral contact that the program names in its error and recovery messages.
inline const QString SupportAddress = QStringLiteral("support@quiekbuch.invalid");
