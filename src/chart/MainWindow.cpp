/*
 * Builds the main window. It stacks the pie, line and column pages with the data table and
 * switches between them from a toolbar. Menu actions carry small ints in their data, and these map
 * to chart settings, pie flags or font indexes. Each slot stores the new setting and then pushes
 * it to the pages that hold a chart. load feeds one source, a file path or a chart text, to all
 * pages and optionally to the table. The table's signals call back in to reload the charts. The
 * window is created once, through instance.
 */
#include "MainWindow.h"

#include "ChartDialogs.h"
#include "ChartPaths.h"
#include "ChartSettings.h"
#include "DataTable.h"
#include "FileDialogs.h"
#include "KOptionsDlg.h"
#include "LegacyText.h"
#include "MessageBoxes.h"
#include "OptionsColorDlg.h"
#include "PieLayout.h"
#include "SingletonRegistry.h"
#include "SupportAddress.h"
#include "WaitCursor.h"
#include "WidgetForCol.h"
#include "WidgetForLine.h"
#include "WidgetForPie.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>

#include <algorithm>

namespace {
const QString chartFilter = QStringLiteral("Squeakchart-Diagram (*.adg)");
const QString programName = QStringLiteral("Squeakbook");
const QString moduleName = QStringLiteral("Squeakchart");
const QString releaseText = QStringLiteral("0.49 (0210-06)");

// The pointer is a function-local static, so instance() and the cleanup callback share it.
MainWindow *&theWindow()
{
    static MainWindow *instance = nullptr;
    return instance;
}

// Menu entries whose checked state is a chart setting, in menu order.
const QList<int> lineSettings{ChartSettings::LineVerticalGrid, ChartSettings::LineHorizontalGrid,
                              ChartSettings::LineTitle,        ChartSettings::LineSubTitle,
                              ChartSettings::LineLegend,       ChartSettings::LineFooter,
                              ChartSettings::LineUnits};
const QList<int> colSettings{ChartSettings::ColGrid,   ChartSettings::ColTitle,  ChartSettings::ColSubTitle,
                             ChartSettings::ColLegend, ChartSettings::ColFooter, ChartSettings::ColUnits};

// The pie flag of a menu entry; a value past the table gives its fallback.
int flagOf(const QList<int> &flags, int value, int fallback)
{
    // Example: value 2 in a four-entry table gives the third flag, while value 4 or -1 gives the
    // fallback.
    return value >= 0 && value < flags.size() ? flags.at(value) : fallback;
}
} // namespace

MainWindow &MainWindow::instance()
{
    // The window is created on the first call. The registry gets a callback that deletes it and
    // clears the pointer, so a later call builds a new one.
    if (!theWindow()) {
        theWindow() = new MainWindow;
        SingletonRegistry::add([] {
            delete theWindow();
            theWindow() = nullptr;
        });
    }
    return *theWindow();
}

MainWindow::MainWindow()
    : m_stack(new QStackedWidget(this)), m_pie(new WidgetForPie), m_line(new WidgetForLine),
      m_col(new WidgetForCol), m_table(new DataTable)
{
    setWindowTitle(tr("Squeakchart - Diagrams/Charts"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("office-chart-bar")));
    // The stack takes ownership of the pages and the table, which were created without a parent.
    m_stack->addWidget(m_pie);
    m_stack->addWidget(m_line);
    m_stack->addWidget(m_col);
    m_stack->addWidget(m_table);
    setCentralWidget(m_stack);

    connect(m_table, &DataTable::refresh, this, &MainWindow::newDiaData);
    connect(m_table, &DataTable::reload, this, &MainWindow::recreateDia);
    connect(m_table, &DataTable::enableRefresh, this, &MainWindow::enableRefreshPop);
    connect(m_table, &DataTable::original, this, &MainWindow::enableOriginalPop);

    // The menus and toolbar must exist before enablePie, which uses both m_pieMenu and the pie
    // toolbar action.
    createMenus();
    createToolBar();
    m_stack->setCurrentWidget(m_pie);
    enablePie();

    // At least as wide as the menu bar needs, so that no menu folds away behind "»".
    const ChartSettings &settings = ChartSettings::instance();
    // Example: a stored width of 500 with a menu bar that needs 620 opens the window 620 wide.
    resize(std::max(settings.intValue(ChartSettings::WindowWidth), menuBar()->sizeHint().width()),
           settings.intValue(ChartSettings::WindowHeight));
    move(40, 40);
}

