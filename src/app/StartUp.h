#pragma once

#include "SupportAddress.h"

#include <QString>

class QApplication;
class QTranslator;

// The program's start: from the application object to the running event loop.
namespace StartUp {

using ::SupportAddress;
inline const QString TranslationFile = QStringLiteral("quiek_en.qm");
inline const QString InstanceName = QStringLiteral("SQBKII_ID");

// Runs the whole start and the event loop; 0 whenever the start stops early.
int run(QApplication &app);

// Loads the translation file from the working folder, then from the program's
// folder. On failure shows the "TR-022" box and returns false.
bool loadTranslation(QTranslator &translator, const QString &programDir);

// Opens the data store under the wait cursor, in the data folder of the
// settings' install path, created when missing; the cursor stays until the main
// window is up.
void openDataStore();

// True when another process of the program already holds the instance lock.
// The lock is kept until the process ends.
bool isSecondInstance(const QString &name);

} // namespace StartUp
