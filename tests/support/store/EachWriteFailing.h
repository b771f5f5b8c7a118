#pragma once

#include "Result.h"

#include <QString>

#include <functional>
#include <optional>

// What an operation answered: done, or not with the text of its error when it answers a Result.
struct EachWriteAnswer
{
    EachWriteAnswer() = default;
    EachWriteAnswer(bool done) : done(done) {}
    template<typename T>
    EachWriteAnswer(const Result<T> &answer)
        : done(answer.hasValue()), failure(answer ? std::nullopt : std::optional<QString>(answer.error().text))
    {
    }

    bool done = false;
    std::optional<QString> failure; // the error's text of an answer that has one
};

// Runs an operation with each of its writes failing in turn, the first, every
// one in between and the last (writes a transaction keeps in memory count as
// well): each time the operation answers false, the user is told once (by the
// store, after the questions), and every table, memo and index file of the
// data folder is byte for byte as before. The run after the last write
// succeeds; what it stored is the caller's to check. Message boxes are answered
// with their first button; questions: how many the operation asks before it
// writes. An operation answering a Result carries the text the user was told
// in its error. Returns the number of failed runs.
int checkEachWriteFailing(const std::function<EachWriteAnswer()> &run, int questions = 0);
