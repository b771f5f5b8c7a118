#pragma once

#include "ListDocument.h"

#include <QFrame>

class PeriodChoice;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class ReloadWhenShown;
class SpecialClickTreeView;
class SpecialItemModel;

// The calculation page: every item that moves money in a period, with the
// totals of income, expenses and own consumption, as a plain statement or as
// the income-surplus statement with its gain or loss. It only reads.
class CalcWidget : public QFrame
{
    Q_OBJECT

public:
    // Reloads the page after each change of the store, and on its first show.
    ReloadWhenShown *follower() const { return m_follower; }
    enum Column { Datum, Kategorie, Artikel, Menge, Einnahmen, Ausgaben, Verbrauch, Idd, ColumnCount };

    explicit CalcWidget(QWidget *parent = nullptr);

    int calcArt() const { return m_kind; }
    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    PeriodChoice *periodChoice() const { return m_period; }
    QComboBox *kindCombo() const { return m_kindCombo; }
    QCheckBox *postenBox() const { return m_posten; }
    QCheckBox *tiereBox() const { return m_tiere; }
    QCheckBox *kategorienBox() const { return m_kategorien; }
    QCheckBox *artikelBox() const { return m_artikel; }
    QLabel *incomeLabel() const { return m_incomeLabel; }
    QLabel *expenseLabel() const { return m_expenseLabel; }
    QLabel *consumptionLabel() const { return m_consumptionLabel; }
    QLabel *resultLabel() const { return m_resultLabel; }
    bool isLoading() const { return m_loading; }

    // The printed or saved calculation as it stands.
    ListDocument document() const;
    void writeList(bool print);

signals:
    void callForCalcTier(const QString &key);

public slots:
    void loadData();
    void newZeitraum(int choice);
    void setCalcArt(int kind);
    void printMe();
    void textMe();
    void popTheContextMenu(const QPoint &pos);
    void gotoTier();
    void nurClicked();
    void postClicked();

private:
    QWidget *createTitleRow();
    QWidget *createOptionsRow();
    QFrame *createTotals();
    void setOptionsEnabled(bool enabled);
    void showTotals(qint64 income, qint64 expense, qint64 consumption);
    QString periodLine() const;
    HtmlFragment totalHtml(int column, qint64 value) const;
    HtmlFragment resultHtml(qint64 result) const;

    int m_kind = 0;
    bool m_loading = false;
    qint64 m_income = 0;
    qint64 m_expense = 0;
    qint64 m_consumption = 0;
    QComboBox *m_kindCombo = nullptr;
    PeriodChoice *m_period = nullptr;
    QList<QWidget *> m_outputButtons;
    QCheckBox *m_posten = nullptr;
    QCheckBox *m_tiere = nullptr;
    QCheckBox *m_kategorien = nullptr;
    QCheckBox *m_artikel = nullptr;
    SpecialItemModel *m_model;
    SpecialClickTreeView *m_view;
    QLabel *m_incomeLabel = nullptr;
    QLabel *m_expenseLabel = nullptr;
    QLabel *m_consumptionCaption = nullptr;
    QLabel *m_consumptionLabel = nullptr;
    QLabel *m_resultLabel = nullptr;
    QMenu *m_menu = nullptr;
    ReloadWhenShown *m_follower = nullptr;
    QAction *m_gotoAction = nullptr;
};
