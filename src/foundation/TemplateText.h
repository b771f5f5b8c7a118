#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A text template with the markers "%0".."%99", read once and filled as often
// as needed (a list fills one row template thousands of times). Filling is one
// pass: the lowest marker number present takes the first value, the next
// lowest the second, and so on, so a template that skips a number ("%0" then
// "%2") takes its values in that order; every occurrence of a number takes the
// same value. A value is never searched for markers again, so a "%2" typed into
// a name stays as it is. Markers beyond the values, and a "%" not followed by a
// digit, stay unchanged.
class TextTemplate
{
public:
    explicit TextTemplate(const QString &text);

    // The distinct marker numbers, that is the values a full fill takes.
    int valueCount() const { return m_valueCount; }
    QString fill(const QStringList &values) const;
    // As fill, appending to out.
    void appendTo(QString &out, const QStringList &values) const;
    // As appendTo, but put(out, index) appends the value of each marker itself
    // (escaped, or from where it is held, without building a list per fill);
    // index runs below valueCount().
    template <typename Put>
    void appendEach(QString &out, Put &&put) const
    {
        for (qsizetype i = 0; i < m_ranks.size(); ++i) {
            out += m_literals[i];
            put(out, m_ranks[i]);
        }
        out += m_literals.last();
    }
    // The length of the text around the markers, for reserving room.
    qsizetype literalSize() const;

private:
    QStringList m_literals;  // one more than markers: the text around them
    QStringList m_markers;   // the marker texts, kept for markers without a value
    QList<int> m_ranks;      // per marker, the index of the value it takes
    int m_valueCount = 0;
};

// The template read and filled at once, for texts filled a single time.
QString fillTemplate(const QString &text, const QStringList &values);
