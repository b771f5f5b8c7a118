#pragma once

#include <QHash>
#include <QString>

// The contract layout keys a dialog edits, with what its fields showed of
// them when it opened. OK writes a key only when its field shows something
// else now: a stored value a field cannot show (a size beyond its range, a
// colour spelt another way, a flag other than 0 or 1) stays as it is.
class VShownKeys
{
public:
    // What the field of the key shows of the stored value.
    void remember(int key, const QString &shown) { m_shown.insert(key, shown); }
    // Writes the text to the key when the field's shown value changed.
    void write(int key, const QString &shownNow, const QString &text) const;
    void write(int key, const QString &shownNow) const { write(key, shownNow, shownNow); }

private:
    QHash<int, QString> m_shown;
};
