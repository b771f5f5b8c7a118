#pragma once

#include <QString>

class QObject;

// Each test runs with HOME and the XDG folders in a fresh temporary folder, a
// reset clock, no message-box or file-dialog answers and forgotten singletons.
namespace testenv {

// The temporary home of the running test.
QString home();

// An object that lives for the running test alone: a timer bound to it that a
// test leaves pending ends with the test, never reaching into the next one.
QObject *testObject();

// Prepares a fresh home and resets every seam; the test main calls it before each test.
void beginTest();
void endTest();

} // namespace testenv
