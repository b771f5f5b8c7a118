/*
 * Builds and runs the main window: the animal list dock, the view switcher and a stack of
 * placeholder pages that the subsystems later replace. The constructor's order matters. Commands
 * exist before the menus, and the docks before the page stack, whose setup marks views on
 * m_masterTool. The stored size comes last, because it sizes m_list.
 */
#include "MausMain.h"

#include "AnimalCommands.h"
#include "AppIcons.h"
#include "ControlUnit.h"
#include "DatabaseCommands.h"
#include "DeleteCommands.h"
#include "DoorInstalls.h"
#include "ExitCommands.h"
#include "InfoCommands.h"
#include "IntroLabel.h"
#include "MainMenus.h"
#include "MasterTool.h"
#include "MausList.h"
#include "ProgramSettings.h"
#include "ReportCommands.h"
#include "SalesCommands.h"
#include "SearchCommands.h"
#include "SearchWidget.h"
#include "SettingIds.h"
#include "StatisticsCommands.h"
#include "ToolCommands.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>

MausMain::MausMain(int desktopWidth, int desktopHeight, QWidget *parent)
    : QMainWindow(parent), m_desktopWidth(desktopWidth), m_desktopHeight(desktopHeight)
{
    setWindowIcon(AppIcons::windowIcon());
    // A nonzero Splash setting hides the intro after 6000 ms.
    if (ProgramSettings::instance().readSystemInt(SettingId::Splash) != 0)
        QTimer::singleShot(6000, this, &MausMain::delIntro);
    remindCleaning();
    m_control = new ControlUnit(this);
    createCommands();
    DoorInstalls::installAll();
    m_menus = std::make_unique<MainMenus>(*this);
    createDocks();
    // createPageStack calls m_masterTool, which createDocks creates, so the docks must come first.
    createPageStack();
    followCurrentAnimal();
    installBaseDataPage();
    installLittersPage();
    installPedigreePages();
    installAnimalPages();
    installConditionPage();
    reopenLastAnimal();
    applyStoredSize();
}

MausMain::~MausMain() = default;

QDockWidget *MausMain::animalListDock() const
{
    return m_list;
}

QAction *MausMain::action(MainAction which) const
{
    return m_menus->action(which);
}

QToolBar *MausMain::toolBar() const
{
    return m_menus->toolBar();
}

// The list's own options ("Inhaltsverzeichnis") are offered while a list is connected.
void MausMain::setAnimalListHooks(AnimalListHooks hooks)
{
    m_listHooks = std::move(hooks);
    QAction *options = action(MainAction::Inhaltsverzeichnis);
    // The old connection is removed first, so setting the hooks again does not stack handlers;
    // without a setOptions hook the entry is disabled.
    disconnect(options, nullptr, this, nullptr);
    options->setEnabled(bool(m_listHooks.setOptions));
    if (m_listHooks.setOptions)
        connect(options, &QAction::triggered, this, [this] { m_listHooks.setOptions(); });
}

void MausMain::createDocks()
{
    m_list = new MausList(this);
    connect(m_list, &MausList::openSelected, this, &MausMain::openKunden);
    connect(m_list, &MausList::loadBySearch, this, &MausMain::openMausFromDialog);
    connect(m_list, &MausList::deleteSelected, this, qOverload<const QString &>(&MausMain::deleteKunden));
    connect(m_list->searchWidget(), &SearchWidget::goSearchExtended, this, &MausMain::extendedSearchFromMLW);
    m_masterTool = new MasterTool(this);
    connect(m_masterTool, &MasterTool::sendNewView, this, &MausMain::changeMasterView);
    // With a guarded pointer the hooks do nothing, or give an empty name, once the list is
    // deleted.
    QPointer<MausList> list = m_list;
    setAnimalListHooks({[list] { return list ? list->currentName() : QString(); },
                        [list](const QString &key) { if (list) list->setThisCurrent(key); },
                        [list] { if (list) list->setOptions(); }});
    addDockWidget(Qt::LeftDockWidgetArea, m_list, Qt::Vertical);
    addDockWidget(Qt::RightDockWidgetArea, m_masterTool, Qt::Vertical);
}

