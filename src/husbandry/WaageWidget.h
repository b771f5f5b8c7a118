#pragma once

#include "CurrentAfterRefresh.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;

// The weight control of the condition page: the weighings of the current stock
// animal (with the weights it had as a young animal of an own litter, read-only
// here), their average, the entry dialog, the weight sheet and two charts. The
// list follows the store: its commands only write.
class WaageWidget : public QWidget
{
    Q_OBJECT

public:
    enum Column { DateColumn, WeightColumn, IdColumn, BarColumn, RemarkColumn, ColumnCount };

    explicit WaageWidget(QWidget *parent = nullptr);

    void loadWeighings(const QString &animal);
    void clearWeighings();

    bool barView() const { return m_barView; }
    QString averageText() const;
    SpecialTreeView *view() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    QMenu *contextMenu();

    // The chart texts as handed to the chart window; empty when refused.
    QString weightChartText() const;
    QString differenceChartText() const;

public slots:
    void newEntry();
    void modEntry();
    void delEntry();
    void doStat();
    void doIllStat();
    void listOutClicked();
    void graphView();
    void popTheContextMenu(const QPoint &pos);

private:
    QList<QStandardItem *> makeRow(const QString &dateText, const QDate &date, const QString &grams, const QString &id,
                                   const QString &remark) const;
    void fillList();
    void reload();
    void loadYoungWeights();
    void updateAverage();
    void applyView();
    int currentRow() const;
    bool refuseYoungRow(int row, const QString &action);
    QString chartHeader(const QString &title) const;

    QString m_animal;
    bool m_barView = false;
    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QLabel *m_average = nullptr;
    QPushButton *m_viewButton = nullptr;
    QPushButton *m_sheetButton = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_modAction = nullptr;
    QAction *m_delAction = nullptr;
    QAction *m_viewAction = nullptr;
    QAction *m_sheetAction = nullptr;
    CurrentAfterRefresh m_nextCurrent{IdColumn};
};
