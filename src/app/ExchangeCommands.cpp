#include "ExchangeCommands.h"

#include "ExportDlg.h"

namespace ExchangeCommands {

void rmExport(QWidget *parent)
{
    ExportDlg dialog(parent, QString(), false);
    dialog.exec();
}

} // namespace ExchangeCommands
