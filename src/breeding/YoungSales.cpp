/*
 * Defines the pay, hand-over and buyer-directory doors, each named by its own qualified name.
 */
#include "YoungSales.h"

Door<YoungSales::Payment(QWidget *, const QString &, bool)> YoungSales::pay("YoungSales::pay");
Door<YoungSales::HandOver(QWidget *, const QString &, bool)> YoungSales::giveAway("YoungSales::giveAway");
Door<QString(QWidget *, const QString &, const QString &)> YoungSales::buyerDirectory("YoungSales::buyerDirectory");
