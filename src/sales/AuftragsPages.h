#pragma once

#include <QString>

// The six tabs of the order book as the book shows them and its info tab
// explains them: title, picture and what the tab is for.
class AuftragsPages
{
public:
    enum Page { Abgabetiere, Anfragen, Reservierungen, Abnehmer, Abgaben, Info, PageCount };

    static QString title(Page page);
    static QString picture(Page page); // a file name among the program's pictures
    static QString description(Page page);
};
