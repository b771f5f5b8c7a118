/*
 * Declares the pedigree sheet's preview dialog. Its actions are indexed by ActionId and exposed
 * together with the sheet, the context menu and the toolbar. The slots are the handlers the
 * actions trigger.
 */
#pragma once

#include <QDialog>
#include <QString>

class BaumWidget;
class QAction;
class QMenu;
class QScrollArea;
class QToolBar;

// The print preview and design window of an animal's pedigree sheet: every
// change is stored in the design settings at once and shown at once.
class PreBaumWidget : public QDialog
{
    Q_OBJECT
public:
    // ActionCount is not an action; it sizes m_actions, so a new id must come before it and needs
    // an entry in the action table.
    enum ActionId {
        Print, Pdf, Background, Branches, PreDate, MonthDate, UnknownSwitch, BreederSwitch, Title, BoxDesign,
        BoxSize, SignatureSwitch, BreederDesign, Close, ActionCount
    };

    PreBaumWidget(QWidget *parent, const QString &animalId);

    BaumWidget *sheet() const { return m_sheet; }
    QAction *action(ActionId id) const { return m_actions[id]; }
    QMenu *contextMenu() const { return m_menu; }
    QToolBar *toolBar() const { return m_toolBar; }

public slots:
    // Shows the context menu at a point given in global screen coordinates.
    void popTheMenu(const QPoint &globalPosition);
    void printMe();
    void pdfMe();
    void backgroundMe();
    void astMe();
    void setPreDate();
    void setMonthDate();
    void hideUnknown();
    void hideZuechter();
    void hideUnter();
    void optMe();
    void sizeMe();
    void titleMe();
    void zuchterMe();

private:
    void createActions();
    void createMenu();
    void createToolBar();
    // Flips the stored switch value for the key and updates the matching action.
    void toggle(ActionId id, int key);
    // hidden sets both the checked state and the icon.
    void showSwitch(ActionId id, bool hidden);

    QString m_animalId;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_menu = nullptr;
    QMenu *m_colourMenu = nullptr;
    // Null until createActions fills every entry. The actions are children of the dialog.
    QAction *m_actions[ActionCount] = {};
    QScrollArea *m_scroll = nullptr;
    // Created in the constructor and handed to the scroll area, which holds it from then on.
    BaumWidget *m_sheet = nullptr;
};
