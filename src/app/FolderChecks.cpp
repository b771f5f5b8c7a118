/*
 * Creates the program's folders at start and warns about each one that cannot be made. Only the
 * picture folder is required: its failure ends run before the others are tried, while every other
 * failure is warned about and run goes on. The chart folders are tried only when the chart program
 * is present, and the temporary chart folder only after the chart folder itself was made.
 */
#include "FolderChecks.h"

#include "AppPaths.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct CheckTexts
{
    Q_DECLARE_TR_FUNCTIONS(FolderChecks)
};

// Missing folders are created with their parents.
bool ensure(const QString &folder, const QString &words)
{
    // mkpath also returns true for a folder that already exists, so an existing folder passes
    // without a warning.
    if (QDir().mkpath(folder))
        return true;
    FolderChecks::warnUncreatable(folder, words);
    return false;
}

} // namespace

namespace FolderChecks {

QString backupWords()
{
    return CheckTexts::tr("Backup-Verzeichnis");
}

void warnUncreatable(const QString &folder, const QString &words)
{
    MessageBoxes::information(
        nullptr, QStringLiteral("Achtung"),
        CheckTexts::tr("<qt>Das %1 ist ungültig und konnte<br>auch nicht erstellt werden.<br>Überpfüfen Sie bitte den "
                  "Pfad<br>%2<br> und die entsprechenden Zugriffsrechte!<br>Versuchen Sie dieses Verzeichnis bitte "
                  "manuell anzulegen!<br></qt>")
            .arg(words, folder));
}

bool run(const AppPaths &paths)
{
    if (!ensure(paths.pixDir(), CheckTexts::tr("Verzeichnis für die Bilder")))
        return false;
    // The result is ignored: a missing backup folder does not stop the start.
    ensure(paths.backupDir(), backupWords());
    ensure(paths.templatesDir(), CheckTexts::tr("Vorlagen-Verzeichnis"));
    ensure(paths.iconsDir(), CheckTexts::tr("Bilder/Hintergrund-Verzeichnis"));
    ensure(paths.tempDir(), CheckTexts::tr("Verzeichnis für die temporären Quiekbuch II-Dateien"));
    ensure(paths.htmlDir(), CheckTexts::tr("Verzeichnis für die Hilfedateien und Textablage"));
    if (paths.chartProgramPresent() && ensure(paths.graphicsDir(), CheckTexts::tr("Verzeichnis für die Diagrammablage")))
        ensure(paths.chartTempDir(), CheckTexts::tr("Verzeichnis für die temporäre Diagrammablage"));
    return true;
}

} // namespace FolderChecks
