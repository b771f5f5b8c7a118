#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

// An import step driven with each of its file writes failing in turn.
namespace stepfailures {

// The table, memo and index files of the data folder by name, with their bytes.
using TableFiles = QMap<QString, QByteArray>;
TableFiles tableFiles();

struct Step
{
    // Makes the step's window state anew, as the user meets it before the step.
    std::function<void()> open;
    // Presses the step's OK; true when the step reports success.
    std::function<bool()> ok;
    // False: the tables the step makes are left for it to make, within its
    // transaction, as in a folder that never needed them.
    bool tablesMade = true;
};

// Counts the file writes of a successful run of the step (the reference),
// then for every k from 1 to that count: the tables as before the step, the
// window opened anew, OK with the k-th write failing reports failure, leaves
// every table file byte for byte as before and tells the user of one database
// error and of nothing the successful run did not ask or say; OK pressed again succeeds and leaves the tables byte for byte as the
// reference run left them. The tables the step makes exist before it (made
// empty) unless the step says otherwise. The number of writes, for the test to check that the step wrote at
// all; the step has run successfully once at the end.
int checkEveryFailedWrite(const Step &step);

} // namespace stepfailures
