/*
 * Wraps a new PostenListView in a KassenPage with the articles icon and a title, then finds that
 * list again through findChild so loadData and list() can reach it.
 */
#include "PostenView.h"

#include "PostenListView.h"
#include "KassenIcons.h"
#include "KassenMainView.h"

PostenView::PostenView(QWidget *parent)
    : KassenPage(parent, kassenIcon(KassenMainView::Articles), tr("Liste aller Artikel/Posten:"), new PostenListView), m_list(findChild<PostenListView *>())
{
}

void PostenView::loadData()
{
    m_list->loadData();
}
