#include "YoungSales.h"

YoungSales::Pay &YoungSales::pay()
{
    static Pay dialog;
    return dialog;
}

YoungSales::GiveAway &YoungSales::giveAway()
{
    static GiveAway dialog;
    return dialog;
}
