/*
 * Runs the statistics menu commands. Each command first checks that the table it counts has rows,
 * then builds a chart text through MausStatistics under a wait cursor, and shows it. The
 * per-species variants put the species name into the subtitle and write the text to a numbered
 * file in the chart folder before showing it. The menu actions carry the chart kind in their data.
 */
#include "MausMain.h"

#include "AppPaths.h"
#include "LegacyText.h"
#include "MausStatistics.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ShowChart.h"
#include "WaitCursor.h"

#include <QAction>

namespace {

bool haveStockData(QWidget *parent)
{
    if (ObjectDataStore::instance().countStammtiere() != 0)
        return true;
    // An empty stock table gets this message instead of an empty chart, and the caller returns.
    MessageBoxes::information(parent, MausMain::tr("Ohhh..."), MausMain::tr("Keine Stammdaten vorhanden!"));
    return false;
}

bool haveYoungData(QWidget *parent)
{
    if (ObjectDataStore::instance().countRecords(ObjectDataStore::TableId::Litanim) != 0)
        return true;
    MessageBoxes::information(parent, MausMain::tr("Ohhh..."), MausMain::tr("Keine Jungtierdaten vorhanden!"));
    return false;
}

// The per-species chart file beside the other chart files, in the encoding of the chart files.
// The caller's wait cursor ends once the file is written.
void writeSpeciesChart(WaitCursor &busy, QWidget *parent, int n, const QString &suffix, const QString &text,
                       bool announce)
{
    // For n 1 and the suffix "_globalstamm.adg" the name is the chart folder text followed by
    // "1_globalstamm.adg"; the extension is added only when a suffix lacks it.
    QString name = QStringLiteral("%1%2%3").arg(AppPaths::instance().chartTempDir(), QString::number(n), suffix);
    if (!name.endsWith(QStringLiteral(".adg")))
        name += QStringLiteral(".adg");
    if (announce)
        MessageBoxes::information(parent, QString(), name);
    const auto written = LegacyText::writeFile(name, text);
    // The wait cursor ends before any message box, so the message shows the normal cursor.
    busy.end();
    if (!written) {
        MessageBoxes::information(parent, MausMain::tr("Fehler"),
                                  MausMain::tr("Das erstellen der Grafikdatei war nicht möglich!<br>Fehlen die "
                                               "Zugriffsrechte auf den ausgewählten Ordner?"));
        return;
    }
    // The chart is shown only after the file was written.
    showChart(text);
}

} // namespace

void MausMain::statisticsOfStamm(QAction *action)
{
    if (!haveStockData(this))
        return;
    // The lambda limits the wait cursor to computing the text, so the cursor is gone before
    // showChart runs.
    const QString text = [action] {
        const WaitCursor busy;
        return MausStatistics::stammChartText(action->data().toInt());
    }();
    showChart(text);
}

void MausMain::statisticsOfJung(QAction *action)
{
    if (!haveYoungData(this))
        return;
    const int kind = action->data().toInt();
    const QString text = [kind] {
        const WaitCursor busy;
        return MausStatistics::jungChartText(kind);
    }();
    // jungChartText has no case for kind 2, so kind 2 always ends with this message; kind 3 ends
    // here only when no young has a birth weight.
    if ((kind == 2 || kind == 3) && text.isEmpty()) {
        MessageBoxes::information(this, tr("Daten?"), tr("Keine Geburtsgewichtsdaten verfügbar!"));
        return;
    }
    showChart(text);
}

void MausMain::statisticsOfStammThisArt(int n)
{
    if (!haveStockData(this))
        return;
    WaitCursor busy;
    const QString species = ObjectDataStore::instance().getSpeciesName();
    QString text;
    // Kind 0 is the age structure and kind 1 the status chart; withSpecies replaces their second
    // line.
    if (n == 0)
        text = MausStatistics::withSpecies(MausStatistics::stammChartText(0), tr("des Bestands der Art "), species);
    else if (n == 1)
        text = MausStatistics::withSpecies(MausStatistics::stammChartText(1),
                                           tr("aller erfassten Stammtiere der Art "), species);
    // The file name is announced in a message box before writing; the young variant writes without
    // it.
    writeSpeciesChart(busy, this, n, QStringLiteral("_globalstamm.adg"), text, true);
}

void MausMain::statisticsOfJungThisArt(int n)
{
    if (!haveYoungData(this))
        return;
    WaitCursor busy;
    const QString species = ObjectDataStore::instance().getSpeciesName();
    QString text;
    if (n == 0)
        text = MausStatistics::withSpecies(MausStatistics::jungChartText(0),
                                           tr("für alle erfassten Jungtiere der Art: "), species);
    else if (n == 1)
        text = MausStatistics::withSpecies(MausStatistics::jungChartText(1), tr("aller erfassten Würfe der Art: "),
                                           species);
    writeSpeciesChart(busy, this, n, QStringLiteral("_globaljung.adg"), text, false);
}
