#pragma once

#include "PredictionTree.h"

#include <QWidget>

class QPushButton;
class QStandardItem;

// The breeds (top) and colours (below) the young of a pair can have, with
// their shares, each expandable into its genotypes; placed on a tab by the
// test pairing and the pair overview.
class WurfTheorie : public QWidget
{
    Q_OBJECT

public:
    // mode has no effect.
    WurfTheorie(int mode, QWidget *parent);

    // Refills both trees; the last argument has no effect.
    void setParents(const QString &colourFirst, const QString &colourSecond, const QString &breedFirst,
                    const QString &breedSecond, const QString &breedTexts, const QString &colourTexts,
                    int unused = -1);

    PredictionTree &breedTree() { return m_breed; }
    PredictionTree &colourTree() { return m_colour; }
    static QString carrierMarks(const QString &genotype) { return PredictionTree::carrierMarks(genotype); }

public slots:
    void openResultTypTree(const QModelIndex &index);
    void goOnOpenSimpleTypTree(const QList<uint> &classes, QStandardItem *item, double percent, bool flag);
    void openResultColorTree(const QModelIndex &index);
    void goOnOpenSimpleColorTree(const QList<uint> &classes, QStandardItem *item, double percent, bool flag);

private:
    QWidget *panel(bool breed);

    QWidget *m_breedPanel;
    QWidget *m_colourPanel;
    PredictionTree m_breed;
    PredictionTree m_colour;
    QPushButton *m_colourOverview = nullptr;
    QPushButton *m_breedOverview = nullptr;
    QStringList m_texts; // colour codes, breed codes, breed texts, colour texts of the last fill
};
