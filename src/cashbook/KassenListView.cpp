/*
 * Holds what every cash-book list page shares: the model and tree view made in the constructor, a
 * context menu built from the entries the page sets, and a row of buttons. The print and save
 * buttons go through writeList to KassenListOutput, which receives the page's document() and
 * savedHead().
 */
#include "KassenListView.h"

#include "KassenListOutput.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "TextWidth.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

KassenListView::KassenListView(QWidget *parent)
    : QFrame(parent), m_model(new SpecialItemModel(this)), m_view(new SpecialClickTreeView(this))
{
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    connect(m_view, &QWidget::customContextMenuRequested, this, &KassenListView::popTheContextMenu);
}

QMenu *KassenListView::contextMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        // The entries are read only on the first call, so a setMenu after that does not change the
        // menu.
        for (const MenuEntry &entry : m_entries) {
            if (entry.text.isEmpty())
                m_menu->addSeparator();
            else
                m_menu->addAction(entry.text, this, entry.act);
        }
    }
    const bool onRow = !currentId().isEmpty();
    const QList<QAction *> actions = m_menu->actions();
    // Separators are actions too, so action i always belongs to entry i.
    for (qsizetype i = 0; i < actions.size() && i < m_entries.size(); ++i)
        actions[i]->setEnabled(m_entries[i].needsRow && onRow);
    return m_menu;
}

void KassenListView::popTheContextMenu(const QPoint &pos)
{
    // The view gives pos in viewport coordinates, so it is mapped from the viewport to the screen.
    contextMenu()->popup(m_view->viewport()->mapToGlobal(pos));
}

QBoxLayout *KassenListView::buttonRow(bool printable, const QList<ButtonEntry> &buttons, int width)
{
    auto *row = new QHBoxLayout;
    if (printable)
        for (QPushButton *button : KassenListOutput::buttons(this, [this](bool print) { writeList(print); }))
            row->addWidget(button);
    // The stretch pushes the page's own buttons to the right, away from print and save.
    row->addStretch(20);
    for (const ButtonEntry &entry : buttons) {
        auto *button = new QPushButton(entry.text, this);
        TextWidth::fix(button, width);
        connect(button, &QPushButton::clicked, this, entry.act);
        row->addWidget(button);
    }
    return row;
}

void KassenListView::writeList(bool print)
{
    // document() runs inside the build callback, so it runs under KassenListOutput's wait cursor
    // and only when a button is used.
    KassenListOutput::writeList(this, [this] { return document(); }, print, savedHead());
}

void KassenListView::printMe()
{
    writeList(true);
}

void KassenListView::textMe()
{
    writeList(false);
}

#include "moc_KassenListView.cpp"
