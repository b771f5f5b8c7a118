#pragma once

#include <QDialog>

class QAction;
class QButtonGroup;
class QCheckBox;
class QMenu;
class QModelIndex;
class QPushButton;
class SpecialClickTreeView;
class SpecialItemModel;

// The addresses of origins, buyers, general addresses and vets in one sortable
// table. The check boxes choose which of the first three groups are listed (vets
// always are) and keep the choice in the settings; from a row the user mails,
// opens the homepage, copies the address, edits the entry or prints the table.
class GlobalAdressViewer : public QDialog
{
    Q_OBJECT

public:
    enum Column { Bez, Group, Name, Street, Town, Mail, Web, PhonePrivate, PhoneOffice, Fax, Ids, ColumnCount };
    enum AddressGroup { Origin, Buyer, General, Vet };

    explicit GlobalAdressViewer(QWidget *parent);

    // The document of the printed list; empty when the table is.
    QString listHtml() const;
    // The clipboard text of the current row.
    QString snipText() const;

    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    QCheckBox *groupBox(int group) const;
    QPushButton *closeButton() const { return m_closeButton; }
    QAction *mailAction() const { return m_mail; }
    QAction *webAction() const { return m_web; }
    QMenu *contextMenu() const { return m_menu; } // built on first use

public slots:
    void ok_pressed();
    void popTheContextMenu(const QPoint &pos);
    void loadData();
    void selectionClicked(int id);
    void indexLeftClicked(const QModelIndex &index);
    void doMail();
    void doWWW();
    void snipAdress();
    void modAddress();
    void outputList();

private:
    QWidget *buildToolBar();
    void openCell(int row, int column);

    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QButtonGroup *m_groups = nullptr;
    QPushButton *m_closeButton = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_mail = nullptr;
    QAction *m_web = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_snip = nullptr;
};
