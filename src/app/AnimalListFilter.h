#pragma once

#include <QChar>
#include <QList>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

class AnimalListModel;

// What the animal list shows of its rows: the animals of the ticked statuses
// whose stored name begins with the chosen letter, plus the rows the list was
// told to show whatever the filter says (a new or just changed animal).
// Names sort in the reader's order, every other column by its text.
class AnimalListFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit AnimalListFilter(AnimalListModel *rows, QObject *parent = nullptr);

    // statusShown: one flag per status code; letter: null for every letter.
    void setCriteria(const QList<int> &statusShown, QChar letter);
    void showAnyway(const QString &paddedId);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    AnimalListModel *m_rows;
    QList<int> m_statusShown;
    QChar m_letter;
    QSet<QString> m_shownAnyway;
};
