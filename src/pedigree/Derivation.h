#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class AnimalInfoFrame;
class Genicus;
class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;

// The pedigree page of the current stock animal: the standard chart on its
// first tab; the overview tree's tab stays disabled until that tree exists.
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

    // Test seam: the chart's context menu is built and set, but not shown.
    void setMenuShown(std::function<void(QMenu *, const QPoint &)> show) { m_showMenu = std::move(show); }

signals:
    void openStamm(const QString &id);

public slots:
    void changeView(int index);
    void popTheMenu(const QPoint &point, const QString &id);
    void adaptStammView();
    void openStammTier();

private:
    void setChartBackground(const QColor &colour);

    AnimalInfoFrame *m_strip = nullptr;
    QTabWidget *m_tabs = nullptr;
    QScrollArea *m_chartArea = nullptr;
    Genicus *m_chart = nullptr;
    QPushButton *m_designToggle = nullptr;
    QPushButton *m_printButton = nullptr;
    QMenu *m_chartMenu = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_openAnimal = nullptr;
    QString m_contextId;
    bool m_chartLoaded = false;
    std::function<void(QMenu *, const QPoint &)> m_showMenu;
};
