/*
 * The stock page that frames BestandListView with its icon and title; loadData forwards to the
 * list found among the page's children.
 */
#include "BestandView.h"

#include "BestandListView.h"
#include "KassenIcons.h"
#include "KassenMainView.h"

BestandView::BestandView(QWidget *parent)
    : KassenPage(parent, kassenIcon(KassenMainView::Stock), tr("Bestand/Lager - Übersicht:"), new BestandListView), m_list(findChild<BestandListView *>())
{
}

void BestandView::loadData()
{
    m_list->loadData();
}
