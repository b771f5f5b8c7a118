/*
 * Routes SettingsFile's failure reports into parentless warning boxes that carry the reported
 * title and text.
 */
#include "SettingsFailures.h"

#include "MessageBoxes.h"
#include "SettingsFile.h"

void SettingsFailures::tellInMessageBoxes()
{
    SettingsFile::setFailureHook(
        [](const QString &title, const QString &text) { MessageBoxes::warning(nullptr, title, text); });
}
