/*
 * Notebook window with the title list on the left and the note panel on the right. One set of
 * actions serves both the toolbar and the menus. The category combo box and the exclusive menu
 * group both end in openBook(int). m_book holds the current category and m_title the open note; an
 * empty title means no note is open. When the store's note tables change, the list is reloaded and
 * the open note is reselected, or the panel is cleared if that note is gone.
 */
#include "NotizWindow.h"

#include "AppFonts.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "NZInput.h"
#include "NZList.h"
#include "NZWidget.h"
#include "NotizBooks.h"
#include "ObjectDataStore.h"
#include "ThemeIcon.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QToolBar>

NotizWindow::NotizWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Fakten-Ideen-Daten"));
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    m_list = new NZList(central);
    m_view = new NZWidget(central);
    layout->addWidget(m_list, 0);
    layout->addWidget(m_view, 20);
    setCentralWidget(central);
    // A title activated in the list becomes the open note.
    connect(m_list, &NZList::openCall, this, &NotizWindow::openNotiz);
    initActions();
    initToolBar();
    initMenuBar();
    // The first category shown is m_book's initial value, 0.
    m_list->loadBook(m_book);
    resize(800, 600);
    using G = ObjectDataStore::TableGroup;
    // Runs after the store's note tables change. The list is rebuilt for the current category;
    // only an open title needs handling afterwards.
    followStore(this, ObjectDataStore::instance(), {G::Notiz}, [this] {
        m_list->loadBook(m_book);
        if (m_title.isEmpty())
            return;
        const QList<QListWidgetItem *> shown = m_list->list()->findItems(m_title, Qt::MatchExactly);
        // The open note no longer exists in this category, so both the title and the panel are
        // cleared.
        if (shown.isEmpty()) {
            m_title.clear();
            m_view->clearNote();
        } else {
            m_list->list()->setCurrentItem(shown.first());
        }
    });
}

NotizWindow &NotizWindow::instance()
{
    // The window is created on the first call and never parented; closeEvent only hides it, so
    // every later call returns the same window with its state.
    static NotizWindow *window = new NotizWindow;
    return *window;
}

void NotizWindow::initActions()
{
    m_new = new QAction(themeIcon("document-new", QStyle::SP_FileIcon), tr("Neuen Eintrag anlegen"), this);
    connect(m_new, &QAction::triggered, this, &NotizWindow::newNotiz);
    m_mod = new QAction(themeIcon("document-edit", QStyle::SP_FileDialogDetailedView), tr("Eintrag bearbeiten"), this);
    connect(m_mod, &QAction::triggered, this, &NotizWindow::modNotiz);
    m_del = new QAction(themeIcon("edit-delete", QStyle::SP_TrashIcon), tr("Eintrag löschen"), this);
    connect(m_del, &QAction::triggered, this, &NotizWindow::delNotiz);
    m_exit = new QAction(themeIcon("application-exit", QStyle::SP_DialogCloseButton), tr("&Beenden"), this);
    connect(m_exit, &QAction::triggered, this, &NotizWindow::exitus);
    m_bookActions = new QActionGroup(this);
    m_bookActions->setExclusive(true);
    // Each action stores its category index as data, which openBook(QAction*) reads back.
    for (int book = 0; book < NotizBooks::Count; ++book) {
        QAction *action = m_bookActions->addAction(NotizBooks::menuText(book));
        action->setCheckable(true);
        action->setData(book);
    }
    connect(m_bookActions, &QActionGroup::triggered, this, qOverload<QAction *>(&NotizWindow::openBook));
}

void NotizWindow::initToolBar()
{
    QToolBar *bar = addToolBar(tr("Werkzeugleiste"));
    bar->setIconSize(QSize(32, 32));
    auto *label = new QLabel(tr(" Kategorie:  "), bar);
    label->setFont(boldFont());
    label->setMinimumWidth(70);
    bar->addWidget(label);
    m_bookBox = new QComboBox(bar);
    // Combo rows are added in index order, so the index sent by activated is the category.
    for (int book = 0; book < NotizBooks::Count; ++book)
        m_bookBox->addItem(themeIcon("knotes", QStyle::SP_FileIcon), NotizBooks::names().at(book));
    // Choosing a category in the combo box does not update the checked menu action, and choosing
    // one from the menu does not update the combo box.
    connect(m_bookBox, &QComboBox::activated, this, qOverload<int>(&NotizWindow::openBook));
    bar->addWidget(m_bookBox);
    bar->addSeparator();
    bar->addActions({m_new, m_mod, m_del});
    bar->addSeparator();
    bar->addAction(m_exit);
}

void NotizWindow::initMenuBar()
{
    QMenu *file = menuBar()->addMenu(tr("&Datei"));
    file->addMenu(tr("&Kategorien"))->addActions(m_bookActions->actions());
    file->addAction(m_exit);
    menuBar()->addMenu(tr("&Bearbeiten"))->addActions({m_new, m_mod, m_del});
}

void NotizWindow::openBook(QAction *action)
{
    // A null action is ignored.
    if (action)
        openBook(action->data().toInt());
}

void NotizWindow::openBook(int book)
{
    // An index outside 0 to Count-1 is ignored, which also keeps names().at in range.
    if (book < 0 || book >= NotizBooks::Count)
        return;
    m_book = book;
    // Switching category closes the open note; setBook also empties the panel.
    m_title.clear();
    const QString name = NotizBooks::names().at(book);
    // The window title shows the untranslated name, for example "Kategorie: Food" for index 2.
    setWindowTitle(tr("Kategorie: ") + name);
    m_list->loadBook(book);
    m_view->setBook(book, name);
}

void NotizWindow::newNotiz()
{
    NZInput input(this, m_book, QString());
    // A cancelled dialog or an empty title changes nothing.
    if (input.exec() != QDialog::Accepted || input.title().isEmpty())
        return;
    // The new title goes straight into the list instead of waiting for a reload, then opens.
    m_list->addTitle(input.title());
    openNotiz(input.title());
}

// Needs an open note; with m_title empty, the user is only told to choose one.
void NotizWindow::modNotiz()
{
    if (m_title.isEmpty()) {
        MessageBoxes::information(this, tr("Auswahl..."), tr("Bitte wählen Sie einen Titel aus,\nder bearbeitet werden soll!"));
        return;
    }
    NZInput input(this, m_book, m_title);
    if (input.exec() != QDialog::Accepted || input.title().isEmpty())
        return;
    // The list row is renamed only when the title changed, and renameCurrent acts on the list's
    // current row.
    if (input.title() != m_title)
        m_list->renameCurrent(input.title());
    openNotiz(input.title());
}

void NotizWindow::delNotiz()
{
    if (m_title.isEmpty()) {
        MessageBoxes::information(this, tr("Auswahl..."), tr("Bitte wählen Sie den Titel aus,\nder gelöscht werden soll!"));
        return;
    }
    // The category goes to the list as a decimal string, for example "3" for category 3.
    m_list->deleteCurrent(QString::number(m_book));
    m_view->clearNote();
    m_title.clear();
}

void NotizWindow::openNotiz(const QString &title)
{
    m_title = title;
    m_view->showNote(title);
}

void NotizWindow::exitus() { hide(); }

void NotizWindow::closeEvent(QCloseEvent *event)
{
    // The close is refused and the window only hidden, so the single instance and its open note
    // survive until the next show.
    event->ignore();
    hide();
}

#include "moc_NotizWindow.cpp"
