/*
 * Maps a cash-book page number to a theme icon, with a standard style picture where the theme has
 * none. A page outside the table gets an empty icon. The table's order is the page order.
 */
#include "KassenIcons.h"

#include "ThemeIcon.h"

#include <array>

namespace {

struct PageIcon
{
    const char *name;
    QStyle::StandardPixmap fallback;
};

// By page number; purchases and expenses share one picture.
constexpr std::array<PageIcon, 13> pageIcons{{
    {"user-others", QStyle::SP_DirHomeIcon},
    {"view-financial-account-savings", QStyle::SP_ArrowUp},
    {"list-add", QStyle::SP_ArrowDown},
    {"package", QStyle::SP_FileIcon},
    {"list-remove", QStyle::SP_ArrowUp},
    {"list-add", QStyle::SP_ArrowDown},
    {"view-list-details", QStyle::SP_FileDialogDetailedView},
    {"view-calendar-tasks", QStyle::SP_FileDialogListView},
    {"go-home", QStyle::SP_DirHomeIcon},
    {"im-user", QStyle::SP_DirHomeIcon},
    {"accessories-calculator", QStyle::SP_ComputerIcon},
    {"view-statistics", QStyle::SP_FileDialogContentsView},
    {"view-grid", QStyle::SP_DesktopIcon},
}};

} // namespace

QIcon kassenIcon(int page)
{
    // Negative, or past the table's thirteen entries: no icon.
    if (page < 0 || page >= int(pageIcons.size()))
        return QIcon();
    return themeIcon(pageIcons[size_t(page)].name, pageIcons[size_t(page)].fallback);
}
