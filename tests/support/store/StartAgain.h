#pragma once

#include <functional>

// The program started again, as a new process would start it: every singleton
// made anew (the settings read from their files, nothing of this run kept in
// memory), the data folder of the settings' install path, and the store
// opened as the start opens it, which finishes what a kill left, telling
// the same reporter.
// meanwhile: run once the singletons of this run are gone (which write what
// they did not save yet), before anything is read: a test puts the files of a
// crashed run in place there.
void startAgain(const std::function<void()> &meanwhile = {});
