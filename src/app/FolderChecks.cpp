#include "FolderChecks.h"

#include "AppPaths.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FolderChecks", text);
}

// Missing folders are created with their parents.
bool ensure(const QString &folder, const QString &words)
{
    if (QDir().mkpath(folder))
        return true;
    FolderChecks::warnUncreatable(folder, words);
    return false;
}

} // namespace

namespace FolderChecks {

QString backupWords()
{
    return tr("Backup-Verzeichnis");
}

void warnUncreatable(const QString &folder, const QString &words)
{
    MessageBoxes::information(
        nullptr, QStringLiteral("Achtung"),
        tr("<qt>Das %1 ist ungültig und konnte<br>auch nicht erstellt werden.<br>Überpfüfen Sie bitte den "
           "Pfad<br>%2<br> und die entsprechenden Zugriffsrechte!<br>Versuchen Sie dieses Verzeichnis bitte "
           "manuell anzulegen!<br></qt>")
            .arg(words, folder));
}

bool run(const AppPaths &paths)
{
    if (!ensure(paths.pixDir(), tr("Verzeichnis für die Bilder")))
        return false;
    ensure(paths.backupDir(), backupWords());
    ensure(paths.templatesDir(), tr("Vorlagen-Verzeichnis"));
    ensure(paths.iconsDir(), tr("Bilder/Hintergrund-Verzeichnis"));
    ensure(paths.tempDir(), tr("Verzeichnis für die temporären Quiekbuch II-Dateien"));
    ensure(paths.htmlDir(), tr("Verzeichnis für die Hilfedateien und Textablage"));
    if (paths.chartProgramPresent() && ensure(paths.graphicsDir(), tr("Verzeichnis für die Diagrammablage")))
        ensure(paths.chartTempDir(), tr("Verzeichnis für die temporäre Diagrammablage"));
    return true;
}

} // namespace FolderChecks
