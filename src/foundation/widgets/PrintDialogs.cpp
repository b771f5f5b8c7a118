#include "PrintDialogs.h"

#include "AppPaths.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialogs::Hook &printHook()
{
    static PrintDialogs::Hook h;
    return h;
}

// Qt proposes the file of a print into a PDF in the home folder (its field
// "filename"); it moves to the data folder's PDF folder, where every file
// dialog of the program starts.
void proposePdfFolder(QPrintDialog &dialog)
{
    auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!file)
        return;
    QString name = QFileInfo(file->text()).fileName();
    if (name.isEmpty())
        name = QStringLiteral("print.pdf");
    file->setText(AppPaths::instance().pdfDir() + name);
}
} // namespace

bool PrintDialogs::exec(QPrinter &printer, QWidget *parent, const QString &caption)
{
    if (printHook())
        return printHook()(printer);
    QPrintDialog dialog(&printer, parent);
    if (printer.outputFileName().isEmpty())
        proposePdfFolder(dialog);
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogs::setHook(Hook h)
{
    printHook() = std::move(h);
}
