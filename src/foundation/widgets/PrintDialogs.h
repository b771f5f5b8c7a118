#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Every print dialog of the program goes through here. The dialog sets up the
// given printer; the result tells whether the user chose to print.
class PrintDialogs
{
public:
    using Hook = std::function<bool(QPrinter &printer)>;

    static bool exec(QPrinter &printer, QWidget *parent, const QString &caption = {});

    // Test seam: a hook sets up the printer instead of a window; an empty hook shows the real dialog.
    static void setHook(Hook hook);
};
