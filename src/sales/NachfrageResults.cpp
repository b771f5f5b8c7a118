// The result list of the requests tab: the search for animals that suit a
// request, the reserved animal of a clicked request, and its printed list.
#include "NachfrageWidget.h"

#include "AngebotEntry.h"
#include "Clock.h"
#include "ListDocument.h"
#include "MessageBoxes.h"
#include "NachfrageMatch.h"
#include "NachfrageRow.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SalesPictures.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "StoreSales.h"
#include "StoreSalesRows.h"
#include "WaitCursor.h"

#include <QHash>
#include <QLabel>

#include <utility>

namespace {

// Only the reservation, payment, buyer and appointment fields count; any other change to an animal
// is not a sale change.
bool sameSale(const AngebotRow &now, const AngebotRow &shown)
{
    return now.reserved == shown.reserved && now.payment == shown.payment && now.buyerId == shown.buyerId &&
           now.appointmentText == shown.appointmentText;
}

} // namespace

void NachfrageWidget::childLooker()
{
    WaitCursor busy;
    // The old list goes before any check, so even a search with no request chosen leaves the list
    // empty.
    clearResults();
    m_resultLabel->setText(tr("Suchergebnisse:"));
    const int requestRow = currentRequestRow();
    if (requestRow < 0) {
        // The wait cursor is ended first, so the message box is not shown under it.
        busy.end();
        MessageBoxes::information(this, tr("Welchen Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!<br>Bitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,<br>für den geeignete Abgabetiere gesucht werden sollen!"));
        return;
    }
    m_resultRequest = requestIdAt(requestRow);
    ObjectDataStore &store = ObjectDataStore::instance();
    const NACHFRAGE_ request = store.sales().getNachfrage(m_resultRequest);
    const NachfrageMatch match(request);
    // Matches are kept as indices into this list, so the model can take the whole list instead of
    // copying each matching row.
    const QList<AngebotRow> offered = store.salesRows().getAngebotSuchRows();
    // Own animals first, then the young, each in the store's order. The rows
    // go into a model no view shows yet, which is then shown at once.
    const QDate today = Clock::today();
    const int readyAfter = ProgramSettings::instance().readInt(SettingId::ModAb);
    QList<int> matching;
    // Two passes keep store order within each group. Example: offered [Y0, A1, Y2, A3] (Y young),
    // all matching, gives 1, 3, 0, 2.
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
        // resultOf leaves animal at -1. Here it becomes the index into offered, which is the list
        // setResults stores as the model's animals.
        found.last().animal = i;
    }
    NachfrageResultModel *model = newResultModel();
    // The fragments let the highlighted rows' names and codes cells emphasise what was searched
    // for.
    model->setResults(offered, std::move(found), match.colourFragments(), match.codeFragments());
    // The model is filled before the view gets it, so the view reads the finished rows once.
    showResults(model);
    // The request's status holds the key of the animal reserved for it; if that animal is among
    // the results, its row is marked.
    markReservedResult(request.status);
}

void NachfrageWidget::showReservedAnimal(const QString &requestId, const QString &key)
{
    m_resultRequest = requestId;
    // With no reserved animal, the list stays as the caller left it, but the request id is still
    // kept for later refreshes.
    if (key.isEmpty())
        return;
    m_resultLabel->setText(tr("Auf obige Anfrage hin reserviertes Tier:"));
    AngebotRow row = ObjectDataStore::instance().salesRows().getAngebotRow(key);
    // The row's key is what resultKeyAt and resultRowOf read, so setting it lets
    // markReservedResult and later refreshes find this row.
    row.key = key; // an animal that is gone still shows its row
    // The model holds only this one row, with its own animal list.
    m_results->append(row, reservedResultOf(row, requestId));
    markReservedResult(key);
}

NachfrageResultModel::Result NachfrageWidget::reservedResultOf(const AngebotRow &row, const QString &requestId) const
{
    // Not highlighted: this model has no fragments, so its names and codes cells are shown plain.
    NachfrageResultModel::Result result =
        resultOf(row, false, Clock::today(), ProgramSettings::instance().readInt(SettingId::ModAb));
    result.symbol = SalesPictures::RequestReserved;
    // The state changes but stateSortKey keeps the entry's own state, so sorting the status column
    // still follows the animal's real state.
    result.state = AngebotEntry::Reserved;
    const int requestRow = requestRowOf(requestId);
    // The buyer comes from the request list's buyer column and is empty when the request is not
    // listed there.
    result.reservedFor = requestRow < 0 ? QString() : m_requests->item(requestRow, RBuyer)->text();
    // The reserved-for cell gets no icon or tooltip, but its value and sort key are still the
    // request id.
    result.requestSymbol = false;
    result.request = requestId;
    result.requestSortKey = requestId;
    return result;
}

