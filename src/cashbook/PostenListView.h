#pragma once

#include <QFrame>

class KassenKategorieTree;
class QMenu;
class SpecialClickTreeView;
class SpecialItemModel;

// All articles of the cash book, grouped by category, with the buttons and the
// context menu that create, change, show and delete them.
class PostenListView : public QFrame
{
    Q_OBJECT

public:
    enum Column { Kategorie, Posten, MengePreis, Haendler, Nachbest, Id, ColumnCount };

    explicit PostenListView(QWidget *parent = nullptr);
    ~PostenListView() override;

    void loadData();

    SpecialClickTreeView *tree() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    // The context menu as the current row makes it; built on first use.
    QMenu *contextMenu();

public slots:
    void doInput();
    void modInput();
    void delInput();
    void popTheContextMenu(const QPoint &pos);
    void anzeigen();

private:
    // The ID of the current article row; with none, tells the user and gives the empty text.
    QString chosenArticle(const QString &text);
    void changed();

    SpecialItemModel *m_model;
    SpecialClickTreeView *m_view;
    KassenKategorieTree *m_tree;
    QMenu *m_menu = nullptr;
};
