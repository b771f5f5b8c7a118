#pragma once

#include "COLORDATA_.h"
#include "JUNGTIER_.h"
#include "LitterSave.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidget>

class LitterDlg;
class LitterYoungForm;
class QAction;
class QCheckBox;
class QModelIndex;
class QPoint;
class QPushButton;
class QToolButton;
class SpecialItemModel;
class SpecialTreeView;
struct COLOR_;

// The young of the litter dialog: the list of young (shown in full on the base
// page and short on this page), the editor that adds and changes them one at a
// time, and what the dialog has not written yet of each young. The weighing and
// remarks pages follow the list.
class LitterYoungPage : public QWidget
{
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        SexColumn,
        ColourColumn,
        CodesColumn,
        HandOverColumn,
        BuyerColumn,
        LossColumn,
        CauseColumn,
        NumberColumn,
        StudbookColumn,
        RealIdColumn,
        StockIdColumn,
        ColumnCount
    };

    explicit LitterYoungPage(LitterDlg &dialog);

    // Appends the stored young; true when it was taken into the stock.
    bool appendYoungRow(const QString &youngId);
    // A young without any input, under the next number.
    void appendEmptyYoung();
    // The young numbers of the list, in its order.
    QStringList numbers() const;
    // Every young the list has held, by number, as the save takes it.
    QHash<QString, LitterSave::Young> pending() const;
    // Applies what the editor holds, or closes an editor that holds nothing
    // (closing the dialog with unsaved input); false when the input was refused.
    bool applyOpenInput();
    // The next studbook number in the editor's preview.
    void showPreview();

    SpecialItemModel *model() const { return m_model; }
    SpecialTreeView *fullList() const { return m_fullList; }
    SpecialTreeView *shortList() const { return m_shortList; }
    LitterYoungForm *form() const { return m_form; }
    QPushButton *newYoungButton() const { return m_newYoung; }
    QPushButton *applyButton() const { return m_apply; }
    QToolButton *multipleButton() const { return m_multiple; }
    QPushButton *cancelYoungButton() const { return m_cancelYoung; }
    QCheckBox *checkGenesBox() const { return m_checkGenes; }
    QCheckBox *reduceColoursBox() const { return m_reduceColours; }
    const QStringList &addedNumbers() const { return m_addedNumbers; }
    const QStringList &touchedNumbers() const { return m_touchedNumbers; }
    const QString &zbRule() const { return m_zbRule; }
    bool currentAnimalChanged() const { return m_currentAnimalChanged; }
    JUNGTIER_ pendingYoung(const QString &number) const { return m_pendingYoung.value(number); }
    LitterSave::YoungExtras pendingExtras(const QString &number) const { return m_pendingExtras.value(number); }

public slots:
    void newBaby();
    void setBaby();
    void setBaby(QAction *action);
    bool setBaby(int count);
    void cancelBaby();
    void modClicked(const QModelIndex &index);
    void modBaby();
    void modBaby2();
    void delBaby();
    void delBaby2();
    void popTheContextMenu(const QPoint &pos);
    void popTheContextMenuInput(const QPoint &pos);
    QString babysID() const;
    void showColorSelector();
    bool babyBoogie();
    void calcOhrmarke();
    void editZBNr();

signals:
    // A young was added, changed or deleted.
    void listChanged();

private:
    static QIcon youngIcon(const JUNGTIER_ &young);
    SpecialTreeView *createList();
    enum class EditorState { Idle, NewEntry, Editing, Changed };
    void setEditorState(EditorState state);
    void setListsEnabled(bool enabled);
    QDate litterDate() const;
    void fillRow(int row, const JUNGTIER_ &young);
    QString youngCaption(const QString &number, const JUNGTIER_ &young) const;
    void keep(const QString &number, const JUNGTIER_ &young, const LitterSave::YoungExtras &extras);
    void deleteRow(int row);
    void popYoungMenu(SpecialTreeView *view, const QPoint &pos);
    void takeColour(const COLOR_ &colour);

    LitterDlg &m_dialog;
    SpecialItemModel *m_model = nullptr;
    int m_currentRow = -1;
    bool m_editMode = false;
    bool m_currentAnimalChanged = false;
    QString m_zbRule;
    QStringList m_touchedNumbers;
    QStringList m_addedNumbers;
    QHash<QString, COLORDATA_> m_pendingColours;
    QHash<QString, JUNGTIER_> m_pendingYoung;
    QHash<QString, LitterSave::YoungExtras> m_pendingExtras;

    LitterYoungForm *m_form = nullptr;
    SpecialTreeView *m_fullList = nullptr;
    SpecialTreeView *m_shortList = nullptr;
    QCheckBox *m_checkGenes = nullptr;
    QCheckBox *m_reduceColours = nullptr;
    QPushButton *m_newYoung = nullptr;
    QPushButton *m_apply = nullptr;
    QToolButton *m_multiple = nullptr;
    QPushButton *m_cancelYoung = nullptr;
};
