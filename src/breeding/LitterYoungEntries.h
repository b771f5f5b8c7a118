#pragma once

#include <QModelIndex>
#include <QObject>
#include <QString>

class Litter;

// The young's entries of the litter tree: taking young into the stock,
// reserving, payments, hand-overs and buy-backs. Each acts on the row the
// tree's context menu was opened on; a hand-over and a buy-back show when the
// tree's page has read the store, the other entries rewrite that row in place.
class LitterYoungEntries : public QObject
{
    Q_OBJECT

public:
    explicit LitterYoungEntries(Litter &tree);

public slots:
    void setManualNew();
    void setAutoNew();
    void setAllAutoNew();
    void reserve();
    void reservePlus();
    void bezahlung();
    void giveAway();
    void modGiveAway();
    void backOrdered();

private:
    bool checkTakeOver(const QModelIndex &row);
    bool autoTakeOver(const QString &key, const QModelIndex &row);
    QModelIndex firstJungtierIndex(const QModelIndex &index) const;
    void setYoungCode(const QModelIndex &row, int code);
    void setCell(const QModelIndex &row, int column, const QString &text);

    Litter &m_tree;
};
