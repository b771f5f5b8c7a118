#pragma once

#include <QtGlobal>

#include <utility>

// Two things by turns, row after row: the row templates of an HTML list
// (AlternatingRows) or the background colours of a list painted on a page.
// The first row, and the first after restart() (as after a group row), takes
// the first.
template <typename T>
class Alternating
{
public:
    Alternating(T first, T second) : m_first(std::move(first)), m_second(std::move(second)) {}

    const T &next() { return std::exchange(m_useSecond, !m_useSecond) ? m_second : m_first; }
    void restart() { m_useSecond = false; }
    // For rows written from the last of that many back to the first, so that
    // their turns fall as in the list read forwards: the last row written
    // takes the first.
    void countBackFrom(qsizetype rows) { m_useSecond = rows % 2 == 0; }

private:
    T m_first;
    T m_second;
    bool m_useSecond = false;
};
