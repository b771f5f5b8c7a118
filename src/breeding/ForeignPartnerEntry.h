#pragma once

#include <QString>

#include <functional>

class QWidget;

// A litter's partner who is neither a stock animal nor a known foreign-bred
// animal is entered as a foreign-bred animal. The entry dialog is installed
// here by the main window; without it such a partner is refused.
class ForeignPartnerEntry
{
public:
    // Opens the entry for the named animal (male or female mode); returns the
    // key of the animal it created, empty when the user cancelled.
    using Enter = std::function<QString(QWidget *parent, const QString &name, bool male)>;

    static Enter &enter();
};
