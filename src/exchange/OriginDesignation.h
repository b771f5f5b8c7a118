#pragma once

#include <QString>

#include <functional>

// A designation for a new origin that no origin bears yet. As long as the
// candidate is taken a "1" is appended; once the column is full, the end of
// the name gives way to a number, 2, 3 and so on. Every candidate fits the
// column, so a store that cuts names cannot make the search run forever.
class OriginDesignation
{
public:
    // Candidates looked up before the search gives up.
    static constexpr int MaxTries = 1000;

    // A null text when every candidate tried was taken.
    static QString findFree(const QString &base, int width, const std::function<bool(const QString &)> &taken);
};
