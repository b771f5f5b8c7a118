#pragma once

#include "AddressDirectory.h"

#include <QPersistentModelIndex>
#include <QString>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class QUrl;
class SpecialItemModel;
class SpecialTreeView;

// The origin directory: every origin with its address, the stock animals
// received from it (date, price, hand-over, death) and the foreign-bred animals
// it bred or owns; creating, changing, deleting and printing origins. After an
// accepted run the caller reads the animal to go to.
class HerkunftsDlg : public AddressDirectory
{
    Q_OBJECT

public:
    enum StockColumn { NameColumn, DateColumn, PriceColumn, DiversColumn, KeyColumn };
    enum ForeignColumn { ForeignName, RelationColumn, BornColumn, SexColumn, ColourColumn, ForeignKey };

    // The origin to show (none when empty) and an animal of it to select.
    HerkunftsDlg(QWidget *parent, const QString &designation, const QString &animalKey);

    QString selectedTierId() const { return m_selectedKey; }

    // The documents of the two outputs, as they are shown.
    QString listHtml() const;
    QString singleHtml() const;

    QListWidget *originList() const { return m_list; }
    QTextBrowser *addressPane() const { return m_address; }
    SpecialItemModel *stockModel() const { return m_stockModel; }
    SpecialTreeView *stockView() const { return m_stockView; }
    SpecialItemModel *foreignModel() const { return m_foreignModel; }
    SpecialTreeView *foreignView() const { return m_foreignView; }
    QStackedWidget *tables() const { return m_tables; }
    QPushButton *viewButton() const { return m_viewButton; }
    QToolButton *openAllButton() const { return m_openAllButton; }
    QToolButton *closeAllButton() const { return m_closeAllButton; }
    // Built on the first right-click.
    QMenu *stockMenu() const { return m_stockMenu; }
    QMenu *foreignMenu() const { return m_foreignMenu; }
    QAction *gotoStammAction() const { return m_gotoStamm; }
    QAction *openAllAction() const { return m_openAllAction; }
    QAction *closeAllAction() const { return m_closeAllAction; }
    QAction *gotoFremdAction() const { return m_gotoFremd; }

public slots:
    void ok_pressed();
    void changeView();
    void loadHerkunft(QListWidgetItem *item);
    void openAll();
    void closeAll();
    void doOutputList();
    void doOutputSingle();
    void snipAdress();
    void popTheContextMenu(const QPoint &pos);
    void popTheContextMenu2(const QPoint &pos);
    void gotoStamm();
    void gotoFremd();
    void newHerkunft();
    void delHerkunft();
    void modHerkunft();
    void openLink(const QUrl &url) override;

private:
    QStringList listedNames() const override;
    QString nameOf(const QString &id) const override;
    void showAgain(const QString &designation) override;
    void showNone() override;

    QWidget *buildButtonBar();
    void buildTables();
    void showOrigin(const QString &designation, const QString &animalKey);
    void showAddress(const QString &designation);
    void clearTables();
    void fillStock(const QString &originId, const QString &animalKey);
    void fillForeign(const QString &originId);
    void runOutput(const QString &html);

    QString m_selectedKey;
    QPersistentModelIndex m_stockRow;
    QPersistentModelIndex m_foreignRow;

    QStackedWidget *m_tables = nullptr;
    SpecialItemModel *m_stockModel = nullptr;
    SpecialTreeView *m_stockView = nullptr;
    SpecialItemModel *m_foreignModel = nullptr;
    SpecialTreeView *m_foreignView = nullptr;
    QPushButton *m_viewButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QToolButton *m_openAllButton = nullptr;
    QToolButton *m_closeAllButton = nullptr;
    QMenu *m_stockMenu = nullptr;
    QMenu *m_foreignMenu = nullptr;
    QAction *m_gotoStamm = nullptr;
    QAction *m_openAllAction = nullptr;
    QAction *m_closeAllAction = nullptr;
    QAction *m_gotoFremd = nullptr;
};
