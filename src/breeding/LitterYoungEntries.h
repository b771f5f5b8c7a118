#pragma once

#include <QModelIndex>
#include <QObject>
#include <QString>

class Litter;

// The young's entries of the litter tree: taking young into the stock,
// reserving, payments, hand-overs and buy-backs. Each acts on the row the
// tree's context menu was opened on and only writes: what it changed shows
// when the tree's page has read the store.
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
    bool autoTakeOver(const QString &key);
    QModelIndex firstJungtierIndex(const QModelIndex &index) const;

    Litter &m_tree;
};
