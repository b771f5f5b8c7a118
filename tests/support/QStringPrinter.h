#pragma once

#include <QString>

#include <ostream>

// Readable texts in failure messages: gtest finds this for every QString.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
