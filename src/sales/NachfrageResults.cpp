// The result list of the requests tab: the search for animals that suit a
// request, the reserved animal of a clicked request, and its printed list.
#include "NachfrageWidget.h"

#include "AngebotEntry.h"
#include "Clock.h"
#include "MessageBoxes.h"
#include "NachfrageMatch.h"
#include "NachfrageRow.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SalesListHtml.h"
#include "SalesPictures.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "WaitCursor.h"

#include <QLabel>

void NachfrageWidget::childLooker()
{
    WaitCursor busy;
    clearResults();
    m_resultLabel->setText(tr("Suchergebnisse:"));
    const int requestRow = currentRequestRow();
    if (requestRow < 0) {
        busy.end();
        MessageBoxes::information(this, tr("Welchen Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!<br>Bitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,<br>für den geeignete Abgabetiere gesucht werden sollen!"));
        return;
    }
    m_resultRequest = requestIdAt(requestRow);
    ObjectDataStore &store = ObjectDataStore::instance();
    const NACHFRAGE_ request = store.getNachfrage(m_resultRequest);
    const NachfrageMatch match(request);
    const QList<AngebotRow> offered = store.getAngebotSuchRows();
    // Own animals first, then the young, each in the store's order. The rows
    // go into a model no view shows yet, which is then shown at once.
    const QDate today = Clock::today();
    const int readyAfter = ProgramSettings::instance().readInt(SettingId::ModAb);
    QList<int> matching;
    for (const bool young : {false, true}) {
        for (qsizetype i = 0; i < offered.size(); ++i) {
            if (offered[i].young == young && match.matches(offered[i]))
                matching.append(int(i));
        }
    }
    QList<NachfrageResultModel::Result> found;
    found.reserve(matching.size());
    for (const int i : matching) {
        found.append(resultOf(offered[i], true, today, readyAfter));
        found.last().animal = i;
    }
    NachfrageResultModel *model = newResultModel();
    model->setResults(offered, std::move(found), match.colourFragments(), match.codeFragments());
    showResults(model);
    markReservedResult(request.status);
}

void NachfrageWidget::showReservedAnimal(const QString &requestId, const QString &key)
{
    m_resultRequest = requestId;
    if (key.isEmpty())
        return;
    m_resultLabel->setText(tr("Auf obige Anfrage hin reserviertes Tier:"));
    AngebotRow row = ObjectDataStore::instance().getAngebotRow(key);
    row.key = key; // an animal that is gone still shows its row
    NachfrageResultModel::Result result =
        resultOf(row, false, Clock::today(), ProgramSettings::instance().readInt(SettingId::ModAb));
    result.symbol = SalesPictures::RequestReserved;
    result.state = AngebotEntry::Reserved;
    const int requestRow = requestRowOf(requestId);
    result.reservedFor = requestRow < 0 ? QString() : m_requests->item(requestRow, RBuyer)->text();
    result.requestSymbol = false;
    result.request = requestId;
    result.requestSortKey = requestId;
    m_results->append(row, result);
    markReservedResult(key);
}

NachfrageResultModel::Result NachfrageWidget::resultOf(const AngebotRow &row, bool highlighted, const QDate &today,
                                                       int readyAfter)
{
    NachfrageResultModel::Result result;
    result.entry = AngebotEntry::of(row, today, readyAfter);
    result.symbol = result.entry.symbol();
    result.state = result.stateSortKey = int(result.entry.state);
    result.highlighted = highlighted;
    result.reservedFor = result.entry.isReserved() ? row.buyerName : QString();
    if (!row.requestId.isEmpty()) {
        result.requestSymbol = true;
        result.request = result.requestSortKey = row.requestId;
    }
    return result;
}

void NachfrageWidget::markReservedResult(const QString &key)
{
    const int row = resultRowOf(key);
    if (row >= 0)
        m_results->setMark(row, NachfrageResultModel::Mark::Marked);
}

void NachfrageWidget::unmarkReservedResult(const QString &key)
{
    const int row = resultRowOf(key);
    if (row < 0)
        return;
    m_results->setMark(row, NachfrageResultModel::Mark::Unmarked);
    m_results->setStatus(row, SalesPictures::Available, AngebotEntry::Available);
}

void NachfrageWidget::removeResultRow(const QString &key)
{
    const int row = resultRowOf(key);
    if (row >= 0)
        m_results->removeRow(row);
}

void NachfrageWidget::clearResults() { showResults(newResultModel()); }

void NachfrageWidget::doSearchOutput()
{
    if (m_results->rowCount() == 0) {
        MessageBoxes::information(this, tr("Kein Suchergebnis..."), tr("Keine Tiere im Suchergebnis vorhanden!"));
        return;
    }
    QList<QStringList> cells;
    for (int row = 0; row < m_results->rowCount(); ++row) {
        AngebotEntry entry;
        entry.state = AngebotEntry::State(m_results->result(row).state);
        const auto text = [&](int column) { return m_results->index(row, column).data().toString(); };
        // The names and codes cells hold escaped HTML already.
        const auto escaped = [&](int column) { return text(column).toHtmlEscaped(); };
        cells.append({entry.statusText(), escaped(SName), escaped(SSex), text(SColour), text(SCode), escaped(SDays),
                      escaped(SReservedFor), escaped(SBirth)});
    }
    const QString opening = tr("<html><head><title>Suchergebnis</title></head><body><table bgcolor=#FFFFFF "
                               "width=100%><tr><td align=\"center\"><font size=+3>Suchergebnis</td></tr><tr><td><hr>"
                               "</td></tr>");
    const QString header = tr("<tr><th><b>Status</b></th><th><b>Name</b></th><th><b>Geschlecht</b></th><th><b>Rasse/"
                              "Farbe</b></th><th>Gencode</th><th><b>abgf. [Tage]</b></th><th><b>reserv. für</b></th>"
                              "<th><b>geboren</b></th></tr>");
    OP_Dlg output(this, true);
    output.setText(SalesListHtml::build(opening, header, 8, cells));
    output.exec();
}
