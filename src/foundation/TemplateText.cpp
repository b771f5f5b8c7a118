/*
 * Parses a template once into the literal texts between markers and a rank per marker, its
 * position among the distinct marker numbers present. fill, appendTo and appendEach then only
 * interleave literals with values by rank, never looking into the values.
 */
#include "TemplateText.h"

#include <algorithm>

// "%" and one or two digits, as QString::arg reads them.
TextTemplate::TextTemplate(const QString &text)
{
    QList<int> numbers;
    qsizetype literalStart = 0;
    // Stopping at size - 1 means a "%" as the last character cannot start a marker and stays
    // literal.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('%') || !text[i + 1].isDigit())
            continue;
        qsizetype end = i + 2;
        int number = text[i + 1].digitValue();
        // A second digit is taken greedily: "%12" is marker 12, never "%1" then "2"; a third digit
        // stays literal.
        if (end < text.size() && text[end].isDigit())
            number = number * 10 + text[end++].digitValue();
        m_literals.append(text.mid(literalStart, i - literalStart));
        m_markers.append(text.mid(i, end - i));
        numbers.append(number);
        literalStart = end;
        // Set to the marker's last character so that ++i resumes right after it.
        i = end - 1;
    }
    m_literals.append(text.mid(literalStart));

    // For "%2 %0 %2" the numbers 2, 0, 2 sort to distinct 0, 2, giving ranks 1, 0, 1 and a value
    // count of 2.
    QList<int> distinct = numbers;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    m_valueCount = int(distinct.size());
    for (const int number : numbers)
        m_ranks.append(int(std::lower_bound(distinct.cbegin(), distinct.cend(), number) - distinct.cbegin()));
}

void TextTemplate::appendTo(QString &out, const QStringList &values) const
{
    for (qsizetype i = 0; i < m_ranks.size(); ++i) {
        out += m_literals[i];
        const int rank = m_ranks[i];
        // A marker without a value is written back exactly as read.
        out += rank < values.size() ? values[rank] : m_markers[i];
    }
    // There is always one literal more than markers, so last() exists even for an empty text.
    out += m_literals.last();
}

qsizetype TextTemplate::literalSize() const
{
    qsizetype size = 0;
    for (const QString &literal : m_literals)
        size += literal.size();
    return size;
}

QString TextTemplate::fill(const QStringList &values) const
{
    QString filled;
    appendTo(filled, values);
    return filled;
}

QString fillTemplate(const QString &text, const QStringList &values)
{
    return TextTemplate(text).fill(values);
}
