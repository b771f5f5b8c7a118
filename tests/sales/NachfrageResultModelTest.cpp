/*
 * Checks NachfrageResultModel, the model of the request search results, against a SpecialItemModel
 * built from the same sample rows. Models fills both from samples: the plain model from AngebotRow
 * and Result values, the item model from SpecialItems carrying the same sort keys in SortKeyRole,
 * and each sort of the two must give the same key order. The other tests follow a persistent index
 * and the colour cell of each row through sorts and a removal.
 */
#include "NachfrageResultModel.h"
#include "NachfrageWidget.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"

#include <QPersistentModelIndex>

#include <gtest/gtest.h>

namespace {


// Rows with equal, missing and differing keys in every sorted column.
struct Sample
{
    const char *key;
    int state;
    // An invalid QDate, as for b, stands for a missing birth date.
    QDate birth;
    // b has no days; the item model stores 0 for it through value_or(0).
    std::optional<int> days;
    const char *request; // the sort key of "reserved for"; null: none
};

// a and d share birth and days, c and f share birth, a and e share the request key, b, c and f
// share the state, and b lacks every optional key, so ties and missing keys occur in the sorted
// columns.
const QList<Sample> samples = {
    {"a", AngebotEntry::Reserved, QDate(2021, 5, 1), 3, "12"},
    {"b", AngebotEntry::Available, QDate(), std::nullopt, nullptr},
    {"c", AngebotEntry::Available, QDate(2020, 1, 9), -4, "3"},
    {"d", AngebotEntry::PaidOrDeposit, QDate(2021, 5, 1), 3, nullptr},
    {"e", AngebotEntry::BoughtBack, QDate(2019, 7, 2), 0, "12"},
    {"f", AngebotEntry::Available, QDate(2020, 1, 9), 11, nullptr},
};

// The model of plain rows and, beside it, items holding the same sort keys.
struct Models
{
    NachfrageResultModel plain;
    SpecialItemModel items;

    Models()
    {
        QList<AngebotRow> animals;
        QList<NachfrageResultModel::Result> results;
        for (const Sample &sample : samples) {
            AngebotRow animal;
            animal.key = QString::fromLatin1(sample.key);
            animal.birth = sample.birth;
            animal.colourNames = QStringLiteral("Farbe ") + animal.key;
            NachfrageResultModel::Result result;
            // result.animal is the index that animals gets for this sample just below, so each
            // result points at its own animal.
            result.animal = int(animals.size());
            result.entry.days = sample.days;
            // The state serves as both the shown state and its sort key.
            result.state = result.stateSortKey = sample.state;
            // Request text and sort key are set only when the sample has one; otherwise both keep
            // their defaults.
            if (sample.request)
                result.request = result.requestSortKey = QString::fromLatin1(sample.request);
            animals.append(animal);
            results.append(result);

            QList<QStandardItem *> row;
            // One SpecialItem per result column; only status, birth, days and reserved-for carry
            // sort keys, and SKey gets the key as text.
            for (int column = 0; column < NachfrageWidget::ResultColumnCount; ++column)
                row.append(new SpecialItem);
            row[NachfrageWidget::SStatus]->setData(sample.state, SpecialItem::SortKeyRole);
            row[NachfrageWidget::SBirth]->setData(sample.birth, SpecialItem::SortKeyRole);
            row[NachfrageWidget::SDays]->setData(sample.days.value_or(0), SpecialItem::SortKeyRole);
            if (sample.request)
                row[NachfrageWidget::SReservedFor]->setData(QString::fromLatin1(sample.request),
                                                            SpecialItem::SortKeyRole);
            row[NachfrageWidget::SKey]->setText(animal.key);
            items.appendRow(row);
        }
        // setResults takes the animals and the results that point into them; the last two
        // arguments are left empty.
        plain.setResults(animals, results, {}, {});
    }

    // Joins each row's SKey text, for example abcdef before any sort, so one comparison checks the
    // whole order.
    static QString keys(const QAbstractItemModel &model)
    {
        QString order;
        for (int row = 0; row < model.rowCount(); ++row)
            order += model.index(row, NachfrageWidget::SKey).data().toString();
        return order;
    }
};

} // namespace

// Keys of every type, equal ones keeping their order, rows without a key never
// less: each column, both ways, after any sort before (the same one too, which
// finds the rows in order already), and again once a row is removed, as the
// items sort.
TEST(NachfrageResultModel, SortsEveryColumnAsItsItemsSortedWithTheirKeys)
{
    Models models;
    // The second pass removes row 1 from both models, whatever the first pass's last sort left
    // there, so the models must also agree after a removal.
    for (const bool removed : {false, true}) {
        if (removed) {
            models.plain.removeRow(1);
            models.items.removeRow(1);
        }
        for (const int column : {NachfrageWidget::SStatus, NachfrageWidget::SName, NachfrageWidget::SBirth,
                                 NachfrageWidget::SDays, NachfrageWidget::SReservedFor, NachfrageWidget::SColour}) {
            // Each order is applied twice in a row, so the second sort of a pair starts from rows
            // already in that order.
            for (const Qt::SortOrder order :
                 {Qt::AscendingOrder, Qt::AscendingOrder, Qt::DescendingOrder, Qt::DescendingOrder}) {
                SCOPED_TRACE(QStringLiteral("column %1, order %2, removed %3")
                                 .arg(column)
                                 .arg(order)
                                 .arg(removed)
                                 .toStdString());
                // Both models sort by the same column and order; the SCOPED_TRACE names column,
                // order and pass in any failure.
                models.plain.sort(column, order);
                models.items.sort(column, order);
                EXPECT_EQ(Models::keys(models.plain), Models::keys(models.items));
            }
        }
    }
}

TEST(NachfrageResultModel, TheCurrentRowFollowsItsAnimalThroughASortAndARemoval)
{
    Models models;
    // Row 2 is c, whose days of -4 are the fewest, so an ascending days sort moves it to row 0 and
    // the persistent index must follow. Removing row 0 then removes c, which makes the index
    // invalid and leaves five rows.
    const QPersistentModelIndex current = models.plain.index(2, NachfrageWidget::SName); // "c"
    models.plain.sort(NachfrageWidget::SDays, Qt::AscendingOrder);
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(models.plain.index(current.row(), NachfrageWidget::SKey).data().toString(), "c");
    EXPECT_EQ(current.row(), 0) << "the fewest days";
    models.plain.removeRow(0);
    EXPECT_FALSE(current.isValid());
    EXPECT_EQ(models.plain.rowCount(), samples.size() - 1);
}

// A names cell made before a sort or a removal stays with its animal.
TEST(NachfrageResultModel, ACellMadeBeforeASortStaysWithItsAnimal)
{
    Models models;
    // Each row's colour cell must read Farbe plus the row's key, as Models set it; this is checked
    // before any sort, after a descending days sort, and after a removal and a birth sort.
    const auto eachRowShowsItsAnimal = [&] {
        for (int row = 0; row < models.plain.rowCount(); ++row) {
            const QString key = models.plain.index(row, NachfrageWidget::SKey).data().toString();
            EXPECT_EQ(models.plain.index(row, NachfrageWidget::SColour).data().toString(), "Farbe " + key) << row;
        }
    };
    eachRowShowsItsAnimal();
    models.plain.sort(NachfrageWidget::SDays, Qt::DescendingOrder);
    eachRowShowsItsAnimal();
    models.plain.removeRow(0);
    models.plain.sort(NachfrageWidget::SBirth, Qt::AscendingOrder);
    eachRowShowsItsAnimal();
}
