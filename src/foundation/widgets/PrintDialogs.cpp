#include "PrintDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialogs::Hook &printHook()
{
    static PrintDialogs::Hook h;
    return h;
}
} // namespace

bool PrintDialogs::exec(QPrinter &printer, QWidget *parent, const QString &caption)
{
    if (printHook())
        return printHook()(printer);
    QPrintDialog dialog(&printer, parent);
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogs::setHook(Hook h)
{
    printHook() = std::move(h);
}
