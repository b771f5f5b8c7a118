/*
 * Holds the fixed category tables, and reads and writes the category flags through ProgramSettings
 * under one setting id; isOn looks a category up in such a flag list by its value.
 */
#include "CalendarCategories.h"

#include "ProgramSettings.h"
#include "SettingIds.h"

using C = CalendarCategory;

const std::array<QString, CalendarCategoryCount> &CalendarCategories::names()
{
    static const std::array<QString, CalendarCategoryCount> texts{
        QStringLiteral("Housings"), QStringLiteral("Litters"),     QStringLiteral("Reservations"),
        QStringLiteral("Sales"),    QStringLiteral("New Animals"), QStringLiteral("Deaths"),
        QStringLiteral("Emergencies"), QStringLiteral("Your Entries")};
    return texts;
}

const std::array<CalendarCategory, CalendarCategoryCount> &CalendarCategories::sheetOrder()
{
    static constexpr std::array<CalendarCategory, CalendarCategoryCount> order{
        C::Becken, C::Wuerfe, C::Reserv, C::Abgabe, C::Erhalten, C::Tod, C::Termine, C::Not};
    return order;
}

QList<int> CalendarCategories::readFlags()
{
    return ProgramSettings::instance().readIntList(SettingId::PreCheckW, CalendarCategoryCount);
}

void CalendarCategories::writeFlags(const QList<int> &flags)
{
    // Only the first eight flags are stored; a shorter list is stored as it is.
    ProgramSettings::instance().writeIntList(SettingId::PreCheckW, flags.mid(0, CalendarCategoryCount));
}

bool CalendarCategories::isOn(const QList<int> &flags, CalendarCategory category)
{
    const int index = static_cast<int>(category);
    // An index past the end counts as off: with five stored flags, any category valued 5 or more
    // is off.
    return index < flags.size() && flags.at(index) != 0;
}
