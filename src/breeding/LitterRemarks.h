#pragma once

#include <QHash>
#include <QString>

#include <optional>

// What the remarks page of the litter dialog holds for saving: the litter's
// remark and group photo, and each young's remark and photo by its number,
// each only where the page changed it or the young is not stored yet.
struct LitterRemarks
{
    struct Own
    {
        QString remark;
        QString photo; // empty when there is none
    };

    std::optional<Own> litter;
    QHash<QString, Own> young;
};
