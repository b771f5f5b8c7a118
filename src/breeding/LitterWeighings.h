#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the weighing page of the litter dialog holds for saving: one row per
// young, one column per weighing day ("dd.MM.yyyy"), each cell a weight in
// grams with its mark, and which days and cells changed since loading.
struct LitterWeighings
{
    enum Mark { NoMark = 0, BirthMark = 1, SaleMark = 2, WeaningMark = 3 };

    struct Cell
    {
        QString grams;
        int mark = NoMark;
    };

    // A changed cell of a column that was loaded; new columns are saved whole.
    struct Change
    {
        int row = 0;
        int column = 0;
        bool markChange = false;
    };

    QString birthDay;         // the day of the birth column
    QStringList numbers;      // the young number of each row
    QStringList days;         // the day of each column
    QList<QList<Cell>> cells; // by row, then column
    QStringList allDates;     // the litter's weighing days as they stand
    QStringList newDates;
    QStringList removedDates;
    QList<Change> changes;

    // The young's weight in the birth column; null when it has no cell there.
    QString birthWeight(const QString &number) const
    {
        const qsizetype row = numbers.indexOf(number.simplified());
        if (row < 0 || days.isEmpty() || days.first() != birthDay)
            return QString();
        return cells[row].first().grams;
    }
};
