#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAction;
class QComboBox;
class QIcon;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QUrl;
class SpecialItemModel;
class SpecialTreeView;
struct SUCHTREFFER_;

// Finds stock, foreign-bred and young animals by name, studbook number, chip
// code, breed or colour. Embedded in the animal list it only lists the hits;
// free-standing it also shows the chosen animal's data sheet, ancestors,
// siblings and offspring. It follows the store: the last search runs again,
// the current hit stays current while it is a hit, and the chosen animal is
// shown as the store now has it.
class SearchWidget : public QWidget
{
    Q_OBJECT
public:
    enum Criterion { Names, Studbook, Chip, Breed, Colour };
    enum Target { Stock, Foreign, Young };
    enum Tab { DataTab, AncestorsTab, SiblingsTab, OffspringTab };

    SearchWidget(QWidget *parent, bool embedded);

    // Presets the combo boxes (unless restriction is -1) and searches a non-empty pattern.
    void searchExtended(const QString &pattern, int restriction, int criterion, int target);
    void clearResults();

    bool isEmbedded() const { return m_embedded; }
    QString shownId() const { return m_shownId; }
    QString openId() const { return m_openId; }
    QString litterId() const { return m_litterId; }
    QLineEdit *patternField() const { return m_pattern; }
    QComboBox *criterionBox() const { return m_criterion; }
    QComboBox *targetBox() const { return m_target; }
    QComboBox *restrictionBox() const { return m_restriction; }
    SpecialItemModel *hitModel() const { return m_hits; }
    SpecialTreeView *hitView() const { return m_hitView; }
    QLabel *hitCountLabel() const { return m_hitCount; }
    QPushButton *searchButton() const { return m_searchButton; }
    QTabWidget *tabs() const { return m_tabs; }
    QTextBrowser *dataSheet() const { return m_sheet; }
    SpecialItemModel *relativesModel(int tab) const;
    SpecialTreeView *relativesView(int tab) const;
    QMenu *contextMenu() const { return m_menu; }
    QAction *openAnimalAction() const { return m_openAnimal; }
    QAction *openLitterAction() const { return m_openLitter; }

signals:
    void openByID(const QString &key);
    void showMausList();
    void goSearchExtended(const QString &pattern, int restriction, int criterion, int target);
    void openLink(const QString &key);

public slots:
    void searchForMe();
    void lookFor();
    void trefferClicked(const QModelIndex &index);
    void backToMausList();
    void extend();
    void popTheContextMenu(const QPoint &pos);
    void openBaseItem();
    void openWurfItem();
    void openLink(const QUrl &url);
    void tbwChanged(int index);
    void lookForStamm();
    void lookForSister();
    void lookForPup();
    void popTheBaumContextMenu(const QPoint &pos);
    void popTheSisterContextMenu(const QPoint &pos);
    void popThePupContextMenu(const QPoint &pos);

private:
    // A search as it was run: what the hits answer.
    struct Query
    {
        QString pattern;
        int restriction = 0;
        int criterion = Names;
        int target = Stock;
    };

    void buildLayout();
    void followStore();
    void followHits();
    void runQuery(const Query &query);
    void buildTabs();
    SpecialTreeView *buildRelativesList(SpecialItemModel *&model, const QStringList &headers, int hiddenFrom);
    void showHits(const SUCHTREFFER_ &hits, const QIcon &icon);
    void setHitCount(const QString &count);
    void showAnimal(const QString &key);
    void showAnimalData(const QString &key);
    void setRelativesEnabled(bool enabled);
    void addAncestorRow(const QString &label, const QString &key, const QString &name, const QString &birth,
                        const QString &sex, const QString &colour);
    void addSiblingRow(const QString &key, const QString &name, const QString &birth, const QString &sex,
                       const QString &colour, const QString &stockId);
    void addPupRow(const QString &key, const QString &name, const QString &birth, const QString &sex,
                   const QString &colour, const QString &stockId);
    // Pops the menu for a list, the actions enabled as given, when free-standing.
    void popMenu(SpecialTreeView *view, const QPoint &pos, bool animal, bool litter);
    QString currentCell(SpecialTreeView *view, int column) const;

    bool m_embedded;
    bool m_busy = false;
    QString m_shownId;
    QString m_openId;
    QString m_litterId;
    std::optional<Query> m_query; // none before the first search and once emptied
    bool m_loaded[3] = {false, false, false};

    QLineEdit *m_pattern = nullptr;
    QComboBox *m_criterion = nullptr;
    QComboBox *m_target = nullptr;
    QComboBox *m_restriction = nullptr;
    QPushButton *m_searchButton = nullptr;
    SpecialItemModel *m_hits = nullptr;
    SpecialTreeView *m_hitView = nullptr;
    QLabel *m_hitCount = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTextBrowser *m_sheet = nullptr;
    SpecialItemModel *m_ancestors = nullptr;
    SpecialItemModel *m_siblings = nullptr;
    SpecialItemModel *m_pups = nullptr;
    SpecialTreeView *m_ancestorView = nullptr;
    SpecialTreeView *m_siblingView = nullptr;
    SpecialTreeView *m_pupView = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_openAnimal = nullptr;
    QAction *m_openLitter = nullptr;
};
