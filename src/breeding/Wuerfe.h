#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

class QAction;
class QMenu;
class QStandardItem;
class SpecialClickTreeView;
class SpecialItemModel;

// The litters of one mother and one father, each with its young below it; it
// only reads. Its menu jumps to a young, the stock animal it became, or its buyer.
class Wuerfe : public QWidget
{
    Q_OBJECT

public:
    explicit Wuerfe(QWidget *parent = nullptr);

    bool loadWuerfe(const QString &mother, const QString &father); // false when the pair has no litters
    void clearWuerfe();

    SpecialClickTreeView *view() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    QMenu *contextMenu() const { return m_menu; } // null until first opened
    QList<QAction *> menuActions() const { return {m_stamm, m_jung, m_buyer, m_openAll, m_closeAll}; }

public slots:
    void popTheContextMenu(const QPoint &point);
    void gotoStamm();
    void gotoJung();
    void gotoAbn();
    void openAll();
    void closeAll();

signals:
    void mausJumper(const QString &key);
    void openAbnehmerZPA(const QString &buyer, const QString &youngKey);

private:
    void buildMenu();
    QString contextText(int column) const;

    QList<QStandardItem *> m_litterItems;
    QPersistentModelIndex m_contextRow;
    SpecialClickTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_stamm = nullptr;
    QAction *m_jung = nullptr;
    QAction *m_buyer = nullptr;
    QAction *m_openAll = nullptr;
    QAction *m_closeAll = nullptr;
};
