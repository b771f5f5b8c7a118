#pragma once

#include "BookingPeriod.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

// The rows and totals of the calculation for one period, read from the
// bookings and the animal tables through the store's snapshots. A row is
// the text of column 0, its sort key (day number, "0" for sums) and the texts
// of columns 1 to 7. Totals are kept in exact hundredths.
class CalcRows
{
public:
    struct Sources
    {
        bool bookings = true;
        bool animals = true;
        bool byCategory = false;
        bool byArticle = false;
    };

    // pending runs every 80 young animals of the sold-animals walk.
    explicit CalcRows(const BookingPeriod &period, std::function<void()> pending = {});

    // Runs the loaders the sources ask for, in their order, and sorts the rows
    // by day, stably, summary rows first.
    void load(const Sources &sources);

    void loadAusgaben();
    void loadEinnahmen();
    void loadVerkauft();
    void loadGekauft();
    void sumVerkauft();
    void sumGekauft();
    void sumAusgabenKat();
    void sumEinnahmenKat();
    void sumAusgabenPosten();
    void sumEinnahmenPosten();

    const QList<QStringList> &rows() const { return m_rows; }
    qint64 income() const { return m_income; }
    qint64 expense() const { return m_expense; }
    qint64 consumption() const { return m_consumption; }

private:
    struct Animal
    {
        QByteArray date;
        QString name;
        QString priceText; // as the row shows it
        qint64 price = 0;
        QString key;
        bool young = false;
    };

    // The period's expense bookings summed per article ID, added to the expense total.
    QHash<QString, qint64> expenseByArticle();
    // The period's income bookings per article ID, sold and used up, added to
    // the income and consumption totals.
    void incomeByArticle(QHash<QString, qint64> &sold, QHash<QString, qint64> &used);
    QList<Animal> soldAnimals();
    QList<Animal> boughtAnimals();
    bool animalDatePasses(const QByteArray &stored) const;
    void addRow(QStringList row);

    BookingPeriod m_period;
    std::function<void()> m_pending;
    QList<QStringList> m_rows;
    qint64 m_income = 0;
    qint64 m_expense = 0;
    qint64 m_consumption = 0;
};
