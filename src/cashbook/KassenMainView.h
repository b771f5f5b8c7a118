#pragma once

#include <QFrame>
#include <QMap>
#include <QRect>

#include <functional>

class QStackedWidget;
class ReloadWhenShown;

// The cash book's working area: a painted overview of its functions whose
// entries lead to the pages, and over it the stack of pages once one is chosen.
// A page reads its data when it is first shown (KControlUnit keeps which were);
// after that only its follower of the store reloads it. An entry whose page or
// window is missing is drawn disabled and does nothing.
class KassenMainView : public QFrame
{
    Q_OBJECT

public:
    enum Page { Animals = 0, Sold = 1, Bought = 2, Articles = 3, Consumption = 4, Purchases = 5, Stock = 6,
                Orders = 7, Dealers = 8, Customers = 9, Calculation = 10, Statistics = 11, Overview = 12 };
    static constexpr int EntryCount = 12;

    explicit KassenMainView(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    void showPage(int page);

    // A list page (1 to 7, or 10): its widget joins the stack; its follower of
    // the store reads its data on the first show and after every change.
    void installPage(int page, QWidget *widget, ReloadWhenShown *follower);
    // The statistics choice: the chart text to show, empty when cancelled.
    void installStatistics(std::function<QString(QWidget *parent)> chartText);

    bool isEntryEnabled(int entry) const;
    // The hit area of an overview entry, edges included.
    static QRect entryRect(int entry);
    int hoverIndex() const { return m_hover; }
    QStackedWidget *stack() const { return m_stack; }
    // The follower of an installed list page, else null.
    ReloadWhenShown *follower(int page) const { return m_pages.value(page).follower; }

signals:
    void toggleTheButton(int page);
    void goAnimalMain(const QString &key);
    void goKAbn();
    void goKHerk();
    void goTierMessage();
    // An entry became usable.
    void entriesChanged();

public slots:
    void the_Animal(const QString &key);
    void showOverview();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct ListPage
    {
        QWidget *widget = nullptr;
        ReloadWhenShown *follower = nullptr;
    };

    int entryAt(const QPoint &point) const;

    QStackedWidget *m_stack;
    QMap<int, ListPage> m_pages;
    std::function<QString(QWidget *)> m_statistics;
    int m_hover = -1;
};
