/*
 * Shows the current animal's ancestry on a page with an info strip and two tabs: a chart and an
 * overview tree. Loading is lazy per tab: m_chartLoaded and m_treeBuilt record which view holds
 * the current animal, and changeView loads a tab the first time it is shown. Store changes to the
 * stock and ancestor tables reload the animal only into views that were already loaded. The page
 * menu groups the view mode, options, legend, zoom, print and help actions. The chart's context
 * menu is built on first use, and the m_showMenu and m_runOptions hooks replace exec when they are
 * set.
 */
#include "Derivation.h"

#include "AnimalInfoFrame.h"
#include "FollowStore.h"
#include "Genicus.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OverTreeWidget.h"
#include "PreBaumWidget.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StoreStock.h"
#include "ThemeIcon.h"
#include "TreeOptDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

Derivation::Derivation(QWidget *parent) : QWidget(parent)
{
    // createActions must run first, because the overview's menu button is given m_pageMenu further
    // down.
    createActions();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_strip = new AnimalInfoFrame(this);
    layout->addWidget(m_strip);
    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Raised);
    line->setLineWidth(1);
    layout->addWidget(line);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 20);

    m_chartArea = new QScrollArea(m_tabs);
    m_chart = new Genicus(this);
    m_chart->setMinimumSize(710, 460);
    m_chartArea->setWidget(m_chart);
    m_chartArea->setWidgetResizable(true);
    connect(m_chart, &Genicus::popMe, this, &Derivation::popTheMenu);
    // Makes flat 38 × 38 buttons laid over the chart's top-left corner. The toggle at (10,10) ends
    // at y 48, leaving a 6-pixel gap above the print button at (10,54).
    const auto button = [this](const QPoint &at, const char *icon, QStyle::StandardPixmap fallback,
                               const QString &tip) {
        QPushButton *b = IconButton::push(m_chart, themeIcon(icon, fallback), 32, tip);
        b->setFlat(true);
        b->setGeometry(QRect(at, QSize(38, 38)));
        return b;
    };
    m_designToggle = button({10, 10}, "preferences-desktop-theme", QStyle::SP_DesktopIcon,
                            tr("Schaltet um zwischen Standardgestaltung und Design"));
    m_designToggle->setCheckable(true);
    m_printButton = button({10, 54}, "document-print-preview", QStyle::SP_FileDialogContentsView,
                           tr("Druckt den Stammbaum (A4/Hochformat)"));
    connect(m_printButton, &QPushButton::clicked, this, &Derivation::openPrintPreview);

    auto *overview = new QWidget(m_tabs);
    auto *overviewLayout = new QVBoxLayout(overview);
    overviewLayout->setContentsMargins(0, 0, 0, 0);
    m_treeArea = new QScrollArea(overview);
    m_treeArea->setMinimumSize(600, 460);
    m_tree = new OverTreeWidget;
    m_treeArea->setWidget(m_tree); // the tree keeps its picture's size
    overviewLayout->addWidget(m_treeArea);
    m_menuButton = IconButton::push(overview, themeIcon("open-menu", QStyle::SP_TitleBarMenuButton), 32,
                                    tr("Alle weiteren Funktionen..."));
    m_menuButton->setGeometry(4, 4, 38, 38);
    m_menuButton->setMenu(m_pageMenu);
    // The menu button sits outside the layout at (4,4); raise keeps it above the scroll area, its
    // earlier sibling.
    m_menuButton->raise();

    m_tabs->addTab(m_chartArea, themeIcon("view-list-tree", QStyle::SP_FileDialogListView), tr("Standardansicht"));
    m_tabs->addTab(overview, themeIcon("view-list-details", QStyle::SP_FileDialogDetailedView),
                   tr("Übersicht/Erstellen"));
    m_tabs->setCurrentIndex(0);

    // A nonzero SpSimple selects the design background, and the toggle is checked to match before
    // its clicked signal is connected.
    const ProgramSettings &settings = ProgramSettings::instance();
    if (settings.readInt(SettingId::SpSimple) != 0) {
        setChartBackground(settings.readColor(SettingId::StBackground));
        m_designToggle->setChecked(true);
    } else {
        setChartBackground(palette().color(QPalette::Window));
    }
    connect(m_designToggle, &QPushButton::clicked, this, &Derivation::adaptStammView);
    connect(m_tabs, &QTabWidget::currentChanged, this, &Derivation::changeView);
    connect(m_tree, &OverTreeWidget::pleaseCenter, this, &Derivation::centerOVT);
    connect(m_tree, &OverTreeWidget::simpleRightClick, this, &Derivation::popAtOVTPoint);
    // Names, colours and parents entered in any window reach the chart and the tree.
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Stamm, store::TableGroup::Ahnen},
                [this] { reloadAnimal(); });
}

