#include "CashBookCommands.h"

#include "MainKasseWindow.h"
#include "MausMain.h"
#include "MessageBoxes.h"

void CashBookCommands::openKasse(MausMain &window)
{
    MainKasseWindow &kasse = MainKasseWindow::instance();
    // The main window's buyer and origin lists follow the store, so of the cash
    // book's four signals only the animal and the order book need the main window.
    if (!kasse.isConnected()) {
        QObject::connect(&kasse, &MainKasseWindow::gotoAnimal, &window, &MausMain::openMausFromDialog);
        QObject::connect(&kasse, &MainKasseWindow::callAuftragsbuch, &window, &MausMain::doTheAuftrag);
    }
    const bool wasVisible = kasse.isVisible();
    kasse.showConnected();
    if (wasVisible) {
        kasse.raise();
        kasse.activateWindow();
    }
    if (!kasse.isVisible())
        MessageBoxes::information(&window, tr("Problem?"), tr("Das Finanzprogramm ist nicht sichtbar?"));
}
