#pragma once

#include <QDockWidget>
#include <QHash>
#include <QList>
#include <QModelIndex>

class ContentDelegate;
class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPalette;
class QPushButton;
class SearchWidget;
class AnimalListFilter;
class AnimalListModel;
class QAbstractItemModel;
class SpecialTreeView;
struct StammListRow;

// The animal list, the left dock of the main window: letter buttons, the list
// of stock animals in up to four visible columns, status filter buttons and a
// context menu. Layout and filters live in the numbered settings.
class MausList : public QDockWidget
{
    Q_OBJECT
public:
    static constexpr int StatusCount = 6;
    static constexpr int OptionalColumns = 7; // list columns 2-8
    static constexpr int NameWidthLimit = 150;
    // The name currentName gives without a current row.
    static inline const QString NoName = QStringLiteral("V34ue2v");

    explicit MausList(QMainWindow *parent);

    QString currentName() const;
    QList<int> columnWidths() const; // columns 1-8
    QList<int> columnFlags() const { return m_columnFlags; }
    int letterIndex() const { return m_letterIndex; }

    // The shown rows, in the order shown.
    QAbstractItemModel *model() const;
    SpecialTreeView *view() const { return m_view; }
    QAbstractButton *letterButton(int id) const;
    QAbstractButton *statusButton(int status) const;
    QMenu *contextMenu() const { return m_menu; }
    SearchWidget *searchWidget() const { return m_search; }
    QLineEdit *searchField() const { return m_searchField; }
    QList<QAction *> statusActions() const;
    QList<QAction *> columnActions() const;
    QAction *colouringAction() const { return m_colouringAction; }
    QAction *deleteAction() const { return m_deleteAction; }
    ContentDelegate *delegate(int column) const { return m_delegates.value(column - 1); }

    static QPalette letterPalette();
    static QPalette emptyLetterPalette();
    static QPalette chosenLetterPalette();

signals:
    void openSelected(const QString &id);
    void deleteSelected(const QString &id);
    void loadBySearch(const QString &id);

public slots:
    void setThisCurrent(const QString &id);
    void adaptToolbar(const QString &id, uint mode);
    void searchForMe();
    void downTheSearch();
    void statusButtonClicked(int id);
    void statusPopClicked(QAction *action);
    void colsPopClicked(QAction *action);
    void statusIconColoring(bool on);
    void initABCListByClick(int id);
    void popTheContextMenu(const QPoint &pos);
    void delMe();
    void openThisAnimal(const QModelIndex &index);
    void openTierBySearch(const QString &id);
    void setOptions();
    void headerClicked(int section);

    // Shows the rows the status filters and the chosen letter select (after a filter or letter change).
    void fillList();

private:
    void readSettings();
    void followStore();
    void reloadRows();
    void buildContextMenu();
    QWidget *buildSearchRow();
    QWidget *buildLetterColumn(const QList<StammListRow> &rows);
    void buildView();
    QGroupBox *buildStatusBox();
    void applyStoredWidths();
    void readRows();
    QList<StammListRow> readStoreRows();
    void readColours();
    bool coloursShown() const;
    void showRows(QList<StammListRow> rows);
    void applyColumns();
    QList<int> shownStatuses() const;
    void setColoringRole();
    void writeStatusFlags();
    void chooseLetter(int id, bool chosen);
    void refreshLetters(const QList<StammListRow> &rows);
    int rowOf(const QString &paddedId) const; // the shown row, -1 when not shown
    QString shownId(int row) const;           // the padded ID of a shown row
    void makeCurrent(int row);

    QList<int> m_statusFlags;
    QList<int> m_columnFlags;
    int m_letterIndex = 0;
    bool m_colouring = false;
    bool m_rowsHaveColours = false;
    QHash<QString, bool> m_letterMap;
    int m_contextRow = -1;

    AnimalListModel *m_rows = nullptr;
    AnimalListFilter *m_filter = nullptr;
    SpecialTreeView *m_view = nullptr;
    QList<ContentDelegate *> m_delegates;
    QWidget *m_searchRow = nullptr;
    QLineEdit *m_searchField = nullptr;
    SearchWidget *m_search = nullptr;
    QWidget *m_letterColumn = nullptr;
    QButtonGroup *m_letters = nullptr;
    QGroupBox *m_statusBox = nullptr;
    QButtonGroup *m_statusButtons = nullptr;
    QMenu *m_menu = nullptr;
    QMenu *m_columnMenu = nullptr;
    QActionGroup *m_statusActions = nullptr;
    QActionGroup *m_columnActions = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_colouringAction = nullptr;
};
