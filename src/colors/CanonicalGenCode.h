#pragma once

#include <QString>

// The canonical form of a colour (mode 2) or breed (mode 1) gene code: tokens in
// the order of their loci, each followed by one blank. Any other mode leaves the
// text as it is.
QString canonicalGenCode(const QString &text, int mode);
