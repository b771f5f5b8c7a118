/*
 * Shows one stock animal's diary as a sortable list. Each checked category's rows come from
 * DiaryEvents for the period in force and are appended to the model, with the category kept in a
 * hidden column and the record key in another. Unchecking a category only hides its rows, and
 * checking it again unhides them without a store read. Adding, editing and deleting go through
 * DiaryDlg or the calendar store. The list itself changes only when followStore reports a change
 * and followChange refills it, keeping entries added in this window and the current row chosen
 * before a delete.
 */
#include "DiaryWidget.h"

#include "BoldLabel.h"
#include "CalendarWindows.h"
#include "Clock.h"
#include "DIARY_.h"
#include "DateEdit.h"
#include "DiaryDlg.h"
#include "DiaryEvents.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreCalendar.h"
#include "StoreStock.h"
#include "TextWidth.h"
#include "WriteCheck.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The category's letter in its colour, the icon of its box and of its rows.
QIcon diaryGlyph(int category)
{
    // Both tables are indexed by category, so category must lie between 0 and 5.
    static const char letters[] = "dakwgt";
    static const char *const colours[] = {"#DB2A0D", "#252580", "#AE601B", "#462E77", "#16BA6B", "#7C1010"};
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(QLatin1String(colours[category])));
    // Litters are "w", illnesses "k": the letters follow the category codes.
    const char letter = category == DiaryEvent::Litter ? 'w' : category == DiaryEvent::Illness ? 'k' : letters[category];
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QLatin1Char(letter)));
    return QIcon(pixmap);
}

// Entries 0 to 4 of the stored list hold the boxes of categories 1 to 5.
constexpr int DiaryListEntries = 8;

} // namespace

DiaryWidget::DiaryWidget(QWidget *parent, const QString &animalKey) : QDialog(parent), m_animalKey(animalKey)
{
    // The animal record is read once here and again on each store change.
    m_animal = ObjectDataStore::instance().stock().getStammtier(animalKey);
    // Glyphs are made before buildWindow, whose check boxes take them as icons.
    for (int category = 0; category < DiaryEvent::CategoryCount; ++category)
        m_glyphs[category] = diaryGlyph(category);
    m_categoryList = ProgramSettings::instance().readIntList(SettingId::Tageintusius, DiaryListEntries);
    // The list is padded with zeros to DiaryListEntries, so the box indices read below are always
    // valid.
    while (m_categoryList.size() < DiaryListEntries)
        m_categoryList.append(0);
    buildWindow();
    // This runs after buildWindow because it needs the period box, the boxes and the strip; it
    // fills the first rows for the current year.
    newZeitraum(ThisYear);
    using G = ObjectDataStore::TableGroup;
    // The entries and the events as any window stored them.
    followStore(this, ObjectDataStore::instance(),
                {G::Diary, G::Stamm, G::StammStatus, G::Abnehmer, G::Wurf, G::Krankheit, G::Waage, G::JungWaage,
                 G::Trophy},
                [this] { followChange(); });
}

// The animal is read again: its name heads the diary, its status says whether
// a hand-over or a death shows. The rows keep their order and the current one.
void DiaryWidget::followChange()
{
    m_animal = ObjectDataStore::instance().stock().getStammtier(m_animalKey);
    m_heading->setText(headingText());
    // The refill passes the ID column to TreeViewState and calls fillRows rather than reloadAll,
    // so m_addedHere survives a store change.
    TreeViewState::refill(*m_view, {DiaryIdColumn}, [this] { fillRows(); });
    // Puts the current row where delInput aimed it, after the refill has dropped the deleted row.
    m_nextCurrent.apply(*m_view);
}

// The name is escaped because the label shows HTML markup.
QString DiaryWidget::headingText() const
{
    return tr("Tagebuch für...  <font size=+2>%1</font>").arg(m_animal.name.toHtmlEscaped());
}

