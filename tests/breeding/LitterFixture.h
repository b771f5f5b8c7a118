#pragma once

#include "DataFolderBuilder.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "StoreReporter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Hands the store's failures to the message boxes, as the program does.
class StoreBoxes : public StoreReporter
{
public:
    void warning(const QString &title, const QString &text) override { MessageBoxes::warning(nullptr, title, text); }
    void information(const QString &title, const QString &text) override
    {
        MessageBoxes::information(nullptr, title, text);
    }
    void progressStart(const QString &, const QString &, const QString &, int, int) override {}
    void progressValue(int) override {}
    void progressEnd() override {}
};

// Which write of a litter save a test makes fail, in a new or an edited litter.
struct FailedWrite
{
    const char *name;
    bool newLitter;
    enum At { First, Middle, Last } at;

    // The number of the failing write among the save's writes.
    int of(int writes) const { return at == First ? 1 : at == Middle ? writes / 2 : writes; }
};
// The first, a middle and the last write of both kinds of save.
std::vector<FailedWrite> failedWrites();
std::string failedWriteName(const ::testing::TestParamInfo<FailedWrite> &info);

class QStandardItem;
class QStandardItemModel;

// A data folder with a small herd: the female Bella (born 01.01.2024) with two
// litters by the male Bruno, the later one holding a young of every state,
// and a litter of the female Cleo by Bruno. Message boxes are recorded and
// answered from a queue (an empty queue answers 0).
class LitterTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    // Builds the herd described above.
    void buildHerd();
    QString addYoung(const QString &litter, int number, const QString &sex, const QString &handOver = QString(),
                     const QString &buyer = QString(), const QString &death = QString(),
                     const QString &cause = QString(), const QString &sid = QString());
    void reserve(const QString &young, double payment, const QString &buyer);
    void takeBack(const QString &young);
    QString addEntry(const QString &male, const QString &female, const QString &mated, const QString &litter);
    // A stock animal born 01.01.2024, without colour; its ID.
    QString addStock(const QString &name, const QString &sex, const QString &status = "1");
    // Rows of a table of the data folder as python3-dbfread reads them.
    QStringList dbfRows(const QString &table, const QStringList &fields) const;
    // The titles of the message boxes shown, in order.
    QStringList titles() const;
    // How many file writes the action makes; the data folder and the current
    // animal are as before afterwards, so that the action can run again.
    int writesOf(const std::function<void()> &action);

    std::unique_ptr<DataFolderBuilder> m_builder;
    QString m_bella, m_bruno, m_cleo;
    QString m_early, m_late, m_cleos; // litter IDs: Bella's of 2024 and 2025, Cleo's
    QList<MessageRequest> m_shown;
    QList<int> m_answers;
};

// The herd above on 10.06.2025, with Bella as the current stock animal.
class BellaLitterTest : public LitterTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // From now on the store's failures are shown as message boxes, as in the program.
    void showStoreFailures() { store().setReporter(&m_storeBoxes); }

private:
    StoreBoxes m_storeBoxes;
};
