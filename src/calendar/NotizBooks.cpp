/*
 * Maps category indices to texts. One fixed table holds the untranslated names. The translated
 * menu texts give "Sonstiges" for any index outside 0 to 3, including negative ones. The title and
 * short-text labels differ only for the medicine category.
 */
#include "NotizBooks.h"

const QStringList &NotizBooks::names()
{
    // The table is built on first use and keeps index order, so names().at(book) matches the
    // category book.
    static const QStringList table{QStringLiteral("Medicine/Drugs"), QStringLiteral("Keeping"),
                                   QStringLiteral("Food"), QStringLiteral("Breed/Color/Genotypes"),
                                   QStringLiteral("Other")};
    return table;
}

QString NotizBooks::menuText(int book)
{
    switch (book) {
    case 0:
        return tr("Medikamente");
    case 1:
        return tr("Haltung");
    case 2:
        return tr("Ernährung");
    case 3:
        return tr("Rasse/Farbe/Genetik");
    default:
        return tr("Sonstiges");
    }
}

// Every category except Medicine shares the generic labels.
QString NotizBooks::titleLabel(int book) { return book == Medicine ? tr("Medikation:") : tr("Titel:"); }

QString NotizBooks::shortLabel(int book) { return book == Medicine ? tr("Arzneimittel:") : tr("Kurztext:"); }
