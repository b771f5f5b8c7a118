#include "PrintDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialogs::Hook &dialogHook()
{
    static PrintDialogs::Hook h;
    return h;
}
} // namespace

bool PrintDialogs::exec(QPrinter &printer, QWidget *parent, const QString &caption)
{
    if (dialogHook())
        return dialogHook()(printer);
    QPrintDialog dialog(&printer, parent);
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogs::setHook(Hook h)
{
    dialogHook() = std::move(h);
}
