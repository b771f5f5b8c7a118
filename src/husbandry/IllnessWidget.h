#pragma once

#include "CurrentAfterRefresh.h"
#include "KRANKHEIT_.h"

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;

// The illness section of the condition page: every illness or finding of the
// current stock animal with its vet and medication, and under an entry with a
// treatment period a line with medicine and dosage; running treatments are
// marked. Entries are made, changed, deleted, copied and pasted here; the list
// shows them, and those of other windows, once it has read the store.
class IllnessWidget : public QWidget
{
    Q_OBJECT

public:
    enum Column { DateColumn, FindingColumn, VetColumn, MedicationColumn, IdColumn, ColumnCount };
    static QColor runningColour();

    explicit IllnessWidget(QWidget *parent = nullptr);

    void loadIllnesses(const QString &animal);
    void clearIllnesses();

    SpecialTreeView *view() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    QPushButton *planButton() const { return m_planButton; }
    QPushButton *sickRecordButton() const { return m_recordButton; }
    QMenu *contextMenu();
    const KRANKHEIT_ &copyBuffer() const { return m_copy; }

public slots:
    void outClicked();
    void listOutClicked();
    void neuClicked();
    void modClicked();
    void delClicked();
    void popTheContextMenu(const QPoint &pos);
    void copyMe();
    void pasteMe();
    void doAerzte();

private:
    // The entry row of the current row (a treatment line stands for its entry); -1 when none.
    int currentEntryRow() const;
    // The entry row for an edit (or a delete); -1, told, when none is marked.
    int markedEntryRow(bool deleting);
    void fillEntry(int row, const KRANKHEIT_ &illness);
    void fillList();
    void reload();
    QList<QStandardItem *> emptyRow() const;

    QString m_animal;
    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QPushButton *m_planButton = nullptr;
    QPushButton *m_recordButton = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_modAction = nullptr;
    QAction *m_delAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_recordAction = nullptr;
    QAction *m_planAction = nullptr;
    KRANKHEIT_ m_copy;
    CurrentAfterRefresh m_nextCurrent{IdColumn};
};
