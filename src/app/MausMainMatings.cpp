#include "MausMain.h"

#include "DeckDateDlg.h"

// The main menu's breeding-date calculator: free mode, the female chosen in it.
void MausMain::deckDates()
{
    DeckDateDlg dialog(this, true, QString());
    dialog.exec();
}
