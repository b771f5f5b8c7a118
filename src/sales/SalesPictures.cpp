/*
 * Maps each list symbol to its built-in picture file and its explaining text, and hands out the
 * program's pictures from the resource path, each file read into an icon at most once.
 */
#include "SalesPictures.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace {

struct SymbolSpec
{
    const char *file;
    const char *text;
};

// The entries follow the order of Symbol, which indexes the array, and its size is SymbolCount, so
// a new symbol needs an entry at the same place here.
const std::array<SymbolSpec, SalesPictures::SymbolCount> symbols{{
    {"resno_pic.xpm", QT_TRANSLATE_NOOP("SalesPictures", "Tier abgabefähig und verfügbar.")},
    {"back_mini_pic.xpm", QT_TRANSLATE_NOOP("SalesPictures", "Tier abgabefähig, wurde zurückgenommen/-gekauft.")},
    {"res_pic.xpm",
     QT_TRANSLATE_NOOP("SalesPictures", "Reserviertes Tier, der Abnehmer kann, muß aber nicht angegeben sein.")},
    {"res_anf_pic.xpm", QT_TRANSLATE_NOOP("SalesPictures", "Reserviertes Tier aufgrund einer Anfrage. Der Abnehmer "
                                                           "ist natürlich identisch mit dem Anfragenden.")},
    {"cash_pic.xpm", QT_TRANSLATE_NOOP("SalesPictures", "Reserviertes und voll bezahltes Tier.")},
    {"teilcash_pic.xpm", QT_TRANSLATE_NOOP("SalesPictures", "Reserviertes und angezahltes Tier.")},
    {"abgabe_mini.xpm", QT_TRANSLATE_NOOP("SalesPictures", "Abgegebenes Tier.")},
}};

} // namespace

QString SalesPictures::symbolFile(Symbol symbol) { return QString::fromLatin1(symbols[symbol].file); }

QString SalesPictures::symbolText(Symbol symbol)
{
    // The texts are only marked with QT_TRANSLATE_NOOP in this context, so they are translated
    // here, at each call.
    return QCoreApplication::translate("SalesPictures", symbols[symbol].text);
}

QIcon SalesPictures::symbol(Symbol symbol) { return picture(symbolFile(symbol)); }

SalesPictures::Symbol SalesPictures::paymentSymbol(double payment)
{
    // The payment is compared exactly: 0 gives Reserved, 1111 Paid, anything else, even 1111.5,
    // Deposit.
    if (payment == 0)
        return Reserved;
    return payment == 1111 ? Paid : Deposit;
}

// Each picture is read once: a list may show it in tens of thousands of rows.
// The cache lives as long as the program and is never torn down after the
// application object.
QIcon SalesPictures::picture(const QString &fileName)
{
    static auto *pictures = new QHash<QString, QIcon>;
    auto found = pictures->constFind(fileName);
    // A file name not seen yet is loaded and kept; later calls return the stored icon.
    if (found == pictures->constEnd())
        found = pictures->insert(fileName, QIcon(builtInPath(fileName)));
    return *found;
}

// For example "cash_pic.xpm" gives ":/quiek/icons/cash_pic.xpm".
QString SalesPictures::builtInPath(const QString &fileName) { return QStringLiteral(":/quiek/icons/") + fileName; }
