/*
 * Wraps one InKontoListView in a KassenPage and forwards loadData to it; m_list is found among the
 * page's children.
 */
#include "InKontoView.h"

#include "InKontoListView.h"
#include "KassenIcons.h"
#include "KassenMainView.h"

InKontoView::InKontoView(QWidget *parent)
    : KassenPage(parent, kassenIcon(KassenMainView::Consumption), tr("Verbrauch/Verkauf - Übersicht:"), new InKontoListView), m_list(findChild<InKontoListView *>())
{
}

void InKontoView::loadData()
{
    m_list->loadData();
}
