#pragma once

#include <QDialog>

struct BECKEN_;
class QAction;
class QMenu;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;

// The cleaning reminder: the cages that hold stock animals with their last and
// next cleaning, the due ones marked, and cleanings recorded from the list.
class MeldeDlg : public QDialog
{
    Q_OBJECT

public:
    enum Column { ColBez, ColCleaned, ColDiff, ColNext, ColBid, ColumnCount };

    explicit MeldeDlg(QWidget *parent);

    // The cages the reminder lists: those a stock animal lives in.
    static QList<BECKEN_> listedBecken();
    // Due: today on or after the next cleaning date; a cage without one is not due.
    static bool isDue(const BECKEN_ &cage);
    // The start-up question: is a cage the reminder lists due?
    static bool hasDueBecken();

    SpecialItemModel *model() const { return m_model; }
    SpecialTreeView *view() const { return m_view; }
    QList<QAction *> contextActions() const;

public slots:
    void popTheContextMenu(const QPoint &point);
    void doToday();
    void doAllToday();
    void doDate();
    void doAllDate();

private:
    void fillRow(int row, const BECKEN_ &cage);
    // False when the write failed (told by the store).
    bool cleanRow(int row, const QString &dayText);
    void cleanAll(const QString &dayText);
    QString askDate();

    SpecialItemModel *m_model = nullptr;
    SpecialTreeView *m_view = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_today = nullptr;
    QAction *m_allToday = nullptr;
    QAction *m_date = nullptr;
    QAction *m_allDate = nullptr;
};
