/*
 * Builds the SheetChoice values the selection combos hand to sheets: single years or names, the
 * undated entry, and the choice read back from a year list's combo text.
 */
#include "SheetChoice.h"

SheetChoice SheetChoice::ofYear(int year)
{
    SheetChoice choice;
    choice.scope = year == 0 ? Scope::Undated : Scope::One;
    choice.year = year;
    return choice;
}

SheetChoice SheetChoice::ofName(const QString &name)
{
    SheetChoice choice;
    choice.scope = Scope::One;
    choice.name = name;
    choice.byName = true;
    return choice;
}

SheetChoice SheetChoice::undated()
{
    return ofYear(0);
}

SheetChoice SheetChoice::fromYearText(const QString &text)
{
    // This is checked before "All", so a text holding both selects the undated entries.
    if (text.contains(QLatin1String("keine")))
        return undated();
    if (text.contains(QLatin1String("All")))
        return {};
    // " 2019 " gives One with year 2019; a text that is no number gives 0 and so, through ofYear,
    // Undated.
    return ofYear(text.trimmed().toInt());
}

QList<SheetChoice> SheetChoice::years(const QList<int> &years)
{
    QList<SheetChoice> choices;
    for (const int year : years)
        choices.append(ofYear(year));
    return choices;
}

QList<SheetChoice> SheetChoice::names(const QStringList &names)
{
    QList<SheetChoice> choices;
    for (const QString &name : names)
        choices.append(ofName(name));
    return choices;
}

QString SheetChoice::text() const
{
    return byName ? name : QString::number(year);
}
