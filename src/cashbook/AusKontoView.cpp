/*
 * A page that frames the purchase list with its icon and title; m_list is found among the page's
 * children, and loadData forwards to it.
 */
#include "AusKontoView.h"

#include "AusKontoListView.h"
#include "KassenIcons.h"
#include "KassenMainView.h"

AusKontoView::AusKontoView(QWidget *parent)
    : KassenPage(parent, kassenIcon(KassenMainView::Purchases), tr("Einkauf/Ausgaben - Übersicht:"), new AusKontoListView), m_list(findChild<AusKontoListView *>())
{
}

void AusKontoView::loadData()
{
    m_list->loadData();
}
