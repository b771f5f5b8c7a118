#include "WegWidget.h"

#include "AbgabeRow.h"
#include "Alternating.h"
#include "AppFonts.h"
#include "Clock.h"
#include "FollowStore.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SalesPictures.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreSalesRows.h"
#include "TemplateText.h"
#include "WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The year list runs from the current year down to this one, so the current year is always at
// index 1.
constexpr int WegFirstYear = 1981;

// QT_TRANSLATE_NOOP only marks the names; the constructor translates them with tr, whose context
// is WegWidget, the same one given here.
const std::array<const char *, 12> wegMonthNames{
    QT_TRANSLATE_NOOP("WegWidget", "Januar"),    QT_TRANSLATE_NOOP("WegWidget", "Februar"),
    QT_TRANSLATE_NOOP("WegWidget", "März"),      QT_TRANSLATE_NOOP("WegWidget", "April"),
    QT_TRANSLATE_NOOP("WegWidget", "Mai"),       QT_TRANSLATE_NOOP("WegWidget", "Juni"),
    QT_TRANSLATE_NOOP("WegWidget", "Juli"),      QT_TRANSLATE_NOOP("WegWidget", "August"),
    QT_TRANSLATE_NOOP("WegWidget", "September"), QT_TRANSLATE_NOOP("WegWidget", "Oktober"),
    QT_TRANSLATE_NOOP("WegWidget", "November"),  QT_TRANSLATE_NOOP("WegWidget", "Dezember"),
};

// Makes a full row of ColumnCount cells, where only column 0 carries the text and its own font and
// colour.
QList<QStandardItem *> wegGroupCells(const QString &text, const QFont &first, const QFont &others,
                                     const QColor &firstColour, const QColor &othersColour)
{
    QList<QStandardItem *> cells;
    for (int column = 0; column < WegWidget::ColumnCount; ++column) {
        auto *cell = new SpecialItem(column == 0 ? text : QString());
        cell->setFont(column == 0 ? first : others);
        cell->setBackground(column == 0 ? firstColour : othersColour);
        cells.append(cell);
    }
    return cells;
}

// A month row's colours, its name cell's and the others': the months of a
// whole year alternate from January in orange; a month shown alone is blue.
const std::pair<QColor, QColor> OrangeMonth{QColor(255, 191, 128), QColor(255, 217, 198)};
const std::pair<QColor, QColor> BlueMonth{QColor(201, 201, 228), QColor(233, 233, 243)};

// Used both for a group's count and for the year row's total count.
QString wegCountText(int count) { return QString::number(count) + WegWidget::tr(" Tiere"); }

// The rows in the order a group lists them, by the hand-over date or by birth,
// sorted before their cells are made: a sort of the cells afterwards leaves
// every cell's remembered place wrong, and tens of thousands of them then make
// each later removal search.
QList<AbgabeRow> wegSorted(QList<AbgabeRow> rows, bool byBirth)
{
    // A stable sort keeps the store's order among rows with the same date.
    std::stable_sort(rows.begin(), rows.end(), [byBirth](const AbgabeRow &left, const AbgabeRow &right) {
        return byBirth ? left.animal.birth < right.animal.birth : left.date < right.date;
    });
    return rows;
}

} // namespace

WegWidget::WegWidget(QWidget *parent) : AuftragsTab(parent)
{
    for (const char *name : wegMonthNames)
        m_monthNames.append(tr(name));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Übersicht abgegebene Tiere"), this);
    title->setFont(boldFontSized(14));
    layout->addWidget(title);
    layout->addWidget(buildChoiceBar());
    buildList();
    layout->addWidget(m_view);
    createActions();
    using G = store::TableGroup;
    // Changes are ignored until the tab has loaded, so a tab never shown does not read the sales
    // rows.
    m_follow = ::followStore(this, ObjectDataStore::instance(),
                             {G::Stamm, G::StammStatus, G::Wurf, G::Ahnen, G::Abnehmer}, [this] {
                                 if (isLoaded())
                                     reload();
                             });
}

void WegWidget::load()
{
    // reload comes before setLoaded, so store changes during the first read do not start a second
    // one.
    reload();
    setLoaded();
}

// Read anew when shown again, as if the store had changed meanwhile.
void WegWidget::hideEvent(QHideEvent *event)
{
    AuftragsTab::hideEvent(event);
    if (isLoaded())
        m_follow->changed();
}

QWidget *WegWidget::buildChoiceBar()
{
    auto *bar = new QFrame(this);
    auto *row = new QHBoxLayout(bar);
    row->addWidget(new QLabel(tr("für das Jahr:"), bar));
    m_years = new QComboBox(bar);
    m_years->addItem(QIcon(), tr("<keine Angabe>"));
    for (int year = Clock::today().year(); year >= WegFirstYear; --year)
        m_years->addItem(QString::number(year));
    // Starts on the current year. setCurrentIndex does not emit activated, so this does not reload
    // before the list exists.
    m_years->setCurrentIndex(1);
    row->addWidget(m_years);
    row->addWidget(new QLabel(tr(" Monat:"), bar));
    m_months = new QComboBox(bar);
    m_months->addItem(tr("<Alle>"));
    m_months->addItems(m_monthNames);
    row->addWidget(m_months);
    row->addStretch(20);
    // activated fires only on a user's choice.
    connect(m_years, &QComboBox::activated, this, &WegWidget::yearChanged);
    connect(m_months, &QComboBox::activated, this, &WegWidget::monthChanged);
    return bar;
}

