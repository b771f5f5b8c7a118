// The buyers tab's animal list (the buyer's hand-overs or reservations), its
// menus and actions, and the printed lists.
#include "AAWidget.h"

#include "AbgabeRow.h"
#include "AbnehmerDlg.h"
#include "AngebotRow.h"
#include "Clock.h"
#include "ListDocument.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "ReservationTiming.h"
#include "SalesPictures.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreSalesRows.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>

namespace {

// Makes a cell that shows the given text but sorts by the date's Julian day number under
// SortKeyRole, so order follows the real date rather than the text. For example, 2024-01-01 gives
// key 2460311. An invalid date gets key 0, which is below the key of any date of recent centuries.
SpecialItem *aaDateCell(const QString &text, const QDate &date)
{
    auto *cell = new SpecialItem(text);
    cell->setData(date.isValid() ? int(date.toJulianDay()) : 0, SpecialItem::SortKeyRole);
    return cell;
}

} // namespace

// Each action gets this widget as parent, is kept in m_actions under its enum value and is wired
// to one slot; the menus below only reuse those pointers. OutputAction and OutputSearchAction
// share a caption but print different lists: the buyer menu prints all buyers, the animal menu
// prints the animal list's rows.
void AAWidget::createActions()
{
    const auto add = [this](Action which, const QString &text, void (AAWidget::*slot)()) {
        m_actions[which] = new QAction(text, this);
        connect(m_actions[which], &QAction::triggered, this, slot);
    };
    add(ModAbnehmerAction, tr("Abnehmer-Administration"), &AAWidget::doModAbnehmer);
    add(HandOversAction, tr("Abgaben"), &AAWidget::doAtier);
    add(ReservationsAction, tr("Reservierungen"), &AAWidget::doReserve);
    add(RequestsAction, tr("Anfragen"), &AAWidget::doAnfse);
    add(OutputAction, tr("Liste ausgeben"), &AAWidget::outputList);
    add(GoAnfseAction, tr("Zur Anfrage"), &AAWidget::goAnfse);
    add(GoTierAction, tr("Öffne Tier"), &AAWidget::goTier);
    add(OutputSearchAction, tr("Liste ausgeben"), &AAWidget::outputSearch);
    m_buyerMenu = new QMenu(this);
    m_buyerMenu->addAction(m_actions[ModAbnehmerAction]);
    m_buyerMenu->addSeparator();
    m_buyerMenu->addActions({m_actions[HandOversAction], m_actions[ReservationsAction], m_actions[RequestsAction]});
    m_buyerMenu->addSeparator();
    m_buyerMenu->addAction(m_actions[OutputAction]);
    m_requestMenu = new QMenu(this);
    m_requestMenu->addAction(m_actions[GoAnfseAction]);
    m_animalMenu = new QMenu(this);
    m_animalMenu->addAction(m_actions[GoTierAction]);
    m_animalMenu->addSeparator();
    m_animalMenu->addAction(m_actions[OutputSearchAction]);
}

// The header labels must follow the column enum that every other method indexes by; the ABuyer and
// ADate labels are only defaults that doAtier and doReserve replace. ACode and AKey are hidden but
// still filled, since goTier reads the animal key from AKey. AState is kept narrow because it
// holds only a status icon.
void AAWidget::buildAnimalList()
{
    m_animals = new SpecialItemModel(this);
    m_animals->setHorizontalHeaderLabels({QString(), tr("Name"), tr("m/w"), tr("Rasse/Farbe"), tr("Gencode"),
                                          tr("ab.fähig [Tage]"), tr("reserv. für"), tr("Termin"), tr("geboren"),
                                          tr("ZB-Nr."), tr("Mutter"), tr("Vater"), tr("ID")});
    m_animalView = new SpecialClickTreeView(m_pane);
    m_animalView->setModel(m_animals);
    m_animalView->setColumnHidden(ACode, true);
    m_animalView->setColumnHidden(AKey, true);
    m_animalView->setColumnWidth(AState, 20);
    m_animalView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_animalView, &QWidget::customContextMenuRequested, this, &AAWidget::popTheSearchContextMenu);
}