QAction *MainWindow::pageAction(Page page) const
{
    // A linear search over the four toolbar actions. Callers dereference the result without a
    // check, so every Page value must have an action.
    for (QAction *action : m_pageActions) {
        if (action->data().toInt() == page)
            return action;
    }
    return nullptr;
}

QActionGroup *MainWindow::addChoices(QMenu *menu, const QStringList &texts, const QList<int> &data, int checked,
                                     void (MainWindow::*slot)(QAction *))
{
    // The group is exclusive, so only one entry stays checked.
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < texts.size(); ++i) {
        QAction *action = menu->addAction(texts.at(i));
        action->setCheckable(true);
        action->setData(data.at(i));
        // The entry whose data equals the setting is checked. Example: for the marker data
        // {0,2,3,4,5,7,9}, a stored 7 checks "Größe 5", and a stored 1 checks nothing.
        action->setChecked(data.at(i) == checked);
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, slot);
    return group;
}

QActionGroup *MainWindow::addSwitches(QMenu *menu, const QStringList &texts, const QList<int> &settings,
                                      void (MainWindow::*slot)(QAction *))
{
    auto *group = new QActionGroup(this);
    // The group is not exclusive, so each entry toggles on its own.
    group->setExclusive(false);
    for (int i = 0; i < texts.size(); ++i) {
        QAction *action = menu->addAction(texts.at(i));
        action->setCheckable(true);
        // The data holds the entry's index, not the setting id. The slot uses the index to pick
        // both the setting and the setter, so the texts, the settings list and the setter table
        // must share one order.
        action->setData(i);
        action->setChecked(ChartSettings::instance().isOn(settings.at(i)));
        group->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, slot);
    return group;
}

void MainWindow::createMenus()
{
    createFileMenu();
    createPieMenu();
    createLineMenu();
    createColMenu();
    createOptionsMenu();
    createHelpMenu();
}

void MainWindow::createFileMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Datei"));
    // Each File entry triggers its slot directly. None of them depends on the current page except
    // the picture save and print.
    connect(menu->addAction(tr("Ö&ffnen")), &QAction::triggered, this, &MainWindow::openDia);
    connect(menu->addAction(tr("&Werte speichern unter")), &QAction::triggered, this, &MainWindow::saveAs);
    connect(menu->addAction(tr("&Grafik speichern unter")), &QAction::triggered, this, &MainWindow::saveAsPix);
    connect(menu->addAction(tr("&Löschen")), &QAction::triggered, this, &MainWindow::deleteDia);
    menu->addSeparator();
    connect(menu->addAction(tr("&Drucken")), &QAction::triggered, this, &MainWindow::print);
    menu->addSeparator();
    connect(menu->addAction(tr("&Beenden")), &QAction::triggered, this, &MainWindow::exitus);
}

void MainWindow::createPieMenu()
{
    const ChartSettings &settings = ChartSettings::instance();
    m_pieMenu = menuBar()->addMenu(tr("&Kreisdiagramm"));
    // The data values double as the stored setting and as the index into the slot's flag table.
    addChoices(m_pieMenu->addMenu(tr("&Segmentabstand")), {tr("kein"), tr("wenig"), tr("mittel"), tr("stark")},
               {0, 1, 2, 3}, settings.intValue(ChartSettings::PieGap), &MainWindow::explode);
    addChoices(m_pieMenu->addMenu(tr("&Beschreibung")),
               {tr("Verhältnisse"), tr("Werte"), tr("Bezeichnungen"), tr("Prozente"), tr("Keine")}, {0, 1, 2, 3, 4},
               settings.intValue(ChartSettings::PieLabels), &MainWindow::labeling);
    addChoices(m_pieMenu->addMenu(tr("&Legende")), {tr("links anzeigen"), tr("rechts anzeigen"), tr("ausblenden")},
               {0, 1, 2}, settings.intValue(ChartSettings::PieLegend), &MainWindow::setLegend);
}

