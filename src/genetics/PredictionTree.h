#pragma once

#include <QCoreApplication>
#include <QList>
#include <QModelIndex>
#include <QStringList>

class QStandardItem;
class QObject;
class QWidget;
class SpecialClickTreeView;
class SpecialItemModel;

// One result tree of the litter prediction frames: the first level names every
// class code the class cross gives with its share, and a click expands a class
// once into the offspring genotypes behind it. The frames own the widgets; this
// class keeps the tree's rows and the parents' tokens of its kind.
class PredictionTree
{
    Q_DECLARE_TR_FUNCTIONS(PredictionTree)

public:
    enum Kind { Breed, Colour };
    enum Column { Percent, Name, Formula, Logic, Open, ColumnCount };

    // The tree and its model as children of parent, the tree filling it;
    // column 1 nameWidth pixels wide. Both delegates belong to delegateOwner.
    PredictionTree(Kind kind, int nameWidth, QWidget *parent, QObject *delegateOwner);
    // A plain child widget of frame that the frame's layout holds, for the tree.
    static QWidget *holderIn(QWidget *frame);

    SpecialClickTreeView *view() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }

    // Removes every row and forgets the parents.
    void clear();
    // Refills the first level from both parents' codes; texts holds the names
    // the renamings look for. Nothing is shown when either code is empty.
    void fill(const QString &first, const QString &second, const QString &texts);
    // Expands a first-level row once; other rows and repeated clicks do nothing.
    void open(const QModelIndex &index);
    // The genotype rows of one class code under the row of item.
    void addGenotypeRows(const QList<uint> &classes, QStandardItem *item, double percent);

    QModelIndex openIndex() const { return m_openIndex; }

    // Shares times 100 with three decimals and a point.
    static QString percentText(double percent);
    // The carrier marks of a breed genotype text.
    static QString carrierMarks(const QString &genotype);
    // The shown name of a class code, renamed by what the parents' texts hold.
    static QString colourName(const QString &code, const QString &texts);
    static QString breedName(const QString &code, const QString &texts);
    static QString renamedBreed(QString name, const QString &texts);

private:
    void appendUndefined(double percent);
    void appendClass(const QString &code, double percent, const QString &name);

    const Kind m_kind;
    SpecialClickTreeView *m_view;
    SpecialItemModel *m_model;
    QModelIndex m_openIndex;
    QStringList m_firstTokens;
    QStringList m_secondTokens;
};
