#pragma once

#include <QCoreApplication>

class MausMain;

// The cash book, opened from the main window: its animal and order-book wishes
// are connected once, the first time it opens.
class CashBookCommands
{
    Q_DECLARE_TR_FUNCTIONS(CashBookCommands)

public:
    static void openKasse(MausMain &window);
};