void DiaryWidget::buildWindow()
{
    setWindowTitle(tr("Tagebuch..."));
    setMinimumSize(700, 600);
    auto *layout = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    m_heading = BoldLabel::create(headingText(), this);
    header->addWidget(m_heading);
    header->addStretch(10);
    layout->addLayout(header);
    layout->addWidget(SunkenLine::create(this));

    auto *periodRow = new QHBoxLayout;
    auto *periodPicture = new QLabel(this);
    periodPicture->setPixmap(themeIcon("view-calendar", QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    periodRow->addWidget(periodPicture);
    periodRow->addWidget(BoldLabel::create(tr("Zeitraum: "), this));
    m_period = new QComboBox(this);
    m_period->addItems({tr("Dieses Jahr"), tr("Letztes Jahr"), tr("Dieser Monat"), tr("Letzter Monat"),
                        tr("Benutzerdefiniert")});
    // activated fires on each user choice, so choosing the same period again reloads too.
    connect(m_period, &QComboBox::activated, this, &DiaryWidget::newZeitraum);
    periodRow->addWidget(m_period);
    periodRow->addWidget(buildRangeStrip());
    periodRow->addStretch(20);
    layout->addLayout(periodRow);
    layout->addWidget(SunkenLine::create(this));

    auto *grid = new QGridLayout;
    m_model = new SpecialItemModel(this);
    // The What and ID columns are hidden below; they carry the category and the record key.
    m_model->setHorizontalHeaderLabels({tr("Datum"), tr("Beschreibung"), QStringLiteral("What"), QStringLiteral("ID")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setAlternatingRowColors(true);
    m_view->setSortingEnabled(true);
    // Column -1 clears the sort indicator, so rows keep their load order until a header is
    // clicked.
    m_view->sortByColumn(-1, Qt::AscendingOrder);
    m_view->setColumnHidden(DiaryWhatColumn, true);
    m_view->setColumnHidden(DiaryIdColumn, true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &DiaryWidget::popTheContextMenu);
    grid->addWidget(m_view, 0, 0, 14, 1);
    grid->addWidget(BoldLabel::create(tr("Anzeigen:"), this), 0, 1);
    const QStringList names{tr("Tagebuch"), tr("Allgemeines"), tr("Wurfdaten"),
                            tr("Krankheiten"), tr("Wiegen"), tr("Titel")};
    // Boxes stand in the order diary, common, litters, illnesses, weighings, prices.
    for (int category = 0; category < DiaryEvent::CategoryCount; ++category) {
        auto *box = new QCheckBox(names[category], this);
        box->setIcon(m_glyphs[category]);
        // The Diary test comes first, so category 0 never reads index -1; its box starts checked
        // whatever is stored.
        box->setChecked(category == DiaryEvent::Diary || m_categoryList[category - 1] != 0);
        connect(box, &QCheckBox::clicked, this, [this, category] { toggleCategory(category); });
        m_boxes[category] = box;
        grid->addWidget(box, 2 + category, 1);
    }
    grid->setRowMinimumHeight(8, 20);
    const auto button = [this](const QString &text, const QString &tip, void (DiaryWidget::*slot)()) {
        auto *push = new QPushButton(text, this);
        push->setToolTip(tip);
        TextWidth::fix(push, 100);
        connect(push, &QPushButton::clicked, this, slot);
        return push;
    };
    grid->addWidget(button(tr("&Neuer Eintrag"), tr("Neuer Eintrag"), &DiaryWidget::doInput), 9, 1);
    grid->addWidget(button(tr("Eintrag &bearbeiten"), tr("Bearbeiten des ausgewählten Eintrag"), &DiaryWidget::modInput),
                    10, 1);
    grid->addWidget(button(tr("Eintrag &löschen"), tr("Löschen des ausgewählten Eintrag"), &DiaryWidget::delInput), 11,
                    1);
    grid->setRowStretch(12, 20);
    QPushButton *list = button(tr("&Liste"), tr("Tabelle als Liste ausgeben"), &DiaryWidget::outputter);
    list->setIcon(themeIcon("document-print-preview", QStyle::SP_FileDialogContentsView));
    list->setIconSize(QSize(24, 24));
    grid->addWidget(list, 13, 1);
    layout->addLayout(grid, 20);
    layout->addWidget(SunkenLine::create(this));

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(10);
    auto *close = new QPushButton(tr("&Fenster schließen"), this);
    close->setMinimumWidth(200);
    connect(close, &QPushButton::clicked, this, &DiaryWidget::ok_pressed);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

QWidget *DiaryWidget::buildRangeStrip()
{
    m_strip = new QWidget(this);
    m_strip->setFixedHeight(32);
    QPalette palette = m_strip->palette();
    palette.setColor(QPalette::Window, QColor(249, 244, 198));
    m_strip->setPalette(palette);
    m_strip->setAutoFillBackground(true);
    // The strip stays hidden until the user-defined period is chosen.
    m_strip->hide();
    auto *row = new QHBoxLayout(m_strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(tr(" beginnend mit:"), m_strip));
    m_from = new DateEdit(m_strip, 1, true);
    row->addWidget(m_from);
    row->addWidget(new QLabel(tr("bis:"), m_strip));
    m_to = new DateEdit(m_strip, 1, true);
    row->addWidget(m_to);
    auto *load = new QPushButton(m_strip);
    load->setFixedSize(20, 20);
    load->setIcon(themeIcon("view-refresh", QStyle::SP_BrowserReload));
    load->setIconSize(QSize(16, 16));
    load->setToolTip(tr("Zeitlich benutzerdefinierte Tagebucheinträge"));
    connect(load, &QPushButton::clicked, this, &DiaryWidget::setUserTimeLoad);
    row->addWidget(load);
    // The range starts from the edits' initial dates, but it takes effect only through
    // setUserTimeLoad.
    m_periodInForce.first = m_from->date();
    m_periodInForce.last = m_to->date();
    return m_strip;
}

void DiaryWidget::newZeitraum(int index)
{
    const QDate today = Clock::today();
    // Clearing both first lets each case set only what it needs; year -1 would leave the range in
    // force.
    m_periodInForce.year = -1;
    m_periodInForce.month = -1;
    switch (index) {
    case ThisYear:
        m_periodInForce.year = today.year();
        break;
    case LastYear:
        m_periodInForce.year = today.year() - 1;
        break;
    case ThisMonth:
        m_periodInForce.year = today.year();
        m_periodInForce.month = today.month();
        break;
    case LastMonth: {
        // addMonths(-1) crosses the year boundary: in January the period becomes December of the
        // previous year.
        const QDate previous = today.addMonths(-1);
        m_periodInForce.year = previous.year();
        m_periodInForce.month = previous.month();
        break;
    }
    // The user-defined choice only shows the range strip; the rows and the period in force stay
    // until its load button is pressed.
    default:
        m_strip->show();
        return;
    }
    m_period->setCurrentIndex(index);
    reloadAll();
}

// The range counts from the load on, whatever period was chosen in between.
void DiaryWidget::setUserTimeLoad()
{
    // Nothing changes unless both typed dates are accepted.
    if (!DateEdit::acceptTyped({m_from, m_to}))
        return;
    // Year -1 makes DiaryPeriod::contains test the range instead of a year.
    m_periodInForce.year = -1;
    m_periodInForce.month = -1;
    m_periodInForce.first = m_from->date();
    m_periodInForce.last = m_to->date();
    m_period->setCurrentIndex(UserDefined);
    reloadAll();
}

void DiaryWidget::reloadAll()
{
    // A new period drops the entries kept from this window's additions.
    m_addedHere.clear();
    fillRows();
}

void DiaryWidget::fillRows()
{
    // All rows are rebuilt, so no category stays hidden; unchecked categories are simply not
    // loaded.
    m_hidden.fill(false);
    for (QString &target : m_targets)
        target.clear();
    m_model->removeRows(0, m_model->rowCount());
    // This is the load order, not the box order; it matters only while no sort column is set.
    static constexpr int order[] = {DiaryEvent::Diary, DiaryEvent::Common, DiaryEvent::Illness,
                                    DiaryEvent::Litter, DiaryEvent::Weight, DiaryEvent::Price};
    for (const int category : order) {
        if (m_boxes[category]->isChecked())
            loadCategory(category);
    }
    // An entry added here whose date lies outside the period is not among the loaded rows, so it
    // is appended from the store; one that reads back without an ID is left out.
    QSet<QString> shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        shown.insert(m_model->item(row, DiaryIdColumn)->text().trimmed());
    ObjectDataStore &store = ObjectDataStore::instance();
    for (const QString &id : std::as_const(m_addedHere)) {
        const DIARY_ entry = store.calendar().getDiary(id);
        if (!entry.id.trimmed().isEmpty() && !shown.contains(entry.id.trimmed())) {
            appendRow(DiaryEvents::entryRow(entry));
            fitTextColumn();
        }
    }
    // Appended rows sit at the end, so the column under the header's sort indicator is sorted
    // again.
    const int sorted = m_view->header()->sortIndicatorSection();
    if (sorted >= 0 && sorted < m_model->columnCount())
        m_view->sortByColumn(sorted, m_view->header()->sortIndicatorOrder());
}

void DiaryWidget::loadCategory(int category)
{
    // Rows of a category hidden earlier are still in the model; they are shown again instead of
    // being read twice.
    if (m_hidden[category]) {
        m_hidden[category] = false;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->item(row, DiaryWhatColumn)->data(Qt::UserRole).toInt() == category)
                m_view->setRowHidden(row, QModelIndex(), false);
        }
        return;
    }
    for (const DiaryEvent &event : DiaryEvents::load(category, m_animal, m_periodInForce))
        appendRow(event);
    fitTextColumn();
}

// Once per load: measuring the column walks every row.
void DiaryWidget::fitTextColumn()
{
    m_view->resizeColumnToContents(DiaryTextColumn);
}

void DiaryWidget::hideCategory(int category)
{
    // The flag tells loadCategory to unhide the rows rather than reload them.
    m_hidden[category] = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, DiaryWhatColumn)->data(Qt::UserRole).toInt() == category)
            m_view->setRowHidden(row, QModelIndex(), true);
    }
}

