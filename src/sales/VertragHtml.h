#pragma once

#include "ZAHLMODAL_.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The sale contract as one HTML text, built afresh from the layout settings,
// the breeder's and buyer's addresses, the animal's data and the payment terms.
class VertragHtml
{
    Q_DECLARE_TR_FUNCTIONS(VertragHtml)

public:
    struct Input
    {
        QString buyer;      // designation
        QString animal;     // stock ID or young key
        ZAHLMODAL_ terms;
        int referenceWidth = 1; // what the title picture's width is a share of
    };

    static QString compose(const Input &input);
    // The nine values of the animal block; a young key holds "j", any other key is a stock animal's.
    static QStringList animalLines(const QString &key);

private:
    static QString titleBar(int referenceWidth);
    static QString addressBlock(bool breeder, const QString &buyer);
    static QString animalBlock(const QString &key);
    static QString paymentBlock(const ZAHLMODAL_ &terms);
    static QStringList youngLines(const QString &key);
    static QStringList stockLines(const QString &key);
};
