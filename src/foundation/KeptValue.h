#pragma once

#include <QString>

#include <utility>

// A stored value as a widget shows it. A widget may show less than is stored
// (a number clamped to its range or without its decimals, a text cut to the
// field, a value a combo box does not list): the stored value is written back
// unless the user changed what the widget shows.
class KeptValue
{
public:
    KeptValue() = default;
    KeptValue(QString stored, QString shown) : m_stored(std::move(stored)), m_shown(std::move(shown)) {}

    // What to store for what the widget shows now.
    QString written(const QString &shownNow) const { return shownNow == m_shown ? m_stored : shownNow; }
    bool changed(const QString &shownNow) const { return shownNow != m_shown; }
    const QString &stored() const { return m_stored; }

private:
    QString m_stored;
    QString m_shown;
};
