/*
 * Runs the export dialog with no animal key, and the import as file choice, import dialog and,
 * when an animal came in, opening it in the main window.
 */
#include "ExchangeCommands.h"

#include "AppPaths.h"
#include "ExportDlg.h"
#include "FileDialogs.h"
#include "ImportNewDlg.h"
#include "MausMain.h"

#include <QCoreApplication>

namespace ExchangeCommands {

void rmExport(QWidget *parent)
{
    ExportDlg dialog(parent, QString(), false);
    dialog.exec();
}

void rmImport(MausMain &window)
{
    const QString fileName = FileDialogs::getOpenFileName(
        &window, QCoreApplication::translate("MausMain", "Importdatei wählen..."), AppPaths::instance().backupDir(),
        QCoreApplication::translate("MausMain", "Quiekbuch-Importformat (*.qex)"));
    // The extension is compared as written: exchange files carry it in small letters.
    if (fileName.isEmpty() || !fileName.endsWith(QLatin1String("qex"), Qt::CaseSensitive))
        return;
    ImportNewDlg dialog(&window, fileName);
    // An accepted import that gives no new animal id leaves the window's current animal as it is.
    if (dialog.exec() == QDialog::Accepted && !dialog.newAnimalId().isEmpty())
        window.openMausFromDialog(dialog.newAnimalId());
}

} // namespace ExchangeCommands
