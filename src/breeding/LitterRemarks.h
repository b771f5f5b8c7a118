#pragma once

#include <QHash>
#include <QString>

// What the remarks page of the litter dialog holds for saving: the litter's
// remark and group photo, and each young's remark and photo by its number.
struct LitterRemarks
{
    struct Own
    {
        QString remark;
        QString photo;
    };

    QString remark;
    QString photo; // null when the litter has none: written empty
    QHash<QString, Own> young;
};
