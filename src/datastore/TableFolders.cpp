/*
 * Hands a folder unchanged to the engine's completion of interrupted table replacements.
 */
#include "TableFolders.h"

#include "Engine.h"

namespace TableFolders {

Result<void> finishInterruptedIn(const QString &folder)
{
    return xbase::Engine::finishInterrupted(folder);
}

} // namespace TableFolders
