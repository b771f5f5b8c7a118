#include "MausMain.h"

#include "AppIcons.h"
#include "ControlUnit.h"
#include "MasterTool.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

MausMain::MausMain(int desktopWidth, int desktopHeight, QWidget *parent)
    : QMainWindow(parent), m_desktopWidth(desktopWidth), m_desktopHeight(desktopHeight)
{
    setWindowIcon(AppIcons::windowIcon());
    if (ProgramSettings::instance().readSystemInt(SettingId::Splash) != 0)
        QTimer::singleShot(6000, this, &MausMain::delIntro);
    remindCleaning();
    m_control = new ControlUnit(this);
    createActions();
    createMenus();
    createToolBar();
    createDocks();
    createPageStack();
    reopenLastAnimal();
    applyStoredSize();
}

MausMain::~MausMain() = default;

// The cage reminder arrives with the cages: its due test and its dialog.
void MausMain::remindCleaning()
{
}

void MausMain::createDocks()
{
    // The animal list fills this dock once it is built.
    m_listDock = new QDockWidget(this);
    m_listDock->setObjectName(QStringLiteral("MausList"));
    m_listDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_listDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_listDock->setWidget(new QWidget(m_listDock));
    m_masterTool = new MasterTool(this);
    connect(m_masterTool, &MasterTool::sendNewView, this, &MausMain::changeMasterView);
    addDockWidget(Qt::LeftDockWidgetArea, m_listDock, Qt::Vertical);
    addDockWidget(Qt::RightDockWidgetArea, m_masterTool, Qt::Vertical);
}

void MausMain::createPageStack()
{
    m_stack = new QStackedWidget(this);
    for (int view = 0; view < PageCount; ++view) {
        m_stack->addWidget(new QWidget(m_stack));
        m_pages.append(AnimalPage{});
        m_masterTool->setViewAvailable(view, false);
    }
    m_stack->setCurrentIndex(BaseData);
    setCentralWidget(m_stack);
}

void MausMain::installPage(int view, QWidget *page, AnimalPage operations)
{
    QWidget *old = m_stack->widget(view);
    const bool wasCurrent = m_stack->currentIndex() == view;
    page->setEnabled(old->isEnabled());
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
    resizeDocks({m_listDock}, {settings.readInt(SettingId::MlwWidth)}, Qt::Horizontal);
    resizeDocks({m_listDock}, {height() - 40}, Qt::Vertical);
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
