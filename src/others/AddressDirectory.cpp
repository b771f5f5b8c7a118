/*
 * Builds the common frame of the directory dialogs and keeps their name list in step with the
 * store. The constructor creates the heading, the list and the information frame. The subclass
 * fills the frame's column and hands its button bar to arrange, which lays everything out.
 * followStore ties the given table groups to followNames. followNames refills the list from
 * listedNames, then asks the subclass to show the current entry again under its present name, or
 * to show none when nameOf finds it gone.
 */
#include "AddressDirectory.h"

#include "FollowStore.h"
#include "NameListItem.h"
#include "ObjectDataStore.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

AddressDirectory::AddressDirectory(QWidget *parent, const QString &windowTitle, const QString &heading,
                                   const QString &listName, const QColor &panel, const QIcon &nameIcon)
    : QDialog(parent)
    , m_panel(panel)
    , m_nameIcon(nameIcon)
{
    setWindowTitle(windowTitle);
    setMinimumSize(920, 500);

    auto *title = new QLabel(heading, this);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setFixedHeight(30);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QPalette titleColours = title->palette();
    titleColours.setColor(QPalette::Window, m_panel);
    title->setPalette(titleColours);
    title->setAutoFillBackground(true);
    m_heading = title;

    m_list = new QListWidget(this);
    m_list->setObjectName(listName);

    m_information = new QFrame(this);
    m_information->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_information->setLineWidth(1);
    // A palette built from the one panel colour gives the frame its background.
    m_information->setPalette(QPalette(m_panel));
    m_information->setAutoFillBackground(true);
    m_column = new QVBoxLayout(m_information);
    m_column->setContentsMargins(2, 2, 2, 2);
    m_address = new QTextBrowser(m_information);
    m_address->setObjectName(QStringLiteral("address"));
    // Clicked links are not followed by the browser itself; they go to openLink instead.
    m_address->setOpenLinks(false);
    m_address->setMaximumHeight(150);
    connect(m_address, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { openLink(url); });
    m_column->addWidget(m_address);
}

void AddressDirectory::arrange(QWidget *buttonBar)
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_heading, 0, 0);
    // The bar spans columns 1 and 2, the list fills column 0 under the heading, and the
    // information frame takes the rest; column 2 and row 1 get the extra space.
    grid->addWidget(buttonBar, 0, 1, 1, 2);
    grid->addWidget(m_list, 1, 0, 2, 1);
    grid->addWidget(m_information, 1, 1, 2, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
}

void AddressDirectory::followStore(std::initializer_list<store::TableGroup> groups)
{
    ::followStore(this, ObjectDataStore::instance(), groups, [this] { followNames(); });
}

void AddressDirectory::fillNames(const QString &current)
{
    for (const QString &name : listedNames()) {
        const QString shown = name.trimmed();
        if (shown.isEmpty())
            continue;
        auto *item = new NameListItem(m_nameIcon, shown, m_list);
        // An empty current selects nothing.
        if (!current.isEmpty() && shown == current)
            m_list->setCurrentItem(item);
    }
    m_list->sortItems(Qt::AscendingOrder);
    if (m_list->currentItem())
        m_list->scrollToItem(m_list->currentItem());
}

// An entry renamed, added or deleted here or in another window shows in the
// list; the entry shown stays shown, as the store has it now.
void AddressDirectory::followNames()
{
    // The name is looked up by key, so a rename made in another window is followed; an empty
    // result means the entry is gone.
    const QString designation = m_shownId.isEmpty() ? QString() : nameOf(m_shownId).trimmed();
    {
        // Keeps the clearing and refilling from emitting the list's signals.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        fillNames(designation);
    }
    if (!designation.isEmpty()) {
        showAgain(designation);
    } else if (!m_shownId.isEmpty()) {
        m_shownId.clear();
        showNone();
    }
}

#include "moc_AddressDirectory.cpp"
