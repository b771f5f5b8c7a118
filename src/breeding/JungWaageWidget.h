#pragma once

#include "KeptValue.h"
#include "LitterWeighings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;
class QTableWidgetItem;
class TableWidget;

// The weighing page of the litter dialog: one row per young animal, one column
// per weighing date, each cell a weight in grams. Cells can be marked as birth,
// weaning ("Absetzen") or sale ("Abgabe") weight. Everything stays in memory
// until the litter is saved. Column dates are day strings "dd.MM.yyyy" whatever the
// user's date format: they are part of the weights' keys and of the stored list.
class JungWaageWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mark {
        NoMark = LitterWeighings::NoMark,
        BirthMark = LitterWeighings::BirthMark,
        SaleMark = LitterWeighings::SaleMark,
        WeaningMark = LitterWeighings::WeaningMark
    };

    // A changed cell of a column that was loaded; new columns are saved whole.
    struct WeightChange
    {
        QString key; // "row x column"
        int row = 0;
        int column = 0;
        bool markChange = false;
    };

    // Without a litter ID the page starts a new litter with a birth column of today.
    JungWaageWidget(QWidget *parent, const QString &litterId);

    void loadWeights();
    // The litter date in the user's date format; the birth column follows it.
    void setBirthDate(const QString &userDate);
    void addYoung(const QString &number, const QString &name);
    void renameYoung(const QString &number, const QString &name);
    void removeYoung(const QString &number);
    // The young's weight in the birth column: the editor and this page show one value.
    void setBirthWeight(const QString &number, const QString &grams);
    QString birthWeight(const QString &number) const; // null when the young has no cell there
    // What the page holds, for the litter save.
    LitterWeighings weighings() const;
    // What the table shows now is what was loaded.
    void keep();
    // The table shows something else than was kept: a date moved and moved
    // back, or a weight typed back, is no change.
    bool edited() const;
    void saveWeights(const QString &litterId, bool newLitter);

    TableWidget *table() const { return m_table; }
    const QStringList &allDates() const { return m_allDates; }
    const QStringList &newDates() const { return m_newDates; }
    const QStringList &removedDates() const { return m_removedDates; }
    const QList<WeightChange> &pendingChanges() const { return m_changes; }
    QMenu *cellMenu() const { return m_cellMenu; }
    QMenu *emptyMenu() const { return m_emptyMenu; }
    static int markOf(const QTableWidgetItem *item);
    // What the chart shows; empty when there is too little to show.
    QString chartText() const;

signals:
    void changes();

public slots:
    void newWeight();
    void popTheContextMenu(const QPoint &globalPos, QTableWidgetItem *item);
    void modOnItem(QTableWidgetItem *item);
    void doGeburtsgewichtCol();
    void doAbsetzgewichtCol();
    void doAbgabegewichtCol();
    void doGeburtsgewicht();
    void doAbsetzgewicht();
    void doAbgabegewicht();
    void doDelGeburtsgewicht();
    void doDelAbsetzgewicht();
    void doDelAbgabegewicht();
    void doModifyDate();
    void doDeleteCol();
    void createStatistic();

private:
    void createActions();
    QAction *action(const QString &text, void (JungWaageWidget::*slot)());
    QTableWidgetItem *cell(const QString &text, int mark) const;
    static void setMark(QTableWidgetItem *item, int mark);
    void setBirthDay(const QString &day);
    void appendColumn(const QString &day, int firstMark, int otherMark);
    void markCell(int mark);
    void markColumn(int mark);
    void addChange(int row, int column, bool markChange);
    bool hasChange(int row, int column) const;
    int rowOfNumber(const QString &number) const;
    bool hasBirthColumn() const;
    QString rowNumber(int row) const;
    QString headerText(const QString &number, const QString &name) const;
    // Each column's day, each row's number and its cells with their marks, as one text.
    QString shownTable() const;

    QString m_litterId;
    QString m_litterDate; // day string of the birth column
    bool m_loading = false;
    TableWidget *m_table = nullptr;
    QStringList m_allDates;
    QStringList m_newDates;
    QStringList m_removedDates;
    QList<WeightChange> m_changes;
    QTableWidgetItem *m_menuItem = nullptr;
    KeptValue m_kept;

    QMenu *m_cellMenu = nullptr;
    QMenu *m_emptyMenu = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_birthCol = nullptr;
    QAction *m_weaningCol = nullptr;
    QAction *m_saleCol = nullptr;
    QAction *m_birthCell = nullptr;
    QAction *m_weaningCell = nullptr;
    QAction *m_saleCell = nullptr;
    QAction *m_noBirth = nullptr;
    QAction *m_noWeaning = nullptr;
    QAction *m_noSale = nullptr;
    QAction *m_modifyDate = nullptr;
    QAction *m_deleteCol = nullptr;
};