void MainWindow::createLineMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Liniendiagramm"));
    // The entry order must follow lineSettings and the setter table in setLineArrangement.
    addSwitches(menu,
                {tr("Vertikale Gitternetzlinie"), tr("Horizontale Gitternetzlinie"), tr("Titel"), tr("Untertitel"),
                 tr("Legende"), tr("Fußzeile"), tr("Einheiten d. Achsen")},
                lineSettings, &MainWindow::setLineArrangement);
    // The marker data are sizes and are stored as they are, so a stored value outside this list
    // leaves no entry checked.
    addChoices(menu->addMenu(tr("&Marker")),
               {tr("kein Marker"), tr("Größe 1"), tr("Größe 2"), tr("Größe 3"), tr("Größe 4"), tr("Größe 5"),
                tr("Größe 6")},
               {0, 2, 3, 4, 5, 7, 9}, ChartSettings::instance().intValue(ChartSettings::MarkerSize),
               &MainWindow::setMarker);
}

void MainWindow::createColMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Säulendiagramm"));
    // The entry order must follow colSettings and the setter table in setColArrangment.
    addSwitches(menu,
                {tr("Hilfslinien"), tr("Titel"), tr("Untertitel"), tr("Legende"), tr("Fußzeile"),
                 tr("Einheiten d. Achsen")},
                colSettings, &MainWindow::setColArrangment);
}

void MainWindow::createOptionsMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Optionen"));
    QMenu *fonts = menu->addMenu(tr("Schriftart für"));
    const QStringList fontEntries{tr("Titel"),   tr("Untertitel"), tr("Fußzeile"),
                                  tr("Legendentitel"), tr("Legende"), tr("x-Achse"),
                                  tr("y-Achse"), tr("Einheiten der Achse"), tr("Beschriftung")};
    auto *fontGroup = new QActionGroup(this);
    fontGroup->setExclusive(false);
    // Font entries are not checkable. Their data is the index that fontSelect and the pages'
    // setChartFont use.
    for (int i = 0; i < fontEntries.size(); ++i) {
        QAction *action = fonts->addAction(fontEntries.at(i));
        action->setData(i);
        fontGroup->addAction(action);
    }
    connect(fontGroup, &QActionGroup::triggered, this, &MainWindow::fontSelect);
    // The data is stored directly as the x-label orientation setting.
    addChoices(menu->addMenu(tr("x-Achsen Beschriftung")), {tr("links anzeigen"), tr("rechts anzeigen")}, {0, 1},
               ChartSettings::instance().intValue(ChartSettings::XLabelsHorizontal), &MainWindow::setXLegOrientation);
    connect(menu->addAction(tr("&Grafik")), &QAction::triggered, this, &MainWindow::options);
    connect(menu->addAction(tr("&Farbzuordnung")), &QAction::triggered, this, &MainWindow::colorOptions);
}

void MainWindow::createHelpMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&?"));
    connect(menu->addAction(tr("&Hilfe")), &QAction::triggered, this, &MainWindow::infos);
    connect(menu->addAction(tr("&Über")), &QAction::triggered, this, &MainWindow::about);
}

void MainWindow::createToolBar()
{
    // The toolbar is the only way to switch pages. Its actions carry the Page value in their data.
    QToolBar *bar = new QToolBar(tr("Werkzeugleiste"), this);
    bar->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, bar);
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const struct
    {
        QString text;
        const char *icon;
        Page page;
    } entries[] = {
        {tr("Werte anzeigen"), "table", TablePage},
        {tr("Kreis-Diagramm"), "office-chart-pie", PiePage},
        {tr("Linien-Diagramm"), "office-chart-line", LinePage},
        {tr("Säulen-Diagramm"), "office-chart-bar", ColPage},
    };
    for (const auto &entry : entries) {
        QAction *action = bar->addAction(QIcon::fromTheme(QLatin1String(entry.icon)), entry.text);
        action->setCheckable(true);
        action->setData(int(entry.page));
        group->addAction(action);
        m_pageActions.append(action);
    }
    // The window opens on the pie page, matching the stack's current widget.
    pageAction(PiePage)->setChecked(true);
    // qOverload picks the QAction* overload, which passes the action's page to the int overload.
    connect(group, &QActionGroup::triggered, this, qOverload<QAction *>(&MainWindow::chartChanged));
}

