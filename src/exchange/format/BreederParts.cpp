/*
 * Splits breeder name and address texts into the parts a new origin takes, each fitted to its
 * column through ImportNotes.
 */
#include "BreederParts.h"

#include "ImportNotes.h"

namespace BreederParts {

QString name(const QString &text, const OriginLimits &limits, ImportNotes &notes, const QString &label)
{
    // "A B C" gives first name "A" and last name "B C"; with no blank the whole text is cut to the
    // designation width.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return notes.fit(text, limits.designation, label);
    return notes.fit(QStringView(text).left(blank), limits.firstName, label) + QLatin1Char(' ') +
           notes.fit(QStringView(text).mid(blank + 1), limits.lastName, label);
}

std::pair<QString, QString> address(const QString &text, const OriginLimits &limits, ImportNotes &notes,
                                    const QString &label)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QString street = notes.fit(QStringView(text).left(comma).trimmed(), limits.street, label);
    const QStringView place = QStringView(text).mid(comma + 1).trimmed();
    // "S, P Q" gives street "S", postcode "P" and place "Q"; a place part with no blank is taken
    // as place only.
    const qsizetype blank = place.indexOf(QLatin1Char(' '));
    return {street, blank < 0 ? notes.fit(place, limits.place, label)
                              : notes.fit(place.left(blank), limits.postcode, label) + QLatin1Char(' ') +
                                    notes.fit(place.mid(blank + 1), limits.place, label)};
}

} // namespace BreederParts