// The rows stay those the search or the click made, in their order. A row
// whose animal changed shows it as the store has it now, the request's
// reserved animal marked and the one it let go of unmarked; the row of an
// animal no longer on offer goes. A reservation or payment that another than
// this tab changed empties the list. An empty list reads nothing.
void NachfrageWidget::refreshResultsFromStore()
{
    // The list of keys this tab changed itself is taken and emptied on every call, even when the
    // list is empty, so an old entry never excuses a later change.
    const QStringList ownChanges = std::exchange(m_ownSaleChanges, {});
    if (m_results->rowCount() == 0)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QList<AngebotRow> offered = store.salesRows().getAngebotSuchRows();
    QHash<QString, qsizetype> offeredAt;
    offeredAt.reserve(offered.size());
    // Keys are trimmed as resultKeyAt trims them, so padded store keys still find their rows; for
    // a duplicate key the last index wins.
    for (qsizetype i = 0; i < offered.size(); ++i)
        offeredAt.insert(offered[i].key.trimmed(), i);
    // This check runs before any row changes, so a change made elsewhere empties the list instead
    // of leaving it half updated.
    if (saleChangedPast(offered, offeredAt, ownChanges)) {
        clearResults();
        return;
    }
    const QString reserved =
        m_resultRequest.isEmpty() ? QString() : store.sales().getNachfrage(m_resultRequest).status.trimmed();
    const QDate today = Clock::today();
    const int readyAfter = ProgramSettings::instance().readInt(SettingId::ModAb);
    using Mark = NachfrageResultModel::Mark;
    // Walking from the end means removing a row does not shift the rows still to be visited.
    for (int row = m_results->rowCount() - 1; row >= 0; --row) {
        const QString key = resultKeyAt(row);
        const auto at = offeredAt.constFind(key);
        if (at == offeredAt.constEnd()) {
            m_results->removeRow(row);
            continue;
        }
        const AngebotRow &animal = offered[*at];
        const NachfrageResultModel::Result &before = m_results->result(row);
        const bool held = !reserved.isEmpty() && key == reserved;
        // Example: the request moves from animal A to B. A's row goes from Marked to Unmarked and
        // B's from None to Marked; every other row keeps its mark.
        const Mark mark = held ? Mark::Marked : before.mark == Mark::Marked ? Mark::Unmarked : before.mark;
        // An unchanged row keeps its result and its cached cells.
        if (animal == m_results->animal(row) && mark == before.mark)
            continue;
        // A highlighted search row is rebuilt with its highlight kept. A plain row holding the
        // reserved animal, as a click makes, is rebuilt as a reserved row; any other plain row is
        // rebuilt as an ordinary one.
        NachfrageResultModel::Result result = before.highlighted || !held
                                                  ? resultOf(animal, before.highlighted, today, readyAfter)
                                                  : reservedResultOf(animal, m_resultRequest);
        result.mark = mark;
        m_results->replace(row, animal, std::move(result));
    }
}

bool NachfrageWidget::saleChangedPast(const QList<AngebotRow> &offered, const QHash<QString, qsizetype> &offeredAt,
                                      const QStringList &ownChanges) const
{
    for (int row = 0; row < m_results->rowCount(); ++row) {
        const QString key = resultKeyAt(row);
        const auto at = offeredAt.constFind(key);
        // Animals no longer offered are left for the removal in refreshResultsFromStore, and keys
        // this tab changed itself are excused.
        if (at != offeredAt.constEnd() && !ownChanges.contains(key) && !sameSale(offered[*at], m_results->animal(row)))
            return true;
    }
    return false;
}

NachfrageResultModel::Result NachfrageWidget::resultOf(const AngebotRow &row, bool highlighted, const QDate &today,
                                                       int readyAfter)
{
    NachfrageResultModel::Result result;
    result.entry = AngebotEntry::of(row, today, readyAfter);
    result.symbol = result.entry.symbol();
    // State and sort key start equal; reservedResultOf later changes only the state.
    result.state = result.stateSortKey = int(result.entry.state);
    result.highlighted = highlighted;
    // The buyer is shown only when the entry counts as reserved.
    result.reservedFor = result.entry.isReserved() ? row.buyerName : QString();
    // Without a request id, request and requestSortKey stay null, which gives that cell no sort
    // key.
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

// A fresh empty model replaces the old one instead of removing rows, which also drops its cache
// and its order.
void NachfrageWidget::clearResults() { showResults(newResultModel()); }

void NachfrageWidget::doSearchOutput()
{
    if (m_results->rowCount() == 0) {
        MessageBoxes::information(this, tr("Kein Suchergebnis..."), tr("Keine Tiere im Suchergebnis vorhanden!"));
        return;
    }
    OP_Dlg output(this, true);
    output.setText(searchListHtml());
    output.exec();
}

QString NachfrageWidget::searchListHtml() const
{
    ListDocument list(ListDocument::orderBookLook(),
                      {{.caption = tr("Status")}, {.caption = tr("Name")}, {.caption = tr("Geschlecht")},
                       {.caption = tr("Rasse/Farbe")}, {.caption = tr("Gencode"), .boldCaption = false},
                       {.caption = tr("abgf. [Tage]")}, {.caption = tr("reserv. für")}, {.caption = tr("geboren")}});
    list.setHead(tr("Suchergebnis"), tr("Suchergebnis"));
    for (int row = 0; row < m_results->rowCount(); ++row) {
        AngebotEntry entry;
        // The status column is printed as text made from the row's state value, not as its symbol.
        entry.state = AngebotEntry::State(m_results->result(row).state);
        // Cells are read through the model's data(), so the printed list carries the same texts as
        // the view, including the names and codes HTML.
        const auto text = [&](int column) { return m_results->index(row, column).data().toString(); };
        // The names and codes cells hold escaped HTML already.
        const auto html = [&](int column) { return HtmlFragment::salesListCell(text(column)); };
        list.addRow({entry.statusText(), text(SName), text(SSex), html(SColour), html(SCode), text(SDays),
                     text(SReservedFor), text(SBirth)});
    }
    return list.html();
}