void DiaryWidget::toggleCategory(int category)
{
    if (m_boxes[category]->isChecked())
        loadCategory(category);
    else
        hideCategory(category);
    // The diary box has no stored setting, so only categories 1 to 5 update the list.
    if (category > 0)
        m_categoryList[category - 1] = m_boxes[category]->isChecked() ? 1 : 0;
}

void DiaryWidget::appendRow(const DiaryEvent &event)
{
    auto *date = new SpecialItem(event.dateText);
    // The date column sorts by the QDate in SortKeyRole, not by its text, so day-first date texts
    // still sort by date.
    date->setData(event.date, SpecialItem::SortKeyRole);
    auto *text = new QStandardItem(m_glyphs[event.category], event.text);
    auto *what = new QStandardItem(QString());
    // The hidden What column keeps the category in UserRole for hiding, unhiding and the edit
    // check.
    what->setData(event.category, Qt::UserRole);
    m_model->appendRow({date, text, what, new QStandardItem(event.key)});
}

int DiaryWidget::currentCategory() const
{
    const QModelIndex current = m_view->currentIndex();
    // Returns -1 when no row is current; checkEditable treats that as nothing selected.
    return current.isValid() ? m_model->item(current.row(), DiaryWhatColumn)->data(Qt::UserRole).toInt() : -1;
}