// When beginView refuses, this returns at once and leaves the rows and m_animalList unchanged.
// Otherwise it replaces every row with the marked buyer's hand-overs and hides ADays, which only
// reservations fill. The list kind is recorded last, and animalListHtml picks its layout from it.
void AAWidget::doAtier()
{
    if (!beginView(HandOverView))
        return;
    m_animals->removeRows(0, m_animals->rowCount());
    m_animalView->setColumnHidden(ADays, true);
    m_animals->setHeaderData(ABuyer, Qt::Horizontal, tr("Abnehmer"));
    m_animals->setHeaderData(ADate, Qt::Horizontal, tr("Abgabe am"));
    for (const AbgabeRow &row : ObjectDataStore::instance().salesRows().getAbgabeRowsOfAbnehmer(markedBuyerId()))
        appendHandOver(row);
    m_animalList = HandOverAnimals;
}

// Works like doAtier, but shows ADays and loads the marked buyer's reservations. ReservedAnimals
// makes printing add the days and appointment columns.
void AAWidget::doReserve()
{
    if (!beginView(ReservationView))
        return;
    m_animals->removeRows(0, m_animals->rowCount());
    m_animalView->setColumnHidden(ADays, false);
    m_animals->setHeaderData(ABuyer, Qt::Horizontal, tr("reserv. für"));
    m_animals->setHeaderData(ADate, Qt::Horizontal, tr("Termin"));
    for (const AngebotRow &row : ObjectDataStore::instance().salesRows().getReservierungRowsOfAbnehmer(markedBuyerId()))
        appendReservation(row);
    m_animalList = ReservedAnimals;
}

// Builds one row of AnimalColumnCount cells from the animal's own data; the caller owns them until
// appendRow hands them to the model. ADate and ABirth start as null placeholders because they need
// sortable date cells. ABirth is filled here, and each caller must set ADate before appending.
// AState, ADays and ABuyer stay empty for the caller to fill.
QList<QStandardItem *> AAWidget::animalCells(const AngebotRow &animal) const
{
    QList<QStandardItem *> cells;
    for (int column = 0; column < AnimalColumnCount; ++column)
        cells.append(column == ADate || column == ABirth ? nullptr : new QStandardItem);
    cells[AName]->setText(animal.name);
    if (!animal.young)
        cells[AName]->setIcon(SalesPictures::picture(QStringLiteral("zstamm_pic.xpm")));
    cells[ASex]->setText(animal.sex);
    cells[AColour]->setText(animal.colourNames);
    cells[ACode]->setText(animal.colourCodes);
    cells[ABirth] = aaDateCell(animal.birthText, animal.birth);
    cells[AStudbook]->setText(animal.studbook);
    cells[AMother]->setText(animal.motherName);
    cells[AMother]->setData(animal.motherKey, ValueRole);
    cells[AFather]->setText(animal.fatherName);
    cells[AFather]->setData(animal.fatherKey, ValueRole);
    cells[AKey]->setText(animal.key);
    return cells;
}

// A hand-over row gets the fixed handed-over symbol, the buyer id under ValueRole of the buyer
// cell, and a date cell sorted by the hand-over date.
void AAWidget::appendHandOver(const AbgabeRow &row)
{
    QList<QStandardItem *> cells = animalCells(row.animal);
    cells[AState]->setIcon(SalesPictures::symbol(SalesPictures::HandedOver));
    cells[ABuyer]->setText(row.buyerName);
    cells[ABuyer]->setData(row.buyerId, ValueRole);
    cells[ADate] = aaDateCell(row.dateText, row.date);
    m_animals->appendRow(cells);
}

