#pragma once

#include "BookingPeriod.h"

#include <QFrame>
#include <QList>

class PeriodChoice;
class QAction;
class QLabel;
class QMenu;
class ReloadWhenShown;
class QStandardItem;
class SpecialClickTreeView;
class SpecialItemModel;

// The frame of the two cash-book lists of animals bought and given away: a
// title, the period choice, the list with the animal key in its hidden last
// column, and the number of animals with their sum.
class KassenTierListe : public QFrame
{
    Q_OBJECT

public:
    // Reloads the page after each change of the store, and on its first show.
    ReloadWhenShown *follower() const { return m_follower; }
    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    PeriodChoice *periodChoice() const { return m_period; }
    QLabel *countLabel() const { return m_count; }
    QLabel *sumLabel() const { return m_sum; }
    QAction *gotoAction() const { return m_gotoAction; }

signals:
    void callForTier(const QString &key);

public slots:
    void loadData();
    void newZeitraum(int choice);
    void popTheContextMenu(const QPoint &pos);
    void gotoTier();

protected:
    struct Row
    {
        QList<QStandardItem *> cells;
        qint64 price = 0;
    };

    KassenTierListe(QWidget *parent, const QString &title, const QString &sumCaption, const char *colour,
                    const QStringList &headers);

    virtual QList<Row> rows(const BookingPeriod &period) = 0;

    // A date cell that sorts by the day: the text as given, the key its day number.
    static QStandardItem *dayCell(const QString &text, const QDate &date);
    // An entry passes when it is undated under "ohne Angabe", else when its day lies in the period.
    static bool passes(const BookingPeriod &period, const QByteArray &stored);

private:
    SpecialItemModel *m_model;
    SpecialClickTreeView *m_view;
    PeriodChoice *m_period;
    QLabel *m_count;
    QLabel *m_sum;
    QMenu *m_menu = nullptr;
    ReloadWhenShown *m_follower = nullptr;
    QAction *m_gotoAction = nullptr;
};
