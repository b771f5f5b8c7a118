/*
 * Builds the show-results page: the animal's info strip, a sortable list of its results, buttons
 * and a context menu for new, edit, delete and award text, and the body-build remarks editor.
 * loadAnimal sets the key and fills the info strip, remarks and list in that order. The commands
 * never touch the list: they open TrophyDlg or write through the store, and the followStore
 * callbacks refill the list and info strip when the Trophy or Stamm tables change. Deleting aims
 * m_nextCurrent at a neighbour row first, so the later refill can make it current. Unsaved remarks
 * are settled through settleRemarks before the page clears or the program leaves.
 */
#include "TrophyWidget.h"

#include "AnimalInfoFrame.h"
#include "AppFonts.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "Remarks.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreHusbandry.h"
#include "TROPHY_.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"
#include "TrophyDlg.h"
#include "WriteCheck.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Gives the three list buttons one width, so they line up whatever their translated text.
constexpr int TrophyButtonWidth = 100;
// The list sorts by this role: dates as "yyyyMMdd", everything else as shown.
constexpr int SortRole = Qt::UserRole + 1;

// The frame gets the parent as owner, so the layout that receives it needs no cleanup of its own.
QFrame *line(QWidget *parent, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::HLine | shadow);
    return frame;
}

// A bold caption between two sunken lines, optionally after a small picture.
QHBoxLayout *captionRow(QWidget *parent, const QString &text, const QIcon &icon)
{
    // The stretch factors 2 and 10 give the left rule 2/12 of the spare width and the right rule
    // 10/12, so the caption sits near the left edge.
    auto *row = new QHBoxLayout;
    row->addWidget(line(parent, QFrame::Sunken), 2);
    // A null icon, as the remarks caption passes, adds no picture label.
    if (!icon.isNull()) {
        auto *picture = new QLabel(parent);
        picture->setPixmap(icon.pixmap(16, 16));
        row->addWidget(picture);
    }
    auto *caption = new QLabel(text, parent);
    caption->setFont(boldFont());
    row->addWidget(caption);
    row->addWidget(line(parent, QFrame::Sunken), 10);
    return row;
}

// simplified() turns line breaks and runs of blanks into single spaces, so "a\n   b" shows as "a
// b" on one row.
QString cell(const QString &text) { return text.simplified(); }
} // namespace

TrophyWidget::TrophyWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_info = new AnimalInfoFrame(this);
    layout->addWidget(m_info);
    auto *raised = line(this, QFrame::Raised);
    layout->addWidget(raised);
    layout->addLayout(captionRow(this, tr("Auszeichnungen/Bewertungen/Preise:"),
                                 themeIcon("emblem-favorite", QStyle::SP_DialogApplyButton)));

    // The labels must follow the Column enum order, because rowItems fills its cells by enum
    // index.
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Datum"), tr("Platz/Preis"), tr("Präd."), tr("Veranstaltung"),
                                        tr("Veranstalter"), tr("ID"), tr("Richter"), tr("Bewertung")});
    m_model->setSortRole(SortRole);
    m_view = new SpecialClickTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    // Rows come in the stored order until the user sorts by a column.
    m_view->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the indicator's section, which is why the indicator is
    // cleared on the line before.
    m_view->setSortingEnabled(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setIconSize(QSize(20, 12));
    // The hidden Id column still holds each result's key, which rowId, the refill and
    // m_nextCurrent read.
    m_view->setColumnHidden(Id, true);
    m_view->setColumnWidth(Datum, 70);
    m_view->setColumnWidth(Praedikat, 40);
    layout->addWidget(m_view, 20);

    auto *buttons = new QHBoxLayout;
    auto *award = new QPushButton(this);
    award->setObjectName(QStringLiteral("awardText"));
    award->setIcon(themeIcon("text-editor", QStyle::SP_FileDialogDetailedView));
    award->setIconSize(QSize(32, 32));
    award->setToolTip(tr("Legen Sie den Text fest, der unter dem Punkt \"Auszeichnungen\"\n"
                         "im Abstammungsnachweis für dieses Tier eingetragen wird"));
    buttons->addWidget(award);
    buttons->addStretch(10);
    // The lambda captures the local layout by reference and is only called inside this
    // constructor, while that layout exists.
    auto addButton = [&](const QString &text, const QString &tip) {
        auto *button = new QPushButton(text, this);
        button->setFixedWidth(TrophyButtonWidth);
        button->setToolTip(tip);
        buttons->addWidget(button);
        return button;
    };
    QPushButton *add = addButton(tr("&Neu"), tr("Neue Auszeichnung/Bewertung"));
    QPushButton *edit = addButton(tr("&Bearbeiten"), tr("Bearbeiten des markierten Eintrags"));
    QPushButton *remove = addButton(tr("&Löschen"), tr("Löschen des markierten Eintrags"));
    layout->addLayout(buttons);
    layout->addSpacing(3);
    layout->addLayout(captionRow(this, tr("Anmerkungen zu Körperbau, Körpermerkmale:"), QIcon()));
    m_remarks = new Remarks(this);
    layout->addWidget(m_remarks, 10);

    connect(award, &QPushButton::clicked, this, &TrophyWidget::doAbsLine);
    connect(add, &QPushButton::clicked, this, &TrophyWidget::doInput);
    connect(edit, &QPushButton::clicked, this, &TrophyWidget::modInput);
    connect(remove, &QPushButton::clicked, this, &TrophyWidget::delListView);
    connect(m_view, &QWidget::customContextMenuRequested, this, &TrophyWidget::popTheContextMenu);
    // The strip names the animal as other windows stored it; the results show what any window stored.
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Stamm}, [this] {
        // Until loadAnimal sets a key, store changes leave the page alone.
        if (!m_key.isEmpty())
            refreshInfo();
    });
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Trophy}, [this] {
        if (!m_key.isEmpty())
            reloadList();
    });
}