void AAWidget::appendReservation(const AngebotRow &row)
{
    QList<QStandardItem *> cells = animalCells(row);
    const SalesPictures::Symbol payment = SalesPictures::paymentSymbol(row.payment);
    cells[AState]->setIcon(SalesPictures::symbol(payment));
    cells[AState]->setToolTip(SalesPictures::symbolText(payment));
    ProgramSettings &settings = ProgramSettings::instance();
    // readyDays is optional, so an animal counts as too young only when it is young, a value
    // exists and that value is negative. For example, -5 gives the too-young picture, while 0, 12
    // or no value give the other one. Non-young rows get no days text but still get the second
    // picture.
    const ReservationTiming timing = ReservationTiming::of(row, Clock::today(), settings.readInt(SettingId::ModAb),
                                                           settings.readInt(SettingId::TageF));
    const bool tooYoung = row.young && timing.readyDays && *timing.readyDays < 0;
    cells[ADays]->setText(row.young ? timing.readyDaysText() : QString());
    cells[ADays]->setIcon(
        SalesPictures::picture(tooYoung ? QStringLiteral("zujung_pic.xpm") : QStringLiteral("abgf_pic.xpm")));
    cells[ABuyer]->setText(row.buyerName);
    cells[ABuyer]->setData(row.buyerId, ValueRole);
    if (!row.requestId.isEmpty())
        cells[ABuyer]->setIcon(SalesPictures::symbol(SalesPictures::RequestReserved));
    // An empty appointment text gives an invalid date and so sort key 0, whatever row.appointment
    // holds.
    cells[ADate] = aaDateCell(row.appointmentText, row.appointmentText.isEmpty() ? QDate() : row.appointment);
    m_animals->appendRow(cells);
}

// Only child rows of the buyer tree open this menu. Top-level rows, such as item 0, whose children
// are the buyers that buyerListHtml prints, are ignored.
void AAWidget::popTheContextMenu(const QPoint &position)
{
    const QModelIndex current = m_buyerView->currentIndex();
    if (!current.isValid() || !current.parent().isValid())
        return;
    m_current = current;
    m_buyerMenu->popup(m_buyerView->viewport()->mapToGlobal(position));
}

void AAWidget::popTheAnfContextMenu(const QPoint &position)
{
    if (!m_requestView->currentIndex().isValid())
        return;
    m_requestMenu->popup(m_requestView->viewport()->mapToGlobal(position));
}

// Unlike the other two menus, this one always opens. Without a current row only GoTierAction is
// disabled; printing stays available because outputSearch checks for an empty list itself.
void AAWidget::popTheSearchContextMenu(const QPoint &position)
{
    m_actions[GoTierAction]->setEnabled(m_animalView->currentIndex().isValid());
    m_animalMenu->popup(m_animalView->viewport()->mapToGlobal(position));
}

// The animal key is read from the hidden AKey column of the current row, whichever column was
// clicked.
void AAWidget::goTier()
{
    const QModelIndex current = m_animalView->currentIndex();
    if (current.isValid())
        emit openTier(current.siblingAtColumn(AKey).data().toString());
}

void AAWidget::goAnfse()
{
    const QModelIndex current = m_requestView->currentIndex();
    if (current.isValid())
        emit openAnfse(current.siblingAtColumn(RId).data().toString());
}

// Opens the buyer directory on this buyer's name with no preselected animal. AbnehmerDlg clears
// chosenTier when its close button is used and keeps it when one of its go-to actions accepts, so
// openTier fires only in the second case. A key made only of whitespace is dropped.
void AAWidget::doModAbnehmer()
{
    const QModelIndex current = m_buyerView->currentIndex();
    if (!current.isValid() || !current.parent().isValid())
        return;
    AbnehmerDlg directory(this, current.siblingAtColumn(BName).data().toString(), QString());
    if (directory.exec() == QDialog::Accepted && !directory.chosenTier.trimmed().isEmpty())
        emit openTier(directory.chosenTier.trimmed());
}

