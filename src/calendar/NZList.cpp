/*
 * Lists the titles of one notebook's notes, each item holding the note's id under Qt::UserRole.
 * loadBook() replaces the whole list and sorts it by title. addTitle(), renameCurrent() and
 * deleteCurrent() keep the list in step after single changes. Activating an item emits openCall
 * with its title, not its id.
 */
#include "NZList.h"

#include "AppFonts.h"
#include "MessageBoxes.h"
#include "NAMEIDLISTEN_.h"
#include "NoteDeletion.h"
#include "ObjectDataStore.h"
#include "StoreCalendar.h"
#include "ThemeIcon.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

NZList::NZList(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    auto *label = new QLabel(tr("Liste der Titel:"), this);
    label->setFont(boldFont());
    layout->addWidget(label);
    m_list = new QListWidget(this);
    m_list->setIconSize(QSize(21, 12));
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemActivated, this, &NZList::openStick);
}

QListWidgetItem *NZList::makeItem(const QString &title, const QString &id)
{
    auto *item = new QListWidgetItem(themeIcon("knotes", QStyle::SP_FileIcon), title, m_list);
    item->setData(Qt::UserRole, id);
    return item;
}

void NZList::loadBook(int book)
{
    m_list->clear();
    // The book number goes to the store as a string. Names and ids are parallel lists, and
    // value(i) gives an empty id when ids is shorter than names.
    const NAMEIDLISTEN_ notes = ObjectDataStore::instance().calendar().getNotizChaptersOfBook(QString::number(book));
    for (qsizetype i = 0; i < notes.names.size(); ++i)
        makeItem(notes.names.at(i), notes.ids.value(i));
    m_list->sortItems(Qt::AscendingOrder);
}

void NZList::addTitle(const QString &title)
{
    // The id is read back from the store by title, so it is empty unless the note is already
    // stored under that title.
    QListWidgetItem *item = makeItem(title, ObjectDataStore::instance().calendar().getNotizId(title));
    m_list->setCurrentItem(item);
}

void NZList::renameCurrent(const QString &title)
{
    // Without a current item, nothing is renamed.
    if (QListWidgetItem *item = m_list->currentItem())
        item->setText(title);
}

bool NZList::deleteCurrent(const QString &book)
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item) {
        MessageBoxes::information(this, tr("Welcher Titel?"), tr("Sie haben keinen Titel markiert!"));
        return false;
    }
    // The title is HTML-escaped, so markup in a title shows as text in the rich-text question.
    // Default answer 0 is "Ja".
    const int answer = MessageBoxes::question(
        this, tr("Löschen"),
        tr("<qt>Sie wollen den aktuellen Titel<p><center><h2>%1</h2></center><p>wirklich löschen?</qt>")
            .arg(item->text().toHtmlEscaped()),
        {tr("&Ja"), tr("&Nein")}, 0);
    if (answer != 0)
        return false;
    // The note is removed by its title and book string. The item is kept when the store refuses.
    if (!NoteDeletion(ObjectDataStore::instance()).remove(item->text(), book))
        return false; // told by the store; the note is as it was
    // Deleting the item also removes it from the list widget.
    delete item;
    return true;
}

void NZList::openStick(QListWidgetItem *item)
{
    // A null item is ignored.
    if (item)
        emit openCall(item->text());
}

#include "moc_NZList.cpp"