QString TrophyWidget::awardKey() const { return ObjectDataStore::awardTextKey(m_key); }

void TrophyWidget::loadAnimal(const QString &key)
{
    // The key is trimmed once here, so every later lookup and awardKey use the same form.
    m_key = key.trimmed();
    refreshInfo();
    m_remarks->loadData(m_key);
    fillList();
}

// The animal's results in the order the user sorted them.
void TrophyWidget::fillList()
{
    // The rows are cleared and refilled in the order the store returns them; the sort is applied
    // afterwards.
    m_model->removeRows(0, m_model->rowCount());
    for (const TROPHY_ &result : ObjectDataStore::instance().husbandry().getTrophyList(m_key))
        m_model->appendRow(rowItems(result));
    // sortIndicatorSection is -1 while the user has not sorted, so the check keeps the stored
    // order; after a click on Datum it is 0 and the rows sort by their yyyyMMdd keys in the shown
    // direction.
    const int sorted = m_view->header()->sortIndicatorSection();
    if (sorted >= 0 && sorted < ColumnCount)
        m_view->sortByColumn(sorted, m_view->header()->sortIndicatorOrder());
}

void TrophyWidget::reloadList()
{
    // The refill runs inside TreeViewState::refill, which gets the Id column with it.
    TreeViewState::refill(*m_view, {Id}, [this] { fillList(); });
    // This comes after the refill, so the row aimed at by a delete is already back in the model
    // when it is made current.
    m_nextCurrent.apply(*m_view);
}

void TrophyWidget::clearAnimal()
{
    // The question's answer is not used: the remarks editor is cleared and the key dropped either
    // way.
    settleRemarks();
    m_remarks->clearData();
    m_key.clear();
}

bool TrophyWidget::checkBeforeExit() { return settleRemarks(); }

// Unsaved remarks are saved or given up as the user answers; false while they
// stay unsaved (a refused save, or the question closed). Given up, the page
// shows the stored remarks again: they are not asked about twice.
bool TrophyWidget::settleRemarks()
{
    // With nothing changed, no question is asked and the caller may go on.
    if (!m_remarks->isChanged())
        return true;
    // The returned number is the index of the chosen button: 0 for save, 1 for give up; any other
    // value means the question was closed.
    const int answer = MessageBoxes::information(
        this, tr("Änderungen..."),
        tr("Sollen die Änderungen der Anmerkungen zu Körperbau/Körpermerkmale gespeichert werden?"),
        {tr("&Ja, speichern"), tr("&Nein, weiter")});
    if (answer == 0)
        m_remarks->saveChanges();
    else if (answer == 1)
        m_remarks->loadData(m_key);
    // Trace: save chosen and the save left nothing changed gives true; save chosen but isChanged
    // still true gives false; the question closed gives false and the edits stay.
    return answer == 1 || (answer == 0 && !m_remarks->isChanged());
}

void TrophyWidget::refreshInfo() { m_info->refresh(); }

// One list row: the cells in column order, each with its sort key.
QList<QStandardItem *> TrophyWidget::rowItems(const TROPHY_ &result)
{
    // Platz and extra are joined into one cell: "1" and "Preis" show as "1 Preis", and an empty
    // platz shows the extra alone.
    const QString platz = cell(result.platz);
    const QString extra = cell(result.extra);
    // An invalid date shows as an empty cell.
    const QString texts[ColumnCount] = {result.date.isValid() ? result.date.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                                        platz.isEmpty() ? extra : platz + QLatin1Char(' ') + extra,
                                        cell(result.ausz),
                                        cell(result.verort),
                                        cell(result.veran),
                                        result.id.trimmed(),
                                        cell(result.juroren),
                                        cell(result.komment)};
    QList<QStandardItem *> items;
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QStandardItem(texts[column]);
        // The Datum sort key is yyyyMMdd, so text order matches day order, which the shown
        // dd.MM.yyyy text would not give since it compares the day first; an invalid date's key is
        // empty and sorts first in ascending order.
        item->setData(column == Datum ? result.date.toString(QStringLiteral("yyyyMMdd")) : texts[column], SortRole);
        items.append(item);
    }
    return items;
}

