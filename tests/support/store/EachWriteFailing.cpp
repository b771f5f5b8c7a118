/*
 * Runs the given action again and again, making the first, second, third write fail, until a run
 * gets through all its writes. Each run that failed must show exactly one message beyond its
 * expected questions, a database error naming the failed file and ending in the run's failure
 * text, and must leave every table file as before. The result is the number of writes the finished
 * run made, or the write whose failure broke these checks.
 */
#include "EachWriteFailing.h"

#include "FailedFileNamed.h"
#include "FailingWrite.h"
#include "TableFiles.h"
#include "ToldUser.h"


#include <gtest/gtest.h>


int checkEachWriteFailing(const std::function<EachWriteAnswer()> &run, int questions)
{
    constexpr int Limit = 1000; // the colour terms' seeding makes some 500 writes
    for (int nth = 1; nth <= Limit; ++nth) {
        SCOPED_TRACE(testing::Message() << "write " << nth << " failing");
        // Snapshot before the run, so the comparison afterwards shows any table file a failed run
        // left changed.
        const TableFiles before = tableFiles();
        const ToldUser told;
        EachWriteAnswer answer;
        {
            // The inner block ends the forced failure before the checks below run.
            const FailingWrite failing(nth);
            answer = run();
        }
        const bool done = answer.done;
        const std::string shown = told.messages.join(QLatin1Char('\n')).toStdString();
        // A finished run never reached write nth, so it made nth - 1 writes: a run of 3 writes
        // first finishes at nth 4 and returns 3.
        if (done) {
            EXPECT_EQ(told.messages.size(), questions) << shown;
            return nth - 1;
        }
        EXPECT_EQ(told.messages.size(), questions + 1) << shown;
        if (!told.messages.isEmpty()) {
            EXPECT_TRUE(told.messages.last().startsWith(QStringLiteral("Datenbankfehler | "))) << shown;
            expectFailedFileNamed(told.messages.last());
            if (answer.failure) {
                EXPECT_FALSE(answer.failure->isEmpty());
                EXPECT_TRUE(told.messages.last().endsWith(*answer.failure)) << shown;
            }
        }
        const QStringList changed = tableFileDifferences(before, tableFiles());
        EXPECT_TRUE(changed.isEmpty()) << "changed: " << changed.join(QLatin1Char(' ')).toStdString();
        // HasFailure also counts failures the test had before this call.
        if (testing::Test::HasFailure())
            return nth; // the first write that breaks the contract says enough
    }
    ADD_FAILURE() << "no run got through its writes";
    return Limit;
}