void MainWindow::enablePie()
{
    // The pie page can be chosen, and its menu used, only while the pie holds a chart.
    const bool loaded = m_pie->isLoaded();
    pageAction(PiePage)->setEnabled(loaded);
    m_pieMenu->setEnabled(loaded);
}

void MainWindow::recreateDia(const QString &path, bool fromTable)
{
    // A path that no longer exists leaves every page as it is.
    if (!QFile::exists(path))
        return;
    // When the table itself asked for the reload, the table is not reloaded, so its edits stay.
    load(path, true, !fromTable);
}

void MainWindow::recreateDiaTxt(const QString &text, bool)
{
    // A chart text always reloads the table too. The flag parameter is ignored.
    load(text, false, true);
}

void MainWindow::load(const QString &source, bool isFile, bool withTable)
{
    // The source is kept for saveAs, which writes it out again.
    m_source = source;
    m_sourceIsFile = isFile;
    m_pie->load(source, isFile);
    enablePie();
    // These flags gate the arrangement slots. Settings changed while a chart is missing apply when
    // the next chart is created.
    m_lineLoaded = m_line->load(source, isFile);
    m_colLoaded = m_col->load(source, isFile);
    // The column page is shown after every load, even when the column chart failed to load.
    pageAction(ColPage)->setChecked(true);
    if (withTable)
        m_table->load(source, isFile);
    m_stack->setCurrentWidget(m_col);
    m_col->setFocus();
    m_col->update();
}

void MainWindow::openDia()
{
    const QString name =
        FileDialogs::getOpenFileName(this, tr("Diagramm öffnen..."), ChartPaths::instance().graphicsDir(), chartFilter);
    // A cancelled dialog gives an empty name and loads nothing.
    if (!name.isEmpty())
        recreateDia(name, false);
}

void MainWindow::newDiaData()
{
    // The charts are rebuilt from the temporary chart file, and the table keeps its contents.
    recreateDia(ChartPaths::instance().tempChartFile(), true);
}

void MainWindow::saveAs()
{
    QString name =
        FileDialogs::getSaveFileName(this, tr("Speichern unter..."), ChartPaths::instance().graphicsDir(), chartFilter);
    if (name.isEmpty())
        return;
    // Example: "monthly" becomes "monthly.adg".
    if (!name.endsWith(QLatin1String("adg")))
        name += QLatin1String(".adg");
    // Checked after the dialog, so the user picks a name first and only then learns that nothing
    // is open.
    if (m_source.isEmpty()) {
        MessageBoxes::information(this, tr("Oupss..."), tr("Keine Statistik geöffnet? Abbruch."));
        return;
    }
    // A chart text is saved as it is; a chart file is copied. The file dialog
    // has asked before an existing file is replaced.
    Result<QString> text = m_sourceIsFile ? LegacyText::readFile(m_source) : Result<QString>(m_source);
    if (!text || !LegacyText::writeFile(name, *text))
        MessageBoxes::information(this, tr("Fehler"),
                                  tr("Das erstellen der Grafikdatei war nicht möglich!<br>Fehlen die Zugriffsrechte "
                                     "auf den ausgewählten Ordner?"));
}

MainWindow::Page MainWindow::chosenChart() const
{
    // The pie and line pages are tested directly. Anything else, including a checked table page,
    // counts as the column page.
    if (pageAction(PiePage)->isChecked())
        return PiePage;
    if (pageAction(LinePage)->isChecked())
        return LinePage;
    return ColPage;
}

