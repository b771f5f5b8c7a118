/*
 * Hands the cash-book slot to CashBookCommands with this window.
 */
#include "MausMain.h"

#include "CashBookCommands.h"

void MausMain::openKasse() { CashBookCommands::openKasse(*this); }