void WegWidget::buildList()
{
    m_model = new SpecialItemModel(this);
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    // The labels name the columns in order; the last one, "ID", is the key column hidden below.
    m_model->setHorizontalHeaderLabels({tr("Jahr/Monat"), tr("Name"), tr("Abnehmer"),
                                        fillTemplate(tr("Preis [%1]"), {currency}), tr("Abgabe am"), tr("m/w"),
                                        tr("Rasse/Farbe"), tr("geboren"), tr("Mutter"), tr("Vater"), tr("ID")});
    m_view = new SpecialClickTreeView(this);
    m_view->setModel(m_model);
    // The key column stays in the model, hidden, and holds each animal's key.
    m_view->setColumnHidden(KeyColumn, true);
    m_view->header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    m_view->setIconSize(QSize(20, 14));
    connect(m_view, &QWidget::customContextMenuRequested, this, &WegWidget::popTheContextMenu);
}

void WegWidget::createActions()
{
    // Stores each action under its enum slot so the menu and the other code can reach it by index.
    const auto add = [this](Action which, const QString &text, void (WegWidget::*slot)()) {
        m_actions[which] = new QAction(text, this);
        connect(m_actions[which], &QAction::triggered, this, slot);
    };
    add(GoToTierAction, tr("Gehe zum Tier"), &WegWidget::goToTier);
    add(GoToAbAction, tr("Öffne Abnehmer"), &WegWidget::goToAbnehmer);
    add(OutputAction, tr("Liste ausgeben"), &WegWidget::outputList);
    m_menu = new QMenu(this);
    m_menu->addActions({m_actions[GoToTierAction], m_actions[GoToAbAction]});
    m_menu->addSeparator();
    m_menu->addAction(m_actions[OutputAction]);
}

void WegWidget::yearChanged(int index)
{
    // The month has no effect on the unknown-year list, so the box is disabled while index 0 is
    // chosen.
    m_months->setEnabled(index != 0);
    reload();
}

void WegWidget::monthChanged(int) { reload(); }

void WegWidget::reload()
{
    const WaitCursor busy;
    // The menu's remembered row is dropped before all rows are removed, so an action cannot act on
    // a row from the previous list.
    m_menuIndex = QPersistentModelIndex();
    m_model->removeRows(0, m_model->rowCount());
    if (m_years->currentIndex() == 0)
        return reloadUnknown();
    const int year = m_years->currentText().toInt();
    if (m_months->currentIndex() == 0)
        reloadYear(year);
    else
        reloadYearMonth(year, m_months->currentIndex());
}

// The rows are built apart from the model and put in at once: tens of
// thousands of rows inserted one by one would each be told to the view.
QList<QStandardItem *> WegWidget::topRow(const QString &text)
{
    const QList<QStandardItem *> cells =
        wegGroupCells(text, boldFontSized(18), boldFontSized(12), QColor(192, 192, 192), QColor(210, 210, 210));
    for (QStandardItem *cell : cells)
        cell->setTextAlignment(Qt::AlignCenter);
    return cells;
}

QList<QStandardItem *> WegWidget::monthRow(int month, const std::pair<QColor, QColor> &colours) const
{
    const QList<QStandardItem *> cells =
        wegGroupCells(m_monthNames.value(month - 1), boldFontSized(12), boldFont(), colours.first, colours.second);
    // In a month row, only the name cell keeps the default alignment.
    for (int column = 1; column < cells.size(); ++column)
        cells[column]->setTextAlignment(Qt::AlignCenter);
    return cells;
}

void WegWidget::setTotals(const QList<QStandardItem *> &group, qint64 cents, bool sumAlways)
{
    // An empty group keeps its name column blank rather than showing "0 Tiere".
    const int count = group.first()->rowCount();
    if (count > 0)
        group[NameColumn]->setText(wegCountText(count));
    // With sumAlways false, as in the year view, a month without sales shows no price; the
    // single-month and unknown views show their sum even when it is zero.
    if (sumAlways || cents != 0)
        group[PriceColumn]->setText(MoneyAmount::text(cents));
}

void WegWidget::showTree(const QList<QStandardItem *> &top, const QList<QStandardItem *> &expanded)
{
    // The row goes into the model before the expansion, because a cell's index() is valid only
    // once the cell belongs to a model.
    m_model->appendRow(top);
    for (QStandardItem *group : expanded)
        m_view->expand(group->index());
    m_view->expand(top.first()->index());
}

