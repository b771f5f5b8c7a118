#pragma once

#include <QString>

// A note of the notebook (notz.dbf), found by its chapter title. Fresh records hold null texts.
struct NOTIZ_
{
    QString id;       // ID
    QString book;     // BOOK, category as decimal text
    QString chapter;  // CHAPTER, title
    QString small;    // SMALL, short text
    QString bem;      // BEM, text
    QString dateText; // DATE in the user's date format

    bool operator==(const NOTIZ_ &) const = default;
};
