#pragma once

#include <QCoreApplication>

class QWidget;

// The questions before an animal on offer is reserved anew, the same in every
// tab: an animal reserved for a request asks whether the request shall let it
// go; one already reserved asks whether its reservation data may be lost, and
// for a request's animal that is asked when it holds a deposit or a payment,
// which the new reservation sets back to unpaid.
class ReserveQuestions
{
    Q_DECLARE_TR_FUNCTIONS(AngebotWidget)

public:
    static bool ask(QWidget *parent, const QString &title, const QString &text);
    // False when the user said no; overwrite tells whether the reservation data is given up.
    static bool mayReserve(QWidget *parent, bool forRequest, bool reserved, bool paid, bool &overwrite);
};
