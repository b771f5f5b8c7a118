/*
 * Asks the yes/no questions before an animal is reserved again and tells the caller whether to go
 * on and whether the existing reservation data is overwritten.
 */
#include "ReserveQuestions.h"

#include "MessageBoxes.h"

bool ReserveQuestions::ask(QWidget *parent, const QString &title, const QString &text)
{
    return MessageBoxes::information(parent, title, text, {tr("&Ja"), tr("&Nein")}) == 0;
}

bool ReserveQuestions::mayReserve(QWidget *parent, bool forRequest, bool reserved, bool paid, bool &overwrite)
{
    overwrite = false;
    if (forRequest && !ask(parent, tr("Reserviert..."),
                           tr("Dieses Tier ist bereits aus einer Anfrage heraus reserviert!<br>Soll das Tier "
                              "dennoch reserviert werden?")))
        return false;
    // A request's animal gets the data question only when it is paid, any other only when it is
    // reserved; otherwise the reservation goes ahead with overwrite false.
    if (forRequest ? !paid : !reserved)
        return true;
    if (!ask(parent, tr("Reserviert..."),
             tr("Dieses Tier ist bereits reserviert!<br>Bei einer erneuten Registrierung gehen weitergehende "
                "Registrierdaten verloren.<br>Soll das Tier dennoch reserviert werden?")))
        return false;
    overwrite = true;
    return true;
}
