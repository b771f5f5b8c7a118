#pragma once

#include <QList>

#include <array>

struct AngebotEntry;

// The rows of the animals-for-sale tab's filter tree: five groups ("Alle
// Tiere", "Säue", "Böcke", "Jungtiere", "Stammtiere"), each split into four
// categories ("abgabefähig", "zu jung", "reserviert", "bezahlt/angezahlt"). A
// row's kind is its number in the tree: the groups 0 to 4, then the categories
// group by group from 5 to 24. The counts are what the filter of each kind shows.
class AngebotFilter
{
public:
    enum Group { All, Females, Males, Young, Stock, GroupCount };
    enum Category { Ready, TooYoung, Reserved, Paid, CategoryCount };
    static constexpr int KindCount = int(GroupCount) + int(GroupCount) * int(CategoryCount);
    using Counts = std::array<int, KindCount>;

    static constexpr int kindOf(Group group) { return group; }
    static constexpr int kindOf(Group group, Category category)
    {
        return int(GroupCount) + int(group) * int(CategoryCount) + int(category);
    }

    static bool matches(int kind, const AngebotEntry &entry);
    static Counts count(const QList<AngebotEntry> &entries);

private:
    static bool inGroup(int group, const AngebotEntry &entry);
    static bool inCategory(int category, const AngebotEntry &entry);
};
