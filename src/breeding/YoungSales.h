#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// The reservation, payment and hand-over dialogs of a young belong to the sales
// library above this one: the main window installs them here. The litter tree
// keeps an entry disabled while its door is closed.
class YoungSales
{
public:
    // Payment status numbers of the dialogs: not paid, paid in full, deposit.
    enum Status { NotPaid = 0, Paid = 1, Deposit = 2 };

    struct Payment
    {
        bool accepted = false; // the dialog wrote its data
        int status = NotPaid;
        int initialStatus = NotPaid;
        QString buyer; // the designation in the buyer box; empty without the buyer section
    };
    // Reserves the young (withReservation: with buyer, appointment and remark) or
    // only records its payment state and price.
    static Door<Payment(QWidget *parent, const QString &youngKey, bool withReservation)> pay;

    struct HandOver
    {
        bool accepted = false;   // the dialog wrote its data
        bool boughtBack = false; // the hand-over was undone as a buy-back
    };
    // Hands the young over, or (modify) corrects its hand-over or takes it back.
    static Door<HandOver(QWidget *parent, const QString &youngKey, bool modify)> giveAway;

    // Runs the buyer directory with the buyer of that designation shown and the
    // young selected; the key of the animal chosen there, empty when none.
    static Door<QString(QWidget *parent, const QString &buyer, const QString &youngKey)> buyerDirectory;
};