void MainWindow::saveAsPix()
{
    QString name = FileDialogs::getSaveFileName(this, tr("Grafik speichern unter..."),
                                                ChartPaths::instance().graphicsDir(),
                                                tr("Grafikformate (*.png *.bmp *.ppm)"));
    if (name.isEmpty())
        return;
    // The format follows the last three characters. Example: "chart.png" saves as PNG, and
    // "chart.jpg" shows the notice and becomes "chart.jpg.png" in PNG.
    const QString ending = name.right(3);
    QByteArray format = "PPM";
    if (ending == QLatin1String("png"))
        format = "PNG";
    else if (ending == QLatin1String("bmp"))
        format = "BMP";
    else if (ending != QLatin1String("ppm")) {
        MessageBoxes::information(this, tr("Grafikformat"),
                                  tr("Die Dateiendung des Dateinamens entspricht keinem der gültigen\nGrafikformate "
                                     "(*.png, *.bmp, *.ppm)\nEs wird automatisch das PNG-Format verwendet."));
        name += QLatin1String(".png");
        format = "PNG";
    }

    WaitCursor busy;
    // The array is indexed by the Page value, so its order must follow PiePage, LinePage and
    // ColPage.
    ChartPage *pages[] = {m_pie, m_line, m_col};
    const QPixmap picture = pages[chosenChart()]->pixmap();
    // A page without a chart has no picture to give: that is no success either.
    const bool saved = !picture.isNull()
        && picture.save(name, format.constData(), ChartSettings::instance().intValue(ChartSettings::PictureQuality));
    // The wait cursor ends before any message box, so the box is not shown under a busy cursor.
    busy.end();
    if (!saved)
        MessageBoxes::information(this, tr("Fehler"), tr("Beim Erstellen der Grafik ist ein Fehler aufgetreten!"));
}

void MainWindow::deleteDia()
{
    const QString name = FileDialogs::getOpenFileName(this, tr("Diagramm löschen..."),
                                                      ChartPaths::instance().graphicsDir(), chartFilter);
    if (name.isEmpty())
        return;
    // The deletion touches only the file. Pages showing that chart keep it.
    if (!QFile::remove(name))
        MessageBoxes::information(this, tr("Fehler"),
                                  tr("Das von Ihnen ausgewählte Diagramm konnte nicht gelöscht werden!\nFehlen die "
                                     "Zugriffsrechte?"));
}

void MainWindow::print()
{
    ChartPage *pages[] = {m_pie, m_line, m_col};
    // The table page prints the column chart, as chosenChart maps it to ColPage.
    pages[chosenChart()]->print();
}

void MainWindow::chartChanged(QAction *action)
{
    chartChanged(action->data().toInt());
}

void MainWindow::chartChanged(int page)
{
    // The array order must match the Page values, with the table last, because the range check
    // below relies on TablePage being the highest.
    QWidget *pages[] = {m_pie, m_line, m_col, m_table};
    if (page < PiePage || page > TablePage)
        return;
    m_stack->setCurrentWidget(pages[page]);
    // The table is not given focus, unlike the chart pages.
    if (page != TablePage)
        pages[page]->setFocus();
}

void MainWindow::explode(QAction *action)
{
    const int value = action->data().toInt();
    // Example: "mittel" has data 2 and gives GapMedium, and a value outside 0 to 3 falls back to
    // GapStrong.
    m_pie->setExplode(flagOf({PieLayout::GapNone, PieLayout::GapSmall, PieLayout::GapMedium, PieLayout::GapStrong},
                             value, PieLayout::GapStrong));
    ChartSettings::instance().setInt(ChartSettings::PieGap, value);
}

void MainWindow::labeling(QAction *action)
{
    const int value = action->data().toInt();
    // "Keine" has data 4, one past the four-entry table, so it reaches LabelNone through the
    // fallback.
    m_pie->setLabeling(flagOf({PieLayout::LabelRatio, PieLayout::LabelValue, PieLayout::LabelName,
                               PieLayout::LabelPercent},
                              value, PieLayout::LabelNone));
    ChartSettings::instance().setInt(ChartSettings::PieLabels, value);
}

