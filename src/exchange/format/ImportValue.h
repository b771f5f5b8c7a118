#pragma once

#include <QString>
#include <QStringView>

// A value read from an exchange file as it may reach a table or a window:
// control characters dropped, a tab turned into a blank. A peer's file may
// hold anything; what passes here holds no line break and no terminal code.
namespace ImportValue {

QString clean(QStringView text);

} // namespace ImportValue
