#pragma once

#include <QString>

#include <utility>

// A stored value as a widget shows it. A widget may show less than is stored
// (a number clamped to its range or without its decimals, a text cut to the
// field, a value a combo box does not list): the stored value is written back
// unless the user changed what the widget shows.
//
// What an editor hands the store for a field follows one rule: a null text
// leaves the stored value as it is, any other text is written, the empty one
// empties the field. A field the user emptied is therefore handed on as
// cleared(), never as the null text an empty date or amount field reads as.
class KeptValue
{
public:
    KeptValue() = default;
    KeptValue(QString stored, QString shown) : m_stored(std::move(stored)), m_shown(std::move(shown)) {}

    // What to store for what the widget shows now: the stored value while it
    // shows what was loaded, else what it shows (an emptied field as cleared()).
    QString written(const QString &shownNow) const { return written(shownNow, shownNow); }
    // The same where what is stored is not the shown text itself (an amount in
    // its stored form): valueNow is what the shown text is stored as.
    QString written(const QString &shownNow, const QString &valueNow) const
    {
        return changed(shownNow) ? orCleared(valueNow) : m_stored;
    }
    // What the user changed: null while the widget shows what was loaded (the
    // store keeps its value), else what written() gives.
    QString edited(const QString &shownNow) const { return edited(shownNow, shownNow); }
    QString edited(const QString &shownNow, const QString &valueNow) const
    {
        return changed(shownNow) ? orCleared(valueNow) : QString();
    }
    // Typed back to what was loaded, or taken back, is no change.
    bool changed(const QString &shownNow) const { return shownNow != m_shown; }
    const QString &stored() const { return m_stored; }
    const QString &shown() const { return m_shown; }

    // The text that empties a stored field: empty, and never null.
    static QString cleared() { return QStringLiteral(""); }
    static QString orCleared(const QString &value) { return value.isNull() ? cleared() : value; }

private:
    QString m_stored;
    QString m_shown;
};
