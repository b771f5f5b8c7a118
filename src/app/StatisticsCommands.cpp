/*
 * Builds chart texts with MausStatistics and shows them, but only after checking that stock or
 * young records exist. The per-species variants add the species name to the text and write it to a
 * file in the chart folder before showing it. Each computation runs under a wait cursor that ends
 * before the chart appears.
 */
#include "StatisticsCommands.h"

#include "AppPaths.h"
#include "LegacyText.h"
#include "MausStatistics.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ShowChart.h"
#include "StoreStockNames.h"
#include "WaitCursor.h"


namespace {

// Counts the stamm animals through the store's stock names; a count of zero shows a notice and
// stops the chart.
bool haveStockData(QWidget *parent)
{
    if (ObjectDataStore::instance().stockNames().countStammtiere() != 0)
        return true;
    MessageBoxes::information(parent, StatisticsCommands::tr("Ohhh..."),
                              StatisticsCommands::tr("Keine Stammdaten vorhanden!"));
    return false;
}

// Same check as haveStockData, made over the record count of the Litanim table.
bool haveYoungData(QWidget *parent)
{
    if (ObjectDataStore::instance().countRecords(ObjectDataStore::TableId::Litanim) != 0)
        return true;
    MessageBoxes::information(parent, StatisticsCommands::tr("Ohhh..."),
                              StatisticsCommands::tr("Keine Jungtierdaten vorhanden!"));
    return false;
}

// The per-species chart file beside the other chart files, in the encoding of the chart files.
// The caller's wait cursor ends once the file is written.
void writeSpeciesChart(WaitCursor &busy, QWidget *parent, int n, const QString &suffix, const QString &text,
                       bool announce)
{
    // The name is the chart folder, then the number, then the suffix, e.g. n 0 with
    // _globalstamm.adg gives the chart folder followed by 0_globalstamm.adg.
    QString name = QStringLiteral("%1%2%3").arg(AppPaths::instance().chartTempDir(), QString::number(n), suffix);
    if (!name.endsWith(QStringLiteral(".adg")))
        name += QStringLiteral(".adg");
    if (announce)
        MessageBoxes::information(parent, QString(), name);
    const auto written = LegacyText::writeFile(name, text);
    // The cursor ends before the error box or the chart, whether or not the write worked.
    busy.end();
    if (!written) {
        MessageBoxes::information(parent, StatisticsCommands::tr("Fehler"),
                                  StatisticsCommands::tr("Das erstellen der Grafikdatei war nicht möglich!<br>"
                                                         "Fehlen die Zugriffsrechte auf den ausgewählten Ordner?"));
        return;
    }
    showChart(text);
}

} // namespace

void StatisticsCommands::statisticsOfStamm(int kind)
{
    if (!haveStockData(m_parent))
        return;
    // The immediately invoked lambda limits the WaitCursor to the computation, so the cursor is
    // gone by the time the chart shows.
    const QString text = [kind] {
        const WaitCursor busy;
        return MausStatistics::stammChartText(kind);
    }();
    showChart(text);
}

void StatisticsCommands::statisticsOfJung(int kind)
{
    if (!haveYoungData(m_parent))
        return;
    const QString text = [kind] {
        const WaitCursor busy;
        return MausStatistics::jungChartText(kind);
    }();
    // For kinds 2 and 3 an empty text is reported as missing birth weights. Other kinds go on to
    // showChart even when their text is empty.
    if ((kind == 2 || kind == 3) && text.isEmpty()) {
        MessageBoxes::information(m_parent, tr("Daten?"), tr("Keine Geburtsgewichtsdaten verfügbar!"));
        return;
    }
    showChart(text);
}

void StatisticsCommands::statisticsOfStammThisArt(int n)
{
    if (!haveStockData(m_parent))
        return;
    WaitCursor busy;
    const QString species = ObjectDataStore::instance().getSpeciesName();
    QString text;
    // Only n 0 and 1 fill the text; for any other n the empty text goes on to writeSpeciesChart.
    if (n == 0)
        text = MausStatistics::withSpecies(MausStatistics::stammChartText(0), tr("des Bestands der Art "), species);
    else if (n == 1)
        text = MausStatistics::withSpecies(MausStatistics::stammChartText(1),
                                           tr("aller erfassten Stammtiere der Art "), species);
    // With announce true, the file name is shown in a box before the file is written; the young
    // variant passes false.
    writeSpeciesChart(busy, m_parent, n, QStringLiteral("_globalstamm.adg"), text, true);
}

void StatisticsCommands::statisticsOfJungThisArt(int n)
{
    if (!haveYoungData(m_parent))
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
    writeSpeciesChart(busy, m_parent, n, QStringLiteral("_globaljung.adg"), text, false);
}