// View actions carry 0-2 as data, and the one equal to the stored Fullmodus is checked; a stored
// value outside 0-2 checks none of them. Zoom actions carry the factor, for example 0.8 for 80%,
// and 100% starts checked.
void Derivation::createActions()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    m_viewGroup = new QActionGroup(this);
    const char *views[] = {QT_TR_NOOP("Vertikale Ansicht"), QT_TR_NOOP("Horizontale Ansicht"),
                           QT_TR_NOOP("Vertikale Ansicht revers")};
    const int view = settings.readInt(SettingId::Fullmodus);
    for (int i = 0; i < 3; ++i) {
        QAction *a = m_viewGroup->addAction(tr(views[i]));
        a->setData(i);
        a->setCheckable(true);
        a->setChecked(i == view);
    }
    connect(m_viewGroup, &QActionGroup::triggered, this, &Derivation::overViewNewView);
    m_optionsAction = new QAction(tr("Einstellungen"), this);
    connect(m_optionsAction, &QAction::triggered, this, &Derivation::optionMe);
    m_legendAction = new QAction(tr("Legende ein-/ausblenden"), this);
    m_legendAction->setCheckable(true);
    m_legendAction->setChecked(settings.readInt(SettingId::StCheck) != 0);
    connect(m_legendAction, &QAction::triggered, this, &Derivation::setLegend);
    m_zoomGroup = new QActionGroup(this);
    const int percents[] = {50, 60, 70, 80, 90, 100, 120, 150};
    for (int percent : percents) {
        QAction *a = m_zoomGroup->addAction(QString::number(percent) + QLatin1Char('%'));
        a->setData(percent / 100.0);
        a->setCheckable(true);
        a->setChecked(percent == 100);
    }
    connect(m_zoomGroup, &QActionGroup::triggered, this, &Derivation::setZoomingFactor);
    m_pagePrint = new QAction(tr("Drucken...DIN A4"), this);
    connect(m_pagePrint, &QAction::triggered, this, &Derivation::openPrintPreview);
    m_helpAction = new QAction(tr("Hilfe"), this);
    connect(m_helpAction, &QAction::triggered, this, &Derivation::helpMe);

    m_pageMenu = new QMenu(this);
    m_pageMenu->addActions(m_viewGroup->actions());
    m_pageMenu->addSeparator();
    m_pageMenu->addAction(m_optionsAction);
    m_pageMenu->addAction(m_legendAction);
    QMenu *zoom = m_pageMenu->addMenu(tr("Zoom:"));
    const QList<QAction *> zooms = m_zoomGroup->actions();
    // The zoom submenu lists 150 and 120, a separator, 100, a separator, then 90 down to 50. The
    // indices follow the percents array, so changing that array shifts these entries.
    zoom->addAction(zooms[7]);
    zoom->addAction(zooms[6]);
    zoom->addSeparator();
    zoom->addAction(zooms[5]);
    zoom->addSeparator();
    for (int i = 4; i >= 0; --i)
        zoom->addAction(zooms[i]);
    m_pageMenu->addSeparator();
    m_pageMenu->addAction(m_pagePrint);
    m_pageMenu->addSeparator();
    m_pageMenu->addAction(m_helpAction);
}

QList<QAction *> Derivation::viewActions() const { return m_viewGroup->actions(); }

QList<QAction *> Derivation::zoomActions() const { return m_zoomGroup->actions(); }

// Returns the trimmed id of the current animal; an empty result means there is none.
QString Derivation::currentId()
{
    return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed();
}

