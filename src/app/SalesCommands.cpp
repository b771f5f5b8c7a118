/*
 * Opens the sales windows modally over the main window. The two windows that can hand back an
 * animal key pass it on to openMausFromDialog only after the dialog object has been destroyed.
 */
#include "SalesCommands.h"

#include "AbnehmerDlg.h"
#include "AuftragsDlg.h"
#include "GlobalAdressViewer.h"
#include "MausMain.h"
#include "ObjectDataStore.h"
#include "VertragDlg.h"

SalesCommands::SalesCommands(MausMain &window, int desktopWidth) : m_window(window), m_desktopWidth(desktopWidth) {}

// The pages and the cage overview follow the store themselves; what is left is
// the animal the book was left for.
void SalesCommands::doTheAuftrag()
{
    QString key;
    {
        AuftragsDlg book(&m_window);
        // Only wide desktops get a fixed size: 1280 wide gives 1200x700, 1100 gives 1000x700, and
        // 1000 or less keeps the dialog's own size.
        if (m_desktopWidth > 1200)
            book.resize(1200, 700);
        else if (m_desktopWidth > 1000)
            book.resize(1000, 700);
        if (book.exec() == QDialog::Accepted)
            key = book.gotoKey();
    }
    ObjectDataStore::instance().closeNachfrageTables();
    if (!key.isNull())
        m_window.openMausFromDialog(key);
}

void SalesCommands::abnehmerVer()
{
    QString key;
    {
        AbnehmerDlg directory(&m_window, QString(), QString());
        if (directory.exec() == QDialog::Accepted)
            key = directory.chosenTier;
    }
    if (!key.isEmpty())
        m_window.openMausFromDialog(key);
}

void SalesCommands::globalAdressen()
{
    GlobalAdressViewer book(&m_window);
    book.exec();
}

void SalesCommands::vertragsText()
{
    VertragDlg contract(&m_window);
    contract.exec();
}
