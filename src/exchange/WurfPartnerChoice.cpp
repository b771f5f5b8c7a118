/*
 * Opens the partner selection dialog; if it is not accepted there is no value, else the dialog's
 * animal key.
 */
#include "WurfPartnerChoice.h"

#include "CoParentSelectDlg.h"

std::optional<QString> chooseWurfPartnerInDialog(QWidget *parent, const IMPORTZEILE_ &partner, const QString &clan)
{
    CoParentSelectDlg select(parent, partner, clan);
    if (select.exec() != QDialog::Accepted)
        return std::nullopt;
    return select.tierId();
}