// Buyers are read as the children of top-level item 0, one printed row each; the three counts are
// printed as their cell texts, not recomputed. Without item 0 the list has a head but no rows.
QString AAWidget::buyerListHtml() const
{
    using Align = ListDocument::Align;
    ListDocument list(ListDocument::orderBookLook(),
                      {{.caption = tr("Abnehmer")}, {.caption = tr("Abgegebene Tiere"), .align = Align::Center},
                       {.caption = tr("Reservierungen"), .align = Align::Center},
                       {.caption = tr("Anfragen"), .align = Align::Center}});
    list.setHead(tr("Abnehmerliste"), tr("Liste aller Abnehmer"));
    const QStandardItem *sum = m_buyers->item(0);
    for (int row = 0; sum && row < sum->rowCount(); ++row)
        list.addRow({sum->child(row, BName)->text(), sum->child(row, BHandOvers)->text(),
                     sum->child(row, BReservations)->text(), sum->child(row, BRequests)->text()});
    return list.html();
}

// Returns silently when there is no item 0 and informs the user when item 0 has no children, so
// the output dialog opens only with at least one buyer.
void AAWidget::outputList()
{
    const QStandardItem *sum = m_buyers->item(0);
    if (!sum)
        return;
    if (sum->rowCount() == 0) {
        MessageBoxes::information(this, tr("Keine Abnehmer..."), tr("Keine Abnehmer vorhanden!"));
        return;
    }
    OP_Dlg output(this, true);
    output.setText(buyerListHtml());
    output.exec();
}

// The layout follows what the list shows, not the side button checked since.
QString AAWidget::animalListHtml() const
{
    // The columns and captions lists must stay parallel. Hand-overs print 8 columns against 3 + 1
    // + 4 captions; reservations print 9 against 3 + 2 + 4. AState, ACode, AKey and ABuyer are
    // never printed; the buyer's name goes into the heading instead.
    const bool handOvers = m_animalList == HandOverAnimals;
    const QList<int> columns = handOvers ? QList<int>{AName, ASex, AColour, ADate, ABirth, AStudbook, AMother, AFather}
                                         : QList<int>{AName, ASex, AColour, ADays, ADate, ABirth, AStudbook,
                                                      AMother, AFather};
    QList<ListDocument::Column> captions{{.caption = tr("Name")}, {.caption = tr("Geschlecht")},
                                         {.caption = tr("Rasse/Farbe")}};
    using Captions = QList<ListDocument::Column>;
    if (handOvers)
        captions += Captions{{.caption = tr("Abgabe am")}};
    else
        captions += Captions{{.caption = tr("abgf. [Tage]")}, {.caption = tr("Termin"), .boldCaption = false}};
    captions += Captions{{.caption = tr("geboren")}, {.caption = tr("ZB-Nr.")}, {.caption = tr("Mutter")},
                         {.caption = tr("Vater")}};
    ListDocument list(ListDocument::orderBookLook(), captions);
    // The rows were loaded for one marked buyer, so the heading takes the buyer from the first
    // row.
    const QString buyer = m_animals->rowCount() > 0 ? m_animals->item(0, ABuyer)->text() : QString();
    if (handOvers)
        list.setHead(tr("Abgegebene Tiere"), tr("Tiere abgegeben an %1").arg(buyer));
    else
        list.setHead(tr("Reservierte Tiere"), tr("Tiere reserviert für %1").arg(buyer));
    for (int row = 0; row < m_animals->rowCount(); ++row) {
        QList<HtmlTemplate::Value> cells;
        for (const int column : columns)
            cells.append(m_animals->item(row, column)->text());
        list.addRow(cells);
    }
    return list.html();
}

void AAWidget::outputSearch()
{
    // The list kind is checked as well as the row count, so a list that was never loaded as
    // hand-overs or reservations is not printed.
    if (m_animals->rowCount() == 0 || m_animalList == NoAnimals) {
        MessageBoxes::information(this, tr("Keine Tiere..."), tr("Keine Tiere in der Liste vorhanden!"));
        return;
    }
    OP_Dlg output(this, true);
    output.setText(animalListHtml());
    output.exec();
}