void WegWidget::reloadYear(int year)
{
    const QList<AbgabeRow> rows = wegSorted(ObjectDataStore::instance().salesRows().getAbgabeRows(year), false);
    const QList<QStandardItem *> top = topRow(QString::number(year));
    QList<QList<QStandardItem *>> months;
    QList<qint64> sums(12, 0);
    // Each call to next() gives the month its colour pair, alternating and starting with orange.
    Alternating<std::pair<QColor, QColor>> colours(OrangeMonth, BlueMonth);
    for (int month = 1; month <= 12; ++month)
        months.append(monthRow(month, colours.next()));
    for (const AbgabeRow &row : rows) {
        const int month = row.date.month();
        // Animal rows go under the month's first cell while the month is still detached, so the
        // view is not told of each one.
        months[month - 1].first()->appendRow(animalRow(row));
        sums[month - 1] += row.priceCents;
    }
    int count = 0;
    qint64 total = 0;
    QList<QStandardItem *> groups;
    for (int month = 0; month < 12; ++month) {
        setTotals(months[month], sums[month], false);
        QStandardItem *group = months[month].first();
        count += group->rowCount();
        total += sums[month];
        // All twelve months are attached, including the empty ones.
        top.first()->appendRow(months[month]);
        groups.append(group);
    }
    top[NameColumn]->setText(wegCountText(count));
    top[PriceColumn]->setText(MoneyAmount::text(total));
    showTree(top, groups);
}

void WegWidget::reloadYearMonth(int year, int month)
{
    const QList<QStandardItem *> top = topRow(QString::number(year));
    const QList<QStandardItem *> group = monthRow(month, BlueMonth);
    qint64 sum = 0;
    // The store is asked for the whole year; rows from other months are skipped here.
    for (const AbgabeRow &row : wegSorted(ObjectDataStore::instance().salesRows().getAbgabeRows(year), false)) {
        if (row.date.month() != month)
            continue;
        group.first()->appendRow(animalRow(row));
        sum += row.priceCents;
    }
    setTotals(group, sum, true);
    top.first()->appendRow(group);
    top[NameColumn]->setText(wegCountText(group.first()->rowCount()));
    top[PriceColumn]->setText(MoneyAmount::text(sum));
    showTree(top, {group.first()});
}

void WegWidget::reloadUnknown()
{
    const QList<QStandardItem *> top = topRow(QStringLiteral("???"));
    qint64 sum = 0;
    for (const AbgabeRow &row : wegSorted(ObjectDataStore::instance().salesRows().getAbgabeRows(0), true)) {
        top.first()->appendRow(animalRow(row));
        sum += row.priceCents;
    }
    // Without month groups, the count and sum go on the top row itself.
    setTotals(top, sum, true);
    showTree(top, {});
}

QList<QStandardItem *> WegWidget::animalRow(const AbgabeRow &row) const
{
    const AngebotRow &animal = row.animal;
    QList<QStandardItem *> cells;
    for (int column = 0; column < ColumnCount; ++column) {
        // Only these three columns use SpecialItem, which sorts by SortKeyRole and not by the
        // shown text.
        const bool sorted = column == PriceColumn || column == DateColumn || column == BirthColumn;
        cells.append(sorted ? new SpecialItem : new QStandardItem);
    }
    cells[GroupColumn]->setIcon(SalesPictures::symbol(SalesPictures::HandedOver));
    cells[NameColumn]->setText(animal.name);
    if (!animal.young)
        cells[NameColumn]->setIcon(SalesPictures::picture(QStringLiteral("zstamm_pic.xpm")));
    cells[BuyerColumn]->setText(row.buyerName);
    // The buyer's id is kept beside the name for opening the buyer.
    cells[BuyerColumn]->setData(row.buyerId, ValueRole);
    const QString price = MoneyAmount::text(row.priceCents);
    cells[PriceColumn]->setText(price);
    // The zero padding to nine characters lets the string comparison order prices by size: a
    // four-character text gains five leading zeros. A text longer than nine is left as it is.
    cells[PriceColumn]->setData(price.rightJustified(9, QLatin1Char('0')), SpecialItem::SortKeyRole);
    cells[PriceColumn]->setTextAlignment(Qt::AlignCenter);
    // Without a date text the cell shows "---", while row.date still serves as its sort key.
    cells[DateColumn]->setText(row.dateText.isEmpty() ? QStringLiteral("---") : row.dateText);
    cells[DateColumn]->setData(row.date, SpecialItem::SortKeyRole);
    cells[SexColumn]->setText(animal.sex);
    cells[ColourColumn]->setText(animal.colourNames);
    cells[BirthColumn]->setText(animal.birthText);
    cells[BirthColumn]->setData(animal.birth, SpecialItem::SortKeyRole);
    cells[MotherColumn]->setText(animal.motherName);
    cells[FatherColumn]->setText(animal.fatherName);
    cells[KeyColumn]->setText(animal.key);
    return cells;
}

#include "moc_WegWidget.cpp"
