#pragma once

#include <QString>
#include <QWidget>

#include <QList>

#include <functional>

class AnimalInfoFrame;
class Genicus;
class OverTreeWidget;
class QAction;
class QDialog;
class QActionGroup;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;

// The pedigree page of the current stock animal: the standard chart on its
// first tab, the overview tree (where ancestors are entered) on the second.
// Only the visible view is built; the other when its tab is first shown.
class Derivation : public QWidget
{
    Q_OBJECT

public:
    explicit Derivation(QWidget *parent = nullptr);

    // The page protocol.
    void loadAnimal(const QString &id);
    void clearAnimal();
    void refreshInfo(const QString &id);
    void showView(int index);

    Genicus *chart() const { return m_chart; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *designToggle() const { return m_designToggle; }
    QPushButton *printButton() const { return m_printButton; }
    QMenu *chartMenu() const { return m_chartMenu; }
    QAction *openAnimalAction() const { return m_openAnimal; }
    bool chartLoaded() const { return m_chartLoaded; }
    bool treeBuilt() const { return m_treeBuilt; }
    OverTreeWidget *overviewTree() const { return m_tree; }
    QScrollArea *overviewArea() const { return m_treeArea; }
    QMenu *pageMenu() const { return m_pageMenu; }
    QPushButton *menuButton() const { return m_menuButton; }
    QList<QAction *> viewActions() const;
    QList<QAction *> zoomActions() const;
    QAction *legendAction() const { return m_legendAction; }
    QAction *optionsAction() const { return m_optionsAction; }
    QAction *helpAction() const { return m_helpAction; }
    QAction *pagePrintAction() const { return m_pagePrint; }

    // Test seams: the chart's context menu and the page menu are built and
    // set, but not shown; the options dialog is run by the test.
    void setMenuShown(std::function<void(QMenu *, const QPoint &)> show) { m_showMenu = std::move(show); }
    void setOptionsRun(std::function<int(QDialog &)> run) { m_runOptions = std::move(run); }

signals:
    void openStamm(const QString &id);

public slots:
    void changeView(int index);
    void popTheMenu(const QPoint &point, const QString &id);
    void openPrintPreview();
    void adaptStammView();
    void overViewNewView(QAction *action);
    void helpMe();
    void centerOVT(const QRect &rect);
    void setLegend();
    void optionMe();
    void setZoomingFactor(QAction *action);
    void popAtOVTPoint(const QPoint &point);
    void openStammTier();

private:
    void createActions();
    void setChartBackground(const QColor &colour);
    void centerOnView(int mode);
    void reloadAnimal();
    static QString currentId();

    AnimalInfoFrame *m_strip = nullptr;
    QTabWidget *m_tabs = nullptr;
    QScrollArea *m_chartArea = nullptr;
    Genicus *m_chart = nullptr;
    QPushButton *m_designToggle = nullptr;
    QPushButton *m_printButton = nullptr;
    QMenu *m_chartMenu = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_openAnimal = nullptr;
    QScrollArea *m_treeArea = nullptr;
    OverTreeWidget *m_tree = nullptr;
    QPushButton *m_menuButton = nullptr;
    QMenu *m_pageMenu = nullptr;
    QActionGroup *m_viewGroup = nullptr;
    QActionGroup *m_zoomGroup = nullptr;
    QAction *m_optionsAction = nullptr;
    QAction *m_legendAction = nullptr;
    QAction *m_pagePrint = nullptr;
    QAction *m_helpAction = nullptr;
    QString m_contextId;
    bool m_chartLoaded = false;
    bool m_treeBuilt = false;
    std::function<void(QMenu *, const QPoint &)> m_showMenu;
    std::function<int(QDialog &)> m_runOptions;
};