QString DiaryWidget::currentKey() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->item(current.row(), DiaryIdColumn)->text() : QString();
}

void DiaryWidget::doInput()
{
    // An empty ID makes the dialog create a new entry for this animal.
    DiaryDlg editor(this, QString(), m_animalKey);
    if (editor.exec() == QDialog::Accepted)
        m_addedHere.insert(editor.entryId()); // shown once the list follows the store
}

bool DiaryWidget::checkEditable(const QString &noRowText, const QString &notOwnText)
{
    const int category = currentCategory();
    if (category < 0) {
        MessageBoxes::information(this, tr("Ohhh..."), noRowText);
        return false;
    }
    // Only the animal's own diary entries can be edited or deleted; derived events belong to other
    // records.
    if (category != DiaryEvent::Diary) {
        MessageBoxes::information(this, tr("Bearbeiten"), notOwnText);
        return false;
    }
    return true;
}

void DiaryWidget::modInput()
{
    if (!checkEditable(tr("Sie haben keinen Eintrag markiert?!\nBitte markieren Sie zuerst den Eintrag, der "
                          "bearbeitet werden soll."),
                       tr("Sie können nur die Einträge bearbeiten, die hier im Tagebuch eingetragen wurden!\n\n"
                          "Das trifft nicht für die eingeblendeten Zusatztermine zu.")))
        return;
    // The row's key is the entry ID, since checkEditable lets only Diary rows through.
    DiaryDlg editor(this, currentKey(), m_animalKey);
    editor.exec(); // the row shows the change once the list follows the store
}

void DiaryWidget::delInput()
{
    if (!checkEditable(tr("Sie haben keinen Eintrag markiert?!\nBitte markieren Sie zuerst den Eintrag, der "
                          "gelöscht werden soll."),
                       tr("Sie können nur die Einträge löschen, die hier im Tagebuch eingetragen wurden!\n\n"
                          "Das trifft nicht für die eingeblendeten Zusatztermine zu.")))
        return;
    // The neighbour is taken before the delete, while the row still exists.
    const QString neighbour = m_nextCurrent.neighbourOfCurrent(*m_view);
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    store.calendar().delDiary(currentKey());
    // Only a successful write moves the aim; a failed one leaves the current row alone.
    if (check.ok()) // the row goes once the list follows the store
        m_nextCurrent.aimAt(neighbour);
}

// Each call paints a new icon; the widget itself uses the copies made in its constructor.
QIcon DiaryWidget::glyph(int category) { return diaryGlyph(category); }

#include "moc_DiaryWidget.cpp"
