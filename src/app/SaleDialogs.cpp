/*
 * Fills the hooks that YoungSales and StatusWindows hold with functions that open the dialogs
 * here. Each lambda runs its dialog modally and copies what it reports into the result type that
 * hook returns.
 */
#include "SaleDialogs.h"

#include "ADlg.h"
#include "AbtierAbDlg.h"
#include "BezahlDlg.h"
#include "StatusWindows.h"
#include "YoungSales.h"

void SaleDialogs::install()
{
    YoungSales::pay() = [](QWidget *parent, const QString &young, bool withReservation) {
        BezahlDlg dialog(false, parent, young, withReservation);
        YoungSales::Payment result;
        result.accepted = dialog.exec() == QDialog::Accepted;
        // The status, initial status and buyer are read after exec returns, whether the dialog was
        // accepted or not; accepted tells the caller whether to use them.
        result.status = dialog.bezahlStatus();
        result.initialStatus = dialog.initialBezahlStatus();
        result.buyer = dialog.abnehmer();
        return result;
    };
    YoungSales::giveAway() = [](QWidget *parent, const QString &young, bool modify) {
        AbtierAbDlg dialog(parent, modify, young, QString());
        YoungSales::HandOver result;
        result.accepted = dialog.exec() == QDialog::Accepted;
        result.boughtBack = dialog.boughtBack();
        return result;
    };
    StatusWindows::newBuyer() = &ADlg::enterNew;
}