void MainWindow::setLegend(QAction *action)
{
    const int value = action->data().toInt();
    // A value past the table gives 0, and the pie then keeps its alignment. The setting is stored
    // either way.
    const int flag = flagOf({PieLayout::LegendLeft, PieLayout::LegendRight, PieLayout::LegendNone}, value, 0);
    if (flag != 0)
        m_pie->setLegendAlign(flag);
    ChartSettings::instance().setInt(ChartSettings::PieLegend, value);
}

void MainWindow::fontSelect(QAction *action)
{
    const int index = action->data().toInt();
    // Font entry 8 is kept under AxisCaptionFont. The other entries use their menu index as the
    // setting id.
    const int setting = index == 8 ? int(ChartSettings::AxisCaptionFont) : index;
    const std::optional<QFont> font = ChartDialogs::chooseFont(ChartSettings::instance().font(setting), this);
    if (!font)
        return;
    // The documents take entries 0 to 2, 4 to 6 and 8, the same indexes DocumentPage::setChartFont
    // handles.
    const bool toDocuments = index <= 2 || index == 4 || index == 5 || index == 6 || index == 8;
    // Entries 3 and 7 go only to the pie, and the pie is skipped while its page is disabled.
    const bool toPie = index <= 4 || index == 7;
    if (toDocuments) {
        m_col->setChartFont(index, *font);
        m_line->setChartFont(index, *font);
    }
    if (toPie && pageAction(PiePage)->isEnabled())
        m_pie->setChartFont(index, *font);
    // Stored even when no page took the font, so charts built later read it from the settings.
    ChartSettings::instance().setFont(setting, *font);
}

void MainWindow::setColArrangment(QAction *action)
{
    const int entry = action->data().toInt();
    const bool on = action->isChecked();
    // The setting is stored before the load check, so a column chart created later picks it up at
    // creation.
    ChartSettings::instance().setInt(colSettings.value(entry), on ? 1 : 0);
    if (!m_colLoaded)
        return;
    using Setter = void (WidgetForCol::*)(bool);
    const Setter setters[] = {&WidgetForCol::setGrid,      &WidgetForCol::setTitleShown, &WidgetForCol::setSubTitleShown,
                              &WidgetForCol::setLegendShown, &WidgetForCol::setFooterShown, &WidgetForCol::setUnitsShown};
    // The setter order matches the menu entries and colSettings.
    if (entry >= 0 && entry < int(std::size(setters)))
        (m_col->*setters[entry])(on);
}

void MainWindow::setLineArrangement(QAction *action)
{
    const int entry = action->data().toInt();
    const bool on = action->isChecked();
    // As with the column menu, the setting is stored first so that a line chart created later
    // reads it.
    ChartSettings::instance().setInt(lineSettings.value(entry), on ? 1 : 0);
    if (!m_lineLoaded)
        return;
    using Setter = void (WidgetForLine::*)(bool);
    const Setter setters[] = {&WidgetForLine::setVerticalGrid, &WidgetForLine::setHorizontalGrid,
                              &WidgetForLine::setTitleShown,   &WidgetForLine::setSubTitleShown,
                              &WidgetForLine::setLegendShown,  &WidgetForLine::setFooterShown,
                              &WidgetForLine::setUnitsShown};
    if (entry >= 0 && entry < int(std::size(setters)))
        (m_line->*setters[entry])(on);
}

void MainWindow::setXLegOrientation(QAction *action)
{
    ChartSettings::instance().setInt(ChartSettings::XLabelsHorizontal, action->data().toInt());
    // Every page re-reads its settings. The pie only does so while it is enabled.
    m_col->reapply();
    m_line->reapply();
    if (pageAction(PiePage)->isEnabled())
        m_pie->reapply();
}

