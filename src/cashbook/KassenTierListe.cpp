/*
 * Implements the shared frame of the cash book's two animal lists. The frame holds a title, a
 * period chooser, a tree view over an item model whose last column holds the animal key, and a bar
 * with the animal count and price sum. A subclass supplies rows for a period; loadData asks for
 * them, refills the model and updates both totals. Reloads come from the period chooser and from
 * changes to the listed store table groups. The context menu's one action emits callForTier with
 * the key of the current row.
 */
#include "KassenTierListe.h"

#include "AppFonts.h"
#include "DatePicture.h"
#include "FollowStore.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "PeriodChoice.h"
#include "PlainLabel.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

KassenTierListe::KassenTierListe(QWidget *parent, const QString &title, const QString &sumCaption,
                                 const char *colour, const QStringList &headers)
    : QFrame(parent), m_model(new SpecialItemModel(this)), m_view(new SpecialClickTreeView(this))
{
    setAutoFillBackground(true);
    setLineWidth(2);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(title, this);
    heading->setFont(boldFontSized(14));
    layout->addWidget(heading);

    PeriodChoice::Options options;
    options.buttonSize = 22;
    options.keepRangeShown = true;
    m_period = new PeriodChoice(this, options);
    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(m_period);
    periodRow->addStretch(20);
    layout->addLayout(periodRow);

    m_model->setHorizontalHeaderLabels(headers);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setIconSize(QSize(20, 12));
    m_view->setAlternatingRowColors(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The last header names the key column; it is hidden but still read by the context menu and
    // gotoTier.
    m_view->setColumnHidden(int(headers.size()) - 1, true);
    layout->addWidget(m_view, 20);

    auto *totals = new QFrame(this);
    totals->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *row = new QHBoxLayout(totals);
    // Both total labels share this style, with the given colour as their border.
    const QString style = QStringLiteral("color: black;background-color: white;border: 2px solid %1;border-radius: "
                                         "4px;padding: 4px;")
                              .arg(QLatin1String(colour));
    auto *countCaption = new QLabel(tr("Gesamtzahl Tiere:  "), totals);
    countCaption->setFont(boldFontSized(14));
    m_count = new QLabel(QStringLiteral("0"), totals);
    m_count->setStyleSheet(style);
    auto *sumCaptionLabel = new QLabel(sumCaption, totals);
    sumCaptionLabel->setFont(boldFontSized(14));
    // The currency is read here only for the starting text; loadData reads it again on each
    // reload.
    m_sum = PlainLabel::create(QStringLiteral("0.00 %1").arg(ProgramSettings::instance().readString(SettingId::Curry)), totals);
    m_sum->setStyleSheet(style);
    row->addWidget(countCaption);
    row->addWidget(m_count);
    row->addSpacing(30);
    row->addWidget(sumCaptionLabel);
    row->addSpacing(20);
    row->addWidget(m_sum, 0, Qt::AlignBottom);
    row->addStretch(30);
    layout->addWidget(totals);

    // A preset period reloads at once, while a user-defined range waits for rangeRequested before
    // reloading.
    connect(m_period, &PeriodChoice::periodChosen, this, &KassenTierListe::newZeitraum);
    connect(m_period, &PeriodChoice::rangeRequested, this, &KassenTierListe::loadData);
    connect(m_view, &QWidget::customContextMenuRequested, this, &KassenTierListe::popTheContextMenu);
    // Only changes in these seven table groups reach loadData through the follower.
    m_follower = followStore(this, ObjectDataStore::instance(),
                             {store::TableGroup::Stamm, store::TableGroup::StammStatus, store::TableGroup::Wurf,
                              store::TableGroup::Herkunft, store::TableGroup::Nachfrage,
                              store::TableGroup::Ruecknahme, store::TableGroup::Abnehmer},
                             [this] { loadData(); });
}

void KassenTierListe::loadData()
{
    WaitCursor wait;
    // A user-defined choice takes the entered range; any other choice takes the chosen preset
    // period.
    const BookingPeriod period =
        m_period->choice() == BookingPeriod::UserDefined ? m_period->userRange() : m_period->period();
    const QList<Row> found = rows(period);
    qint64 sum = 0;
    // The current index is cleared before the rows it may point into are removed.
    m_view->setCurrentIndex(QModelIndex());
    {
        // Signals stay blocked while all rows are replaced, so the view gets no per-item updates;
        // reset() below makes it reread the whole model.
        const QSignalBlocker quiet(m_model);
        m_model->removeRows(0, m_model->rowCount());
        m_model->setRowCount(int(found.size()));
        for (int row = 0; row < found.size(); ++row) {
            for (int column = 0; column < found[row].cells.size(); ++column)
                m_model->setItem(row, column, found[row].cells[column]);
            // Prices add up as integers, so the shown sum is exact.
            sum += found[row].price;
        }
    }
    m_view->reset();
    // One row per animal, so the row count is the animal count.
    m_count->setText(QString::number(m_model->rowCount()));
    m_sum->setText(QStringLiteral("%1 %2").arg(KassenAmount::text(sum),
                                               ProgramSettings::instance().readString(SettingId::Curry)));
}

void KassenTierListe::newZeitraum(int choice)
{
    if (choice != BookingPeriod::UserDefined)
        loadData();
}

void KassenTierListe::popTheContextMenu(const QPoint &pos)
{
    // The menu and its action are built on the first request and reused afterwards.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_gotoAction = m_menu->addAction(tr("Zum Tier wechseln"), this, &KassenTierListe::gotoTier);
    }
    const QModelIndex current = m_view->currentIndex();
    const int keyColumn = m_model->columnCount() - 1;
    // The action is enabled only when a row is current and its key cell is not blank once
    // whitespace is collapsed.
    m_gotoAction->setEnabled(current.isValid() &&
                             !current.siblingAtColumn(keyColumn).data().toString().simplified().isEmpty());
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}

void KassenTierListe::gotoTier()
{
    const QModelIndex current = m_view->currentIndex();
    // The key is emitted as the cell holds it; with no current row nothing is emitted.
    if (current.isValid())
        emit callForTier(current.siblingAtColumn(m_model->columnCount() - 1).data().toString());
}

QStandardItem *KassenTierListe::dayCell(const QString &text, const QDate &date)
{
    auto *cell = new SpecialItem(text);
    // The sort key is the Julian day, so for example 2 January sorts after the 31 December before
    // it. An invalid date gets 0 and sorts before every modern date.
    cell->setData(date.isValid() ? date.toJulianDay() : 0, SpecialItem::SortKeyRole);
    return cell;
}

bool KassenTierListe::passes(const BookingPeriod &period, const QByteArray &stored)
{
    // The stored bytes are read as Latin-1 before BookingPeriod tests them.
    return period.containsStored(QString::fromLatin1(stored));
}

#include "moc_KassenTierListe.cpp"
