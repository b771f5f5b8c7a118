/*
 * Builds the matings-and-litters page on the stack with guarded load and clear hooks, then wires
 * its signals to this window. A partner is opened through openExLoverAndWurf, a young can become a
 * new stock animal, and the litter adjusts the list toolbar and opens orders. A buyer chosen in
 * the directory can lead on to an animal.
 */
#include "MausMain.h"

#include "Litter.h"
#include "MausList.h"
#include "PaarWurfWidget.h"
#include "YoungSales.h"

#include <QPointer>
#include <QStackedWidget>

// Page 4 shows the current animal's matings and litters; going to a partner
// opens that animal on this page.
void MausMain::installLittersPage()
{
    m_littersPage = new PaarWurfWidget(m_stack);
    QPointer<PaarWurfWidget> page = m_littersPage;
    installPage(Litters, page, {[page](const QString &key) { if (page) page->loadAnimal(key); },
                                [page] { if (page) page->clearAnimal(); }});
    connect(page, &PaarWurfWidget::enterExLoverFromPaar, this, &MausMain::openExLoverAndWurf);
    connect(page->litter(), &Litter::newFromBaby, this, &MausMain::addNewTierFromLitter);
    connect(page->litter(), &Litter::updateToolbarFromLitter, m_list, &MausList::adaptToolbar);
    connect(page->litter(), &Litter::goToAuftrag, this, &MausMain::doTheAuftrag);
    connect(page->litter(), &Litter::goAbDlg, this, [this](const QString &buyer, const QString &young) {
        // The buyer directory returns an empty key when there is no animal to open.
        const QString key = YoungSales::buyerDirectory.open(this, buyer, young);
        if (!key.isEmpty())
            openMausFromDialog(key);
    });
}

PaarWurfWidget *MausMain::littersPage() const { return m_littersPage; }
