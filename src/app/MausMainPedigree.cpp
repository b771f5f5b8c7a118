/*
 * Builds the pedigree and relatives pages into the main window's page stack and routes their
 * open-animal signals back to the main window's opening paths. Each page is registered with a load
 * and a clear callback that capture a QPointer, so a callback does nothing once its widget is
 * gone. The pedigree menu's actions choose by their data: 0 and 1 switch the pedigree page's own
 * views, and 2 prints the sheet.
 */
#include "MausMain.h"

#include "BloodWidget.h"
#include "Derivation.h"
#include "Genicus.h"
#include "OverTreeWidget.h"

#include <QAction>
#include <QStackedWidget>

// The pedigree page (standard chart and overview tree) and the relationship lists.
void MausMain::installPedigreePages()
{
    m_pedigreePage = new Derivation(m_stack);
    QPointer<Derivation> pedigree = m_pedigreePage;
    // The stack is the widget's Qt parent and may delete it, so each callback first tests the
    // guarded pointer.
    installPage(Pedigree, pedigree, {[pedigree](const QString &key) { if (pedigree) pedigree->loadAnimal(key); },
                                     [pedigree] { if (pedigree) pedigree->clearAnimal(); }});
    connect(pedigree, &Derivation::openStamm, this, &MausMain::openMausFromDialog);
    connect(pedigree->chart(), &Genicus::openStammtierByOVT, this, &MausMain::openMausFromDialog);
    connect(pedigree->overviewTree(), &OverTreeWidget::openClickedAhne, this, &MausMain::openMausFromDialog);

    m_relativesPage = new BloodWidget(m_stack);
    QPointer<BloodWidget> relatives = m_relativesPage;
    installPage(Relatives, relatives, {[relatives](const QString &key) { if (relatives) relatives->loadAnimal(key); },
                                       [relatives] { if (relatives) relatives->clearAnimal(); }});
    // This path carries a kind, and only kinds 0 and 1 open an animal.
    connect(relatives, &BloodWidget::openFromBlood, this, &MausMain::multipleOpenFromBlood);
}

Derivation *MausMain::pedigreePage() const { return m_pedigreePage; }
BloodWidget *MausMain::relativesPage() const { return m_relativesPage; }

void MausMain::stammbaumSelect(QAction *action)
{
    const int view = action->data().toInt();
    if (view == 2) {
        printPedigreeSheet();
        return;
    }
    // Values above 2 stop here, and so does any value before the pedigree page exists.
    if (view > 1 || !m_pedigreePage)
        return;
    showView(Pedigree);
    m_pedigreePage->showView(view);
}
