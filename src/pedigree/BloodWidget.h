#pragma once

#include <QIcon>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <functional>

class AnimalInfoFrame;
class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;
struct ABSTAMMUNG_;

// The relationship lists of the current stock animal: siblings, half-siblings,
// descendants and ancestors of the degree chosen on the left, one relative a
// row, with a context menu that leads to the relative's litter, data, buyer or
// breeder.
class BloodWidget : public QWidget
{
    Q_OBJECT

public:
    enum Degree { Siblings, HalfSiblings, Separator1, Young, Grandchildren, GreatGrandchildren, AllDescendants,
                  Separator2, Ancestors, AncestorTree, DegreeCount };
    enum Column { Term, Name, Sex, Born, Colour, Contact, Tid, Sid, Rel, ColumnCount };

    explicit BloodWidget(QWidget *parent = nullptr);

    // The page protocol.
    void loadAnimal(const QString &id);
    void clearAnimal();
    void refreshInfo(const QString &id);

    // The builders; each fills the model for the store's current stock animal.
    void loadGeschwister();
    void loadHalbgeschwister();
    void loadJunge(const QString &id, int generation);
    void loadEnkel();
    void loadUrenkel();
    void loadAlleHierarchie();
    void loadAhnenListe();
    void loadAhnenHierarchie();
    // The stock keys of the animal's young taken into the stock, in litter order.
    QStringList stammKinderIds(const QString &id);

    SpecialItemModel *model() const { return m_model; }
    SpecialTreeView *tree() const { return m_tree; }
    QListWidget *degreeList() const { return m_degrees; }
    QPushButton *colourButton() const { return m_colourButton; }
    QMenu *contextMenu() const { return m_menu; }
    QList<QAction *> contextActions() const;
    bool sexColouring() const { return m_colouring; }

    // The texts that end an ancestor list the walk could not finish.
    static QString cutNotice(int generations, int rows);
    static QString loopNotice();

    // Test seam: the menu is built and its actions set, but not shown.
    void setMenuShown(std::function<void(QMenu *, const QPoint &)> show) { m_showMenu = std::move(show); }

signals:
    void openFromBlood(const QString &a, const QString &b, uint kind);

public slots:
    void raiseTheWidget(QListWidgetItem *item);
    void popTheContextMenu(const QPoint &pos);
    void openWurf();
    void openStamm();
    void openZuechter();
    void openAllFor();
    void closeAllFor();
    void colorize();

private:
    using Row = QList<QStandardItem *>;
    // One litter of the walk: its key and date.
    using LitterVisit = std::function<void(const QString &litter, const QString &date, const QString &mother,
                                           const QString &father)>;
    void walkLitters(const QString &parent, bool female, const LitterVisit &visit);
    QStringList youngOf(const QString &litter);
    Row youngRow(const QString &term, const QString &tid, const QString &date);
    Row descentRow(const QString &term, const ABSTAMMUNG_ &record);
    Row totalRow(const QString &text);
    void colourRow(const Row &row, const QString &sex, bool secondLevel = false);
    void appendTotal(int count);
    void addAhnen(bool hierarchy);
    QString contextText(int column) const;
    void setColourIcon();
    void expandAll(const QModelIndex &index);

    bool m_colouring = false;
    AnimalInfoFrame *m_strip = nullptr;
    QListWidget *m_degrees = nullptr;
    QPushButton *m_colourButton = nullptr;
    SpecialTreeView *m_tree = nullptr;
    SpecialItemModel *m_model = nullptr;
    QIcon m_ownIcon;
    QIcon m_foreignIcon;
    QIcon m_headerIcon;
    QIcon m_duplicateIcon;
    QStringList m_listedYoung;
    QModelIndex m_contextIndex;
    QMenu *m_menu = nullptr;
    QAction *m_wurfAction = nullptr;
    QAction *m_stammAction = nullptr;
    QAction *m_contactAction = nullptr;
    QAction *m_openAllAction = nullptr;
    QAction *m_closeAction = nullptr;
    std::function<void(QMenu *, const QPoint &)> m_showMenu;
};
