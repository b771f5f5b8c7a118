// The result list of the requests tab: the search for animals that suit a
// request, the reserved animal of a clicked request, and its printed list.
#include "NachfrageWidget.h"

#include "AngebotEntry.h"
#include "AngebotRow.h"
#include "AnimalKey.h"
#include "AppFonts.h"
#include "Clock.h"
#include "FragmentHighlight.h"
#include "MessageBoxes.h"
#include "NachfrageMatch.h"
#include "NachfrageRow.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SalesListHtml.h"
#include "SalesPictures.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"

#include <QLabel>

namespace {

constexpr int MarkedColumns = NachfrageWidget::SKey; // columns 0 to 7

QIcon stockIcon() { return SalesPictures::picture(QStringLiteral("zstamm_pic.xpm")); }

QIcon requestIcon() { return SalesPictures::picture(QStringLiteral("anf_pic.xpm")); }

} // namespace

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
    SpecialItemModel *found = newResultModel();
    const int readyAfter = ProgramSettings::instance().readInt(SettingId::ModAb);
    for (const bool young : {false, true}) {
        for (const AngebotRow &row : offered) {
            if (row.young == young && match.matches(row))
                found->appendRow(resultRow(row, &match, readyAfter));
        }
    }
    showResults(found);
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
    m_results->appendRow(resultRow(row, nullptr, ProgramSettings::instance().readInt(SettingId::ModAb)));
    const int added = m_results->rowCount() - 1;
    QStandardItem *status = m_results->item(added, SStatus);
    status->setIcon(SalesPictures::symbol(SalesPictures::RequestReserved));
    status->setToolTip(SalesPictures::symbolText(SalesPictures::RequestReserved));
    status->setData(int(AngebotEntry::Reserved), ValueRole);
    QStandardItem *buyer = m_results->item(added, SReservedFor);
    const int requestRow = requestRowOf(requestId);
    buyer->setText(requestRow < 0 ? QString() : m_requests->item(requestRow, RBuyer)->text());
    buyer->setIcon(QIcon());
    buyer->setData(requestId, ValueRole);
    buyer->setData(requestId, SpecialItem::SortKeyRole);
    markReservedResult(key);
}

QList<QStandardItem *> NachfrageWidget::resultRow(const AngebotRow &row, const NachfrageMatch *match, int readyAfter)
{
    const AngebotEntry entry = AngebotEntry::of(row, Clock::today(), readyAfter);
    QList<QStandardItem *> items;
    for (int column = 0; column < ResultColumnCount; ++column)
        items.append(new SpecialItem);
    const auto cell = [&](int column) { return items[column]; };

    cell(SStatus)->setIcon(SalesPictures::symbol(entry.symbol()));
    cell(SStatus)->setToolTip(SalesPictures::symbolText(entry.symbol()));
    cell(SStatus)->setData(int(entry.state), ValueRole);
    cell(SStatus)->setData(int(entry.state), SpecialItem::SortKeyRole);
    cell(SName)->setText(row.name);
    cell(SName)->setIcon(row.young ? QIcon() : stockIcon());
    cell(SSex)->setText(row.sex);
    if (match) {
        setResultCell(cell(SColour), row.colourNames, match->colourFragments(), true);
        setResultCell(cell(SCode), row.colourCodesPlain, match->codeFragments(), true);
    } else {
        setResultCell(cell(SColour), row.colourNames, {}, false);
        setResultCell(cell(SCode), row.colourCodes, {}, false);
    }
    cell(SBirth)->setText(row.birthText);
    cell(SBirth)->setData(row.birth, SpecialItem::SortKeyRole);
    cell(SDays)->setText(entry.daysText());
    cell(SDays)->setIcon(SalesPictures::picture(entry.ready ? QStringLiteral("abgf_pic.xpm")
                                                            : QStringLiteral("zujung_pic.xpm")));
    cell(SDays)->setData(entry.days.value_or(0), SpecialItem::SortKeyRole);
    cell(SReservedFor)->setText(entry.isReserved() ? row.buyerName : QString());
    if (!row.requestId.isEmpty()) {
        cell(SReservedFor)->setIcon(requestIcon());
        cell(SReservedFor)->setToolTip(SalesPictures::symbolText(SalesPictures::RequestReserved));
        cell(SReservedFor)->setData(row.requestId, ValueRole);
        cell(SReservedFor)->setData(row.requestId, SpecialItem::SortKeyRole);
    }
    cell(SKey)->setText(row.key);
    return items;
}

// The cell shows HTML; a highlighted one keeps its plain text and its bold
// ranges, which the delegate needs to cut it short without breaking a tag.
void NachfrageWidget::setResultCell(QStandardItem *cell, const QString &text, const QStringList &fragments,
                                    bool plainCopy)
{
    const QList<FragmentHighlight::Range> ranges = FragmentHighlight::ranges(text, fragments);
    cell->setText(FragmentHighlight::html(text, ranges));
    if (!plainCopy)
        return;
    cell->setData(text, ValueRole);
    cell->setData(QVariant::fromValue(FragmentHighlight::flat(ranges)), RangesRole);
}

void NachfrageWidget::markReservedResult(const QString &key)
{
    const int row = resultRowOf(key);
    if (row < 0)
        return;
    QStandardItem *name = m_results->item(row, SName);
    name->setIcon(themeIcon("go-next", QStyle::SP_ArrowRight));
    name->setFont(boldFont());
    const QBrush marked(QColor(206, 255, 206), Qt::Dense1Pattern);
    for (int column = 0; column < MarkedColumns; ++column)
        m_results->item(row, column)->setBackground(marked);
}

void NachfrageWidget::unmarkReservedResult(const QString &key)
{
    const int row = resultRowOf(key);
    if (row < 0)
        return;
    QStandardItem *name = m_results->item(row, SName);
    name->setIcon(AnimalKey::isYoung(resultKeyAt(row)) ? QIcon() : stockIcon());
    name->setFont(appFont());
    QStandardItem *status = m_results->item(row, SStatus);
    status->setIcon(SalesPictures::symbol(SalesPictures::Available));
    status->setToolTip(SalesPictures::symbolText(SalesPictures::Available));
    status->setData(int(AngebotEntry::Available), ValueRole);
    for (int column = 0; column < MarkedColumns; ++column)
        m_results->item(row, column)->setBackground(QBrush(Qt::white));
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
        entry.state = AngebotEntry::State(m_results->item(row, SStatus)->data(ValueRole).toInt());
        const auto escaped = [&](int column) { return m_results->item(row, column)->text().toHtmlEscaped(); };
        // The names and codes cells hold escaped HTML already.
        cells.append({entry.statusText(), escaped(SName), escaped(SSex), m_results->item(row, SColour)->text(),
                      m_results->item(row, SCode)->text(), escaped(SDays), escaped(SReservedFor), escaped(SBirth)});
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
