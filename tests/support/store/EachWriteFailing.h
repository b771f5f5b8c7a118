#pragma once

#include <functional>

// Runs an operation with each of its writes failing in turn, the first, every
// one in between and the last (writes a transaction keeps in memory count as
// well): each time the operation answers false, the user is told once (by the
// store, after the questions), and every table, memo and index file of the
// data folder is byte for byte as before. The run after the last write
// succeeds; what it stored is the caller's to check. Message boxes are answered
// with their first button; questions: how many the operation asks before it
// writes. Returns the number of failed runs.
int checkEachWriteFailing(const std::function<bool()> &run, int questions = 0);