// The view shows m_model directly with no proxy, so the view row is the model row that rowId
// reads.
int TrophyWidget::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The row must exist; callers pass only a row that currentRow found.
QString TrophyWidget::rowId(int row) const { return m_model->item(row, Id)->text(); }

void TrophyWidget::doInput()
{
    // An empty ID tells the dialog to enter a new result for the current animal.
    TrophyDlg dialog(this, QString(), m_key);
    dialog.exec(); // the new result shows once the list follows the store
}

void TrophyWidget::modInput()
{
    const int row = currentRow();
    if (row < 0) {
        MessageBoxes::information(this, tr("Welche Auszeichnung/Bewertung?"),
                                  tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,\nder bearbeitet werden soll!"));
        return;
    }
    // The hidden Id cell names the stored result the dialog loads and rewrites.
    TrophyDlg dialog(this, rowId(row), m_key);
    dialog.exec(); // the row shows the change once the list follows the store
}

void TrophyWidget::delListView()
{
    const int row = currentRow();
    if (row < 0) {
        MessageBoxes::information(this, tr("Welche Auszeichnung/Bewertung?"),
                                  tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,\nder gelöscht werden soll!"));
        return;
    }
    const int answer = MessageBoxes::warning(
        this, tr("Löschen"),
        tr("Sie beabsichtigen den Eintrag zu löschen!\nDiese Daten sind unwiderruflich verloren!\nTrotzdem löschen?"),
        {tr("&Ja"), tr("&Nein")});
    if (answer != 0)
        return;
    // The neighbour is taken while the row still exists, because after the store's change the
    // refill removes it.
    const QString neighbour = m_nextCurrent.neighbourOf(*m_view, m_model->index(row, Id));
    if (!ObjectDataStore::instance().husbandry().delTrophy(rowId(row)))
        return; // the store has told why; the row stays as stored
    // The neighbour is aimed at only after a delete succeeded, so a failed delete leaves the
    // current row as it is.
    m_nextCurrent.aimAt(neighbour); // the row goes once the list follows the store
}

void TrophyWidget::doAbsLine()
{
    // Without an animal there is no key to store the award text under.
    if (m_key.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    QInputDialog input(this);
    input.setObjectName(QStringLiteral("awardTextInput"));
    input.setWindowTitle(tr("Auszeichnungstext..."));
    input.setLabelText(tr("<qt>Bitte geben Sie den Auszeichnungstext für dieses Tier ein, der im Abstammungsnachweis "
                          "erscheinen soll:</qt>"));
    // The field shows the text on one line: taken as shown, the stored text stays as it is.
    const QString shown = store.husbandry().getTrophyKomment(awardKey());
    input.setTextValue(shown);
    // A write that failed has been told by the store: the input opens again with the text.
    while (input.exec() == QDialog::Accepted) {
        // The unchanged-text test comes first, so no write happens when the user just confirms
        // what was shown.
        if (input.textValue() == shown || storeAwardText(input.textValue()))
            return;
    }
}

bool TrophyWidget::storeAwardText(const QString &text)
{
    // Only tid and komment are set: the award text is kept as a TROPHY_ row under the award key,
    // not under a result ID.
    TROPHY_ award;
    award.tid = awardKey();
    award.komment = text;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The check is made before the write, so ok() afterwards tells whether this write was reported
    // as failed.
    const WriteCheck check(store);
    store.husbandry().setTrophyKomment(award);
    return check.ok();
}

void TrophyWidget::popTheContextMenu(const QPoint &position)
{
    // The menu is built on the first request and reused after that; the page owns it.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Neuen Eintrag anlegen"), this, &TrophyWidget::doInput);
        m_menu->addAction(tr("Eintrag bearbeiten"), this, &TrophyWidget::modInput);
        m_menu->addAction(tr("Eintrag löschen"), this, &TrophyWidget::delListView);
        m_menu->addSeparator();
        m_menu->addAction(tr("Text für Abstammungsnachweis"), this, &TrophyWidget::doAbsLine);
    }
    // The requested position is in the viewport's coordinates, which is why the viewport maps it
    // to global ones.
    m_menu->popup(m_view->viewport()->mapToGlobal(position));
}

#include "moc_TrophyWidget.cpp"
