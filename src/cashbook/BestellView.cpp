/*
 * The open-orders page: it wraps a BestellListView, and loadData passes straight through to it.
 */
#include "BestellView.h"

#include "BestellListView.h"
#include "KassenIcons.h"
#include "KassenMainView.h"

BestellView::BestellView(QWidget *parent)
    : KassenPage(parent, kassenIcon(KassenMainView::Orders), tr("Offene Bestellungen:"), new BestellListView), m_list(findChild<BestellListView *>())
{
}

void BestellView::loadData()
{
    m_list->loadData();
}
