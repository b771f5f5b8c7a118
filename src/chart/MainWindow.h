#pragma once

#include <QMainWindow>

class DataTable;
class QAction;
class QActionGroup;
class QMenu;
class QStackedWidget;
class WidgetForCol;
class WidgetForLine;
class WidgetForPie;

// The chart window: pie, line and column pages and the data table of one
// chart text or chart file, with the file operations on chart files. One
// window serves the whole run; closing only hides it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Page { PiePage = 0, LinePage = 1, ColPage = 2, TablePage = 3 };

    static MainWindow &instance();

    WidgetForPie *piePage() const { return m_pie; }
    WidgetForLine *linePage() const { return m_line; }
    WidgetForCol *colPage() const { return m_col; }
    DataTable *dataTable() const { return m_table; }
    QStackedWidget *stack() const { return m_stack; }
    QMenu *pieMenu() const { return m_pieMenu; }
    QAction *pageAction(Page page) const;
    const QString &currentSource() const { return m_source; }
    bool lineLoaded() const { return m_lineLoaded; }
    bool colLoaded() const { return m_colLoaded; }

public slots:
    void recreateDia(const QString &path, bool fromTable);
    void recreateDiaTxt(const QString &text, bool flag);
    void openDia();
    void newDiaData();
    void saveAs();
    void saveAsPix();
    void deleteDia();
    void print();
    void chartChanged(QAction *action);
    void chartChanged(int page);
    void explode(QAction *action);
    void labeling(QAction *action);
    void setLegend(QAction *action);
    void fontSelect(QAction *action);
    void setColArrangment(QAction *action);
    void setLineArrangement(QAction *action);
    void setXLegOrientation(QAction *action);
    void options();
    void colorOptions();
    void enableRefreshPop(bool enable);
    void enableOriginalPop(bool enable);
    void about();
    void exitus();
    void setMarker(QAction *action);
    void infos();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    MainWindow();

    void load(const QString &source, bool isFile, bool withTable);
    void createMenus();
    void createFileMenu();
    void createPieMenu();
    void createLineMenu();
    void createColMenu();
    void createOptionsMenu();
    void createHelpMenu();
    void createToolBar();
    QActionGroup *addChoices(QMenu *menu, const QStringList &texts, const QList<int> &data, int checked,
                             void (MainWindow::*slot)(QAction *));
    QActionGroup *addSwitches(QMenu *menu, const QStringList &texts, const QList<int> &settings,
                              void (MainWindow::*slot)(QAction *));
    void enablePie();
    void storeSize();
    // The page whose chart is printed or saved: the checked toolbar page, the
    // column chart while the table is shown.
    Page chosenChart() const;

    QStackedWidget *m_stack;
    WidgetForPie *m_pie;
    WidgetForLine *m_line;
    WidgetForCol *m_col;
    DataTable *m_table;
    QMenu *m_pieMenu = nullptr;
    QList<QAction *> m_pageActions;
    QString m_source;
    bool m_sourceIsFile = false;
    bool m_lineLoaded = false;
    bool m_colLoaded = false;
};