// The brush is set for all colour groups so the colour holds when the window is inactive.
// Auto-fill makes the Window role paint at all.
void Derivation::setChartBackground(const QColor &colour)
{
    QPalette p = m_chart->palette();
    p.setBrush(QPalette::All, QPalette::Window, colour);
    m_chart->setPalette(p);
    m_chart->setAutoFillBackground(true);
}

// Both flags are cleared and only the visible tab is loaded, so the other tab loads on its next
// changeView. Only the tree gets a trimmed id.
void Derivation::loadAnimal(const QString &id)
{
    m_strip->refresh();
    m_chartLoaded = false;
    m_treeBuilt = false;
    if (m_tabs->currentIndex() == 0) {
        m_chart->loadTier(id);
        m_chartLoaded = true;
    } else {
        m_tree->buildTree(id.trimmed());
        m_treeBuilt = true;
        centerOnView(ProgramSettings::instance().readInt(SettingId::Fullmodus));
    }
}

// Reloads only when some view already shows an animal, so store changes before any load leave both
// views empty.
void Derivation::reloadAnimal()
{
    const QString id = currentId();
    if (!id.isEmpty() && (m_chartLoaded || m_treeBuilt))
        loadAnimal(id);
}

void Derivation::clearAnimal()
{
    m_strip->clear();
    m_chart->clearTier();
    m_tree->clearTree();
    m_chartLoaded = false;
    m_treeBuilt = false;
}

void Derivation::refreshInfo(const QString &id)
{
    Q_UNUSED(id)
    m_strip->refresh();
}

void Derivation::showView(int index)
{
    changeView(index);
}

// Switching the tab here can emit currentChanged and re-enter changeView with the same index. The
// loaded flags keep the animal from loading twice.
void Derivation::changeView(int index)
{
    m_tabs->setCurrentIndex(index);
    const QString id = currentId();
    if (index == 0) {
        if (!m_chartLoaded && !id.isEmpty()) {
            m_chart->loadTier(id);
            m_chartLoaded = true;
        }
        return;
    }
    if (!m_treeBuilt && !id.isEmpty()) {
        m_tree->buildTree(id);
        m_treeBuilt = true;
    }
    centerOnView(ProgramSettings::instance().readInt(SettingId::Fullmodus));
}

// For vertical modes, a tree 1000 wide in a 600-wide viewport gives x = 1000 - 200 = 800.
// ensureVisible with a margin of 10 then scrolls to 210, near the middle (200) of the 400-pixel
// range. The horizontal mode uses x 0 and stays at the left edge.
void Derivation::centerOnView(int mode)
{
    const QSize v = m_treeArea->viewport()->size();
    const QSize s = m_tree->size();
    const int x = mode == OverTreeWidget::Horizontal ? 0 : s.width() - (s.width() - v.width()) / 2;
    const int y = s.height() - (s.height() - v.height()) / 2;
    m_treeArea->ensureVisible(x, y, 10, 10);
}

void Derivation::centerOVT(const QRect &rect)
{
    Q_UNUSED(rect)
    centerOnView(ProgramSettings::instance().readInt(SettingId::Fullmodus));
}

// When setFullMode returns true, the tree counts as built whenever there is a current animal, and
// it is recentred for the chosen view.
void Derivation::overViewNewView(QAction *action)
{
    const int view = action->data().toInt();
    if (m_tree->setFullMode(view)) {
        m_treeBuilt = !currentId().isEmpty();
        centerOnView(view);
    }
}

// The legend state is stored as the string "1" or "0", which createActions reads back as an
// integer.
void Derivation::setLegend()
{
    const bool shown = m_legendAction->isChecked();
    ProgramSettings::instance().writeString(SettingId::StCheck, QLatin1String(shown ? "1" : "0"));
    m_tree->setLegendShown(shown);
    m_tree->update();
}

// Resets the tree's zoom before applying the action's factor.
void Derivation::setZoomingFactor(QAction *action)
{
    m_tree->resetZoom();
    m_tree->zoom(action->data().toDouble());
}

