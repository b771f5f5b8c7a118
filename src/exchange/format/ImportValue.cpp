/*
 * Copies the text one character at a time, turning each tab into a blank and dropping every other
 * Unicode control character.
 */
#include "ImportValue.h"

namespace ImportValue {

QString clean(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            out.append(QLatin1Char(' '));
        else if (c.category() != QChar::Other_Control)
            out.append(c);
    }
    return out;
}

} // namespace ImportValue
