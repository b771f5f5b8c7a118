#pragma once

#include <QString>

// Each test runs with HOME and the XDG folders in a fresh temporary folder, a
// reset clock, no message-box or file-dialog answers and forgotten singletons.
namespace testenv {

// The temporary home of the running test.
QString home();

// Prepares a fresh home and resets every seam; the test main calls it before each test.
void beginTest();
void endTest();

} // namespace testenv