// m_runOptions, when set, replaces exec. Only an accepted dialog with a current animal rebuilds
// the tree.
void Derivation::optionMe()
{
    TreeOptDlg dialog(this);
    const int result = m_runOptions ? m_runOptions(dialog) : dialog.exec();
    if (result == QDialog::Accepted && !currentId().isEmpty()) {
        m_tree->buildTree(currentId());
        m_treeBuilt = true;
    }
}

// The point arrives in tree coordinates and is mapped to global ones for the menu.
void Derivation::popAtOVTPoint(const QPoint &point)
{
    const QPoint global = m_tree->mapToGlobal(point);
    if (m_showMenu)
        m_showMenu(m_pageMenu, global);
    else
        m_pageMenu->exec(global);
}

// An empty id opens nothing; otherwise the print preview runs modally for the current animal.
void Derivation::openPrintPreview()
{
    const QString id = ObjectDataStore::instance().stock().getCurrentStammtier().id;
    if (id.isEmpty())
        return;
    PreBaumWidget preview(this, id);
    preview.exec();
}

void Derivation::helpMe()
{
    MessageBoxes::information(
        this, tr("Hilfe zur Stammbaumerstellung"),
        tr("<qt><b>A.</b> Verweilen Sie kurz mit der Maus über einer \"Ahnenboxen\", es erscheint ein Feld mit "
           "Detailinformationen zu diesem Tier<p><b>B.</b> Klicken Sie mit der rechten Maustaste in die rechteckigen "
           "\"Ahnenboxen\". Es erscheint ein Menü mit den Bearbeitungsfunktionen<ul><li><b>Bekannter Ahne:</b> "
           "Möglichkeit zu löschen, beachten Sie, daß der ganze nachfolgende Ast des Stammbaums gelöscht "
           "wird</li><li><b>Unbekannter Ahne:</b> Möglichkeit ein bekanntes Stammtier oder Fremdzuchttier aus Ihrer "
           "Datenbank einzufügen. Der Stammbaum dieses Tieres wird automatisch übernommen</li></ul><p><b>C.</b> Zwei "
           "weitere wichtige Fragen:<ul><li><b>Sie wollen einen Ahnen ersetzen?</b> Dies funktioniert in zwei "
           "Schritten:Löschen Sie diesen Ahnen und fügen Sie einen neuen ein.</li><li><b>Der Ahne befindet sich "
           "nicht in der Datenbank, was nun?</b> Öffnen Sie die Verwaltung für Fremdzuchttiere und tragen Sie das "
           "Tier ein oder legen Sie ein neues Stammtier an, anschließend ist das gewünschte Ahnentier "
           "verfügbar</li></ul></qt>"));
}

// Stores the toggle as SpSimple and repaints the chart on the chosen background.
void Derivation::adaptStammView()
{
    ProgramSettings &settings = ProgramSettings::instance();
    if (m_designToggle->isChecked()) {
        settings.writeString(SettingId::SpSimple, QStringLiteral("1"));
        setChartBackground(settings.readColor(SettingId::StBackground));
    } else {
        settings.writeString(SettingId::SpSimple, QStringLiteral("0"));
        setChartBackground(palette().color(QPalette::Window));
    }
    m_chart->update();
}

// The menu is built once and reused. The id is kept for openStammTier, and switching to the animal
// is disabled when the clicked box has no id. The point is passed to popup unchanged.
void Derivation::popTheMenu(const QPoint &point, const QString &id)
{
    m_contextId = id;
    if (!m_chartMenu) {
        m_chartMenu = new QMenu(this);
        m_printAction = m_chartMenu->addAction(tr("Drucken...DIN A4"), this, &Derivation::openPrintPreview);
        m_chartMenu->addSeparator();
        m_openAnimal = m_chartMenu->addAction(tr("Zum Stammtier wechseln"), this, &Derivation::openStammTier);
    }
    m_openAnimal->setEnabled(!m_contextId.isEmpty());
    if (m_showMenu)
        m_showMenu(m_chartMenu, point);
    else
        m_chartMenu->popup(point);
}

// Emits the id from the last context menu, which may be empty only if the action was triggered
// while disabled.
void Derivation::openStammTier()
{
    emit openStamm(m_contextId);
}

#include "moc_Derivation.cpp"