void MausMain::createPageStack()
{
    m_stack = new QStackedWidget(this);
    // Each view starts as an empty page whose view button is unavailable until installPage
    // replaces it.
    for (int view = 0; view < PageCount; ++view) {
        m_stack->addWidget(new QWidget(m_stack));
        m_pages.append(AnimalPage{});
        m_masterTool->setViewAvailable(view, false);
    }
    m_stack->setCurrentIndex(BaseData);
    setCentralWidget(m_stack);
}

namespace {

// Choices from a folder's buyers, cages or origins may run to thousands: such
// a combo box takes its width from a name's length, not from measuring every
// entry, which at the start cost as much as the folder is large.
void sizeLongChoicesByLength(QWidget &page)
{
    constexpr int LongList = 100;
    constexpr int NameLength = 24;
    for (QComboBox *box : page.findChildren<QComboBox *>()) {
        // Only boxes with at least 100 entries that would measure on first show are changed.
        // Example: 2000 buyers get a width of 24 characters, or more if the box already asks for
        // more.
        if (box->count() < LongList || box->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow)
            continue;
        box->setMinimumContentsLength(std::max(box->minimumContentsLength(), NameLength));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
}

} // namespace

void MausMain::installPage(int view, QWidget *page, AnimalPage operations)
{
    sizeLongChoicesByLength(*page);
    QWidget *old = m_stack->widget(view);
    const bool wasCurrent = m_stack->currentIndex() == view;
    // The page inherits the placeholder's enabled state, so an earlier setViewsEnabled(false)
    // still holds.
    page->setEnabled(old->isEnabled());
    // Inserting at view pushes the placeholder to view+1, so removing it leaves the page at view;
    // removal can move the current index, so it is restored afterwards.
    m_stack->insertWidget(view, page);
    m_stack->removeWidget(old);
    delete old;
    if (wasCurrent)
        m_stack->setCurrentIndex(view);
    m_pages[view] = std::move(operations);
    m_masterTool->setViewAvailable(view, true);
}

void MausMain::applyStoredSize()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    resize(settings.readInt(SettingId::Width), settings.readInt(SettingId::Height));
    resizeDocks({m_list}, {settings.readInt(SettingId::MlwWidth)}, Qt::Horizontal);
    // The dock is made 40 pixels shorter than the window.
    resizeDocks({m_list}, {height() - 40}, Qt::Vertical);
}

QString MausMain::windowTitleFor(const QString &animalName)
{
    if (animalName.isEmpty())
        return ProductName;
    return ProductName + QStringLiteral(" **") + animalName + QStringLiteral("**");
}

void MausMain::placeOnScreen(const QSize &stored)
{
    const int w = stored.width();
    const int h = stored.height();
    // Example: a 1920x1080 desktop and a stored 1600x900 window leave more than 50 pixels both
    // ways, so the window is placed at (160, 110). A stored 1900x1000 leaves only 20 pixels of
    // width, so the window is maximised.
    if (m_desktopWidth - w > 50 && m_desktopHeight - h > 50) {
        // With several screens the first screen's size is used, its own offset not added.
        QSize area(m_desktopWidth, m_desktopHeight);
        const auto screens = QGuiApplication::screens();
        if (screens.size() > 1)
            area = screens.first()->geometry().size();
        setGeometry((area.width() - w) / 2, (area.height() - h) / 2 + 20, w, h);
        show();
    } else {
        showMaximized();
    }
}

void MausMain::closeEvent(QCloseEvent *event)
{
    // exitus runs the orderly end; when it returns false the close is ignored and the window
    // stays.
    if (exitus())
        event->accept();
    else
        event->ignore();
}

// The intro singleton lives on, hidden, for the rest of the run.
void MausMain::delIntro()
{
    IntroLabel::instance()->hide();
}

#include "moc_MausMain.cpp"