void MainWindow::setMarker(QAction *action)
{
    ChartSettings::instance().setInt(ChartSettings::MarkerSize, action->data().toInt());
    // Switching through the pie page and then to the line page leaves the line page shown, so the
    // new marker size is visible at once.
    chartChanged(PiePage);
    chartChanged(LinePage);
    m_line->update();
}

void MainWindow::options()
{
    KOptionsDlg dialog(this);
    // The dialog writes the quality setting itself when OK is pressed. Nothing here needs the
    // result.
    dialog.exec();
}

void MainWindow::colorOptions()
{
    OptionsColorDlg dialog(this);
    // The pages are redrawn only when the dialog was accepted and reports a change.
    if (dialog.exec() != QDialog::Accepted || !dialog.changed())
        return;
    m_pie->reapply();
    m_line->reapply();
    m_col->reapply();
}

void MainWindow::enableRefreshPop(bool)
{
}

void MainWindow::enableOriginalPop(bool)
{
}

void MainWindow::storeSize()
{
    ChartSettings &settings = ChartSettings::instance();
    // Read back by the constructor, which widens the window to the menu bar if needed.
    settings.setInt(ChartSettings::WindowWidth, width());
    settings.setInt(ChartSettings::WindowHeight, height());
}

void MainWindow::exitus()
{
    storeSize();
    // Hidden, not closed, so the single window object stays alive for the next instance() call.
    hide();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    storeSize();
    hide();
    // The close event is accepted after hiding, and the size is stored as it is on exit from the
    // menu.
    event->accept();
}

void MainWindow::about()
{
    MessageRequest request;
    request.icon = QMessageBox::NoIcon;
    request.title = tr("Über %1...").arg(moduleName);
    // The about text is HTML built from the module and program names, the release text and the
    // support line.
    request.text = QStringLiteral("<h3>%1</h3><p>").arg(moduleName)
        + tr("Diagrammdarstellung für das Programm <b>%1</b>").arg(programName) + QStringLiteral("</p><p>")
        + tr("%2 Release %3, Win32-Version").arg(moduleName, releaseText) + QStringLiteral("</p><ul><li>")
        + tr("Teil von %1").arg(programName) + QStringLiteral("</li><li>") + SupportAddress
        + QStringLiteral("</li></ul>");
    MessageBoxes::show(this, request);
}

void MainWindow::infos()
{
    // The help text is rich text, and the module name fills %1 in its last heading.
    MessageBoxes::information(
        this, tr("Hilfe"),
        tr("<qt><h3>Kurzinformation!</h3>Dieses Hilfsprogramm ist keine Tabellenkalkulation oder etwas "
           "vergleichbares. Es visualisiert lediglich bestimmte Daten aus Ihrer Meerschweinchenverwaltung.<p>Die "
           "standardmäßig ausgegebenen Daten können in gewissem Umfang Ihren persönlichen Ansprüchen angepaßt "
           "werden:</p><ul><li>Ändern Sie Titel, Untertitel, Fußzeilen oder Achsenbeschriftung</li><li>Verbessern "
           "oder aktualisieren Sie Werte und Beschriftungen</li><li>Löschen Sie unsinnige Datensätze oder "
           "Datenfelder</li><li>Passen Sie das Diagrammlayout an. Hinzufügen/Entfernen von Titel, Fußzeile, "
           "Legende.... über das jeweilige Diagramm-Menü</li></ul><p>Nach Änderungen an den Daten/Datensätzen in der "
           "tabellarischen Ansicht müssen die Diagramme aktualisiert werden.</p><p>Intessante Diagramme können als "
           "Graphik oder in Form der tabellarischen Werte gespeichert werden.</p><p>Falls die Datenauswahl zur "
           "Visualisierung eines Diagrammtyps ungeeignet ist, wird dieser Typ inaktiv oder nicht angezeigt. Zum "
           "Beispiel ein Punkt für ein Liniendiagramm oder mehr als ein Datentyp für Kreisdaigramme.</p><h3>%1 "
           "befindet sich noch in der Entwicklung: Fehler und Unstimmigkeiten sind eher die Regel!</h3></qt>")
            .arg(moduleName));
}

#include "moc_MainWindow.cpp"
