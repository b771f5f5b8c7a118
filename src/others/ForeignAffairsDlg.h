#pragma once

#include "CurrentAfterRefresh.h"

#include <QDialog>

class ObjectDataStore;
class QComboBox;
class QLabel;
class QMenu;
class QModelIndex;
class QPoint;
class QTextBrowser;
class QToolButton;
class QUrl;
class SpecialClickTreeView;
class SpecialItemModel;

// The manager of the foreign-bred animals: the female or male list, the chosen
// animal's data, and the commands to enter, change, delete, merge duplicates of
// and take over an animal into the stock. A link to a stock animal or an origin
// directory's choice closes it with gotoId for the main window. The list and
// the pane follow the store: the commands only write.
class ForeignAffairsDlg : public QDialog
{
    Q_OBJECT
public:
    enum Column { Name, Kennel, Colour, Key };

    explicit ForeignAffairsDlg(QWidget *parent);

    const QString &gotoId() const { return m_gotoId; }
    const QString &currentKey() const { return m_key; }
    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    QTextBrowser *pane() const { return m_pane; }

    // The information pane's HTML for the animal; every stored value escaped.
    static QString paneText(const QString &key);

public slots:
    void changeSex(int index);
    void indexLeftClicked(const QModelIndex &index);
    void popTheContextMenu(const QPoint &point);
    void openLink(const QUrl &link);
    void loadBasicData(const QString &key);
    void ok_pressed();
    void newEntry();
    void modEntry();
    void delEntry();
    void doAbstammung();
    void doStammbaum();
    void resetDouble();
    void addToStamm();

private:
    void fillList(int sortColumn, Qt::SortOrder order);
    void reload();
    void appendRow(const QStringList &cells);
    int rowOf(const QString &key) const;
    void chooseRow(int row);
    bool needsAnimal();
    // Before the chosen animal's row goes: its neighbour becomes current then.
    void aimPastChosen();

    ObjectDataStore &m_store;
    bool m_males = false;
    QString m_key;
    QString m_paneKey; // the animal the pane shows
    CurrentAfterRefresh m_nextCurrent{Key};
    QString m_gotoId;
    QLabel *m_sexIcon = nullptr;
    QComboBox *m_sex = nullptr;
    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QTextBrowser *m_pane = nullptr;
    QToolButton *m_pedigree = nullptr;
    QToolButton *m_certificate = nullptr;
    QMenu *m_menu = nullptr;
};
