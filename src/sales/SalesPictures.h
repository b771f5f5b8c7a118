#pragma once

#include <QIcon>
#include <QString>

// The pictures of the order book, drawn for this program and built into it:
// the seven list symbols with the words that explain them (in the info tab and
// as their tooltips), the tab pictures and the pictures of the filter tree.
class SalesPictures
{
public:
    enum Symbol { Available, BoughtBack, Reserved, RequestReserved, Paid, Deposit, HandedOver, SymbolCount };

    static QString symbolFile(Symbol symbol);
    static QString symbolText(Symbol symbol);
    static QIcon symbol(Symbol symbol);
    // A reservation's payment state ART: 0 not paid, 1111 paid in full, any other value a deposit.
    static Symbol paymentSymbol(double payment);

    // Any picture of the program's icons by its file name.
    static QIcon picture(const QString &fileName);
    // Where the program keeps it built in.
    static QString builtInPath(const QString &fileName);
};
