/*
 * Checks that EntryImportSave, which adds illness, weighing and show-result rows for an animal,
 * survives a failed write at each step and that a later run stores each row exactly once. A
 * parameterised case gives each section its add method, how many cells a row has besides the date,
 * and a reader that lists the stored records' identifying field. checkEachWriteFailing runs the
 * save repeatedly and returns a count, and the test compares the stored values only after those
 * runs.
 */
#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "EntryImportSave.h"
#include "KRANKHEIT_.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "TROPHY_.h"
#include "WAAGE_.h"

#include <gtest/gtest.h>

#include <functional>

namespace entry_import_save {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

EntryRow entryRow(const QDate &date, const QStringList &cells)
{
    // The date is turned into the row's first cell in dd.MM.yyyy form and is also kept as a QDate
    // beside the cells.
    return EntryRow{QStringList{date.toString(QStringLiteral("dd.MM.yyyy"))} + cells, date};
}

struct EntryCase
{
    const char *name;
    std::function<EachWriteAnswer(EntryImportSave &, const QString &, const QList<EntryRow> &)> save;
    int cells; // besides the date
    // The stored records' second cell, in the order of the rows.
    std::function<QStringList(const QString &animal)> stored;
};

class EntryImportSaveTest : public testing::TestWithParam<EntryCase>
{
};

// Three rows for the animal, each failed write leaving every file as it was;
// the run after writes each row once.
TEST_P(EntryImportSaveTest, EachFailedWriteKeepsTheFilesAndTheRunAfterWritesEveryRowOnce)
{
    const EntryCase &c = GetParam();
    DataFolderBuilder folder;
    const QString animal = folder.addStammtier(QStringLiteral("Neu"), QStringLiteral("weiblich")).trimmed();
    QList<EntryRow> rows;
    for (int i = 1; i <= 3; ++i) {
        QStringList cells(c.cells, QString());
        // Each row's first cell carries its number, 1 to 3, so the stored records can be told
        // apart.
        cells[0] = QString::number(i);
        rows.append(entryRow(QDate(2025, 2, i), cells));
    }
    const int failed = checkEachWriteFailing([&] {
        EntryImportSave save(store());
        return c.save(save, animal, rows);
    });
    // More than two: the count returned must reach at least three.
    EXPECT_GT(failed, 2);
    QStringList stored = c.stored(animal);
    // Sorted because the store need not return records in row order; exactly "1", "2", "3" rules
    // out both a lost row and a duplicate.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"1", "2", "3"}));
}

INSTANTIATE_TEST_SUITE_P(
    Sections, EntryImportSaveTest,
    testing::Values(
        EntryCase{"Illnesses",
                  [](EntryImportSave &s, const QString &a, const QList<EntryRow> &r) { return s.addIllnesses(a, r); }, 3,
                  [](const QString &animal) {
                      QStringList texts;
                      for (const KRANKHEIT_ &illness : store().husbandry().getKrankheitenOfTier(animal))
                          texts.append(illness.bem);
                      return texts;
                  }},
        EntryCase{"Weighings",
                  [](EntryImportSave &s, const QString &a, const QList<EntryRow> &r) { return s.addWeighings(a, r); }, 2,
                  [](const QString &animal) {
                      QStringList texts;
                      for (const WAAGE_ &weighing : store().husbandry().getWaagenOfTier(animal))
                          texts.append(weighing.gramm);
                      return texts;
                  }},
        EntryCase{"ShowResults",
                  [](EntryImportSave &s, const QString &a, const QList<EntryRow> &r) { return s.addShowResults(a, r); },
                  7,
                  [](const QString &animal) {
                      QStringList texts;
                      for (const TROPHY_ &result : store().husbandry().getTrophyList(animal))
                          texts.append(result.platz);
                      return texts;
                  }}),
    [](const testing::TestParamInfo<EntryCase> &info) { return std::string(info.param.name); });

} // namespace entry_import_save
