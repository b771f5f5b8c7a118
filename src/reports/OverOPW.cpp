/*
 * Provides the data-sheet window: a tree of catalogue entries on the left, and on the right a bar,
 * a page bar and a read-only pane. The bar holds the sheet's label, the year or name combo, the
 * numbering toggle, and the file and print tools. A click builds the entry's sheet through run or
 * runList with the current choice, splits its HTML into HtmlRowPages and shows one page. The
 * combo, the numbering toggle and store changes all rebuild through the same showSheet. The whole
 * document for printing and saving is made only on demand and is dropped whenever a new sheet is
 * shown.
 */
#include "OverOPW.h"

#include "AppFonts.h"
#include "FollowStore.h"
#include "IconButton.h"
#include "PaintedList.h"
#include "ObjectDataStore.h"
#include "PagedText.h"
#include "PrintedReport.h"
#include "ProgressAction.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SheetPrint.h"
#include "SingletonRegistry.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "TextPrinter.h"
#include "ThemeIcon.h"
#include "ToolBarRow.h"
#include "WaitCursor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {

// These are item data roles: the entry's catalogue code, used to find the entry on a click, and
// whether the entry may be clicked.
constexpr int CodeRole = Qt::UserRole;
constexpr int AvailableRole = Qt::UserRole + 1;

// The tree's model: an entry whose sheet is not built yet stays disabled.
class SheetTreeModel : public SpecialItemModel
{
public:
    using SpecialItemModel::SpecialItemModel;

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags flags = SpecialItemModel::flags(index);
        // Clearing ItemIsEnabled greys the entry out and keeps it from being selected.
        return index.data(AvailableRole).toBool() ? flags : flags & ~Qt::ItemIsEnabled;
    }
};

OverOPW *&theManager()
{
    // This one pointer is shared by instance() and deleteInstance(), and it is null while no
    // window exists.
    static OverOPW *manager = nullptr;
    return manager;
}

} // namespace

OverOPW &OverOPW::instance()
{
    // Not owned by a static: a window must not outlive the application object.
    OverOPW *&manager = theManager();
    if (!manager) {
        // The window is created without a parent with its printer in landscape, and it is
        // registered so that deleteInstance runs along with the other registered singletons.
        manager = new OverOPW(nullptr, false);
        SingletonRegistry::add([] { deleteInstance(); });
    }
    return *manager;
}

void OverOPW::deleteInstance()
{
    // The pointer is nulled before the window is deleted, so a later instance() builds a new
    // window rather than returning a deleted one.
    delete std::exchange(theManager(), nullptr);
}

OverOPW::OverOPW(QWidget *parent, bool portrait, const QList<SheetEntry> &entries)
    : QWidget(parent)
    , m_entries(entries)
    , m_pane(new QTextEdit(this))
    , m_printer(PrintedReport::make(this))
    , m_tree(new SpecialTreeView(this))
    , m_model(new SheetTreeModel(this))
{
    setWindowTitle(tr("Datenblattverwaltung..."));
    setStyleSheet(QStringLiteral("SpecialTreeView { background-color: #F4FFF4 }"));

    m_tree->setModel(m_model);
    // The kinds stand in their own order, not sorted by name.
    m_tree->setSortingEnabled(false);
    m_tree->setRootIsDecorated(true);
    m_tree->setFixedWidth(230);
    m_tree->setIconSize(QSize(32, 32));
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_model->setHorizontalHeaderLabels({tr("Datenblätter:")});
    // Clicks reach aSingleClick, which decides from the entry whether to expand it, show a sheet
    // or do nothing.
    connect(m_tree, &QTreeView::clicked, this, &OverOPW::aSingleClick);

    auto *bar = new QFrame(this);
    // buildBar creates m_selection, which the connect to resetYSelection below needs, and
    // buildPageBar creates m_pageBar before the layout adds it.
    buildBar(bar);
    m_pane->setReadOnly(true);
    // A column too narrow for a word widens rather than break it, as on paper.
    m_pane->setWordWrapMode(QTextOption::WordWrap);
    buildPageBar();
    auto *right = new QVBoxLayout;
    right->addWidget(bar);
    right->addWidget(m_pageBar);
    right->addWidget(m_pane);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addLayout(right);

    // The printer starts in the constructor's orientation, and each shown sheet then sets its own
    // orientation through setOrientation.
    PrintedReport::setUp(*m_printer, portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    buildTree();
    resize(980, 700);
    connect(m_selection, &QComboBox::activated, this, &OverOPW::resetYSelection);

    using G = store::TableGroup;
    // A change to any of these table groups rebuilds the sheet on the pane at its current page.
    followStore(this, ObjectDataStore::instance(),
                {G::Stamm, G::Herkunft, G::ExtraAdresse, G::Abnehmer, G::StammStatus, G::Wurf, G::Ahnen, G::Becken,
                 G::Trophy, G::Verpaarung, G::Zuchtgruppe, G::Krankheit, G::Prop, G::Bemerkung2},
                [this] { showCurrentAgain(); });
}

OverOPW::~OverOPW() = default;

void OverOPW::buildBar(QWidget *bar)
{
    m_info = new QLabel(tr("keine Auswahl...klicken Sie links auf einen Listenpunkt!"), bar);
    m_info->setFrameStyle(QFrame::Box | QFrame::Raised);
    m_info->setStyleSheet(QStringLiteral("font: bold 12px;text-align: center;color: black;background-color: white;"
                                         "border: 4px solid green;border-radius: 6px;padding: 4px;"));
    m_selectionLabel = new QLabel(tr("Jahr:"), bar);
    m_selection = new QComboBox(bar);
    m_selection->setEditable(false);

    m_numbering = new QToolButton(bar);
    m_numbering->setCheckable(true);
    m_numbering->setIconSize(QSize(32, 32));
    m_numbering->setToolTip(tr("Nummerierung der Listenelemente\neinfügen bzw. weglassen"));
    // The toggle is on when the stored setting is 0, and numbering() writes the same encoding
    // back.
    m_numbering->setChecked(ProgramSettings::instance().readInt(SettingId::Browser) == 0);
    updateNumberingIcon();

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(1, 1, 1, 1);
    row->addWidget(m_info, 10);
    row->addWidget(m_selectionLabel);
    row->addWidget(m_selection);
    row->addSpacing(30);
    row->addWidget(m_numbering);
    ToolBarRow tools(bar, row, 32);
    tools.add("document-open", QStyle::SP_DialogOpenButton, tr("Ein Dokument öffnen"), this, &OverOPW::open);
    tools.add("document-save", QStyle::SP_DialogSaveButton, tr("Das aktuelle Dokument speichern"), this,
              &OverOPW::saveAs);
    tools.addSeparator();
    tools.add("document-print", QStyle::SP_FileIcon, tr("Dokument drucken"), this, &OverOPW::print);
    tools.add("application-pdf", QStyle::SP_DriveFDIcon, tr("Das aktuelle Dokument als PDF-Dokument speichern"), this,
              &OverOPW::exportPDF);
    row->addSpacing(30);
    tools.add("window-close", QStyle::SP_DialogCloseButton, tr("Das Ausgabefenster schließen"), this,
              &OverOPW::closeWidget);

    // The combo and the numbering toggle stay hidden until fillSelection shows them for an entry
    // that asks for them.
    showSelection(false);
    m_numbering->hide();

    connect(m_numbering, &QToolButton::clicked, this, &OverOPW::numbering);
}

void OverOPW::buildPageBar()
{
    m_pageBar = new QWidget(this);
    m_previous = IconButton::flat(m_pageBar, themeIcon("go-previous", QStyle::SP_ArrowBack), 25,
                                  tr("Die vorige Seite der Liste zeigen"));
    m_next = IconButton::flat(m_pageBar, themeIcon("go-next", QStyle::SP_ArrowForward), 25,
                              tr("Die nächste Seite der Liste zeigen"));
    m_pageLabel = new QLabel(m_pageBar);
    auto *row = new QHBoxLayout(m_pageBar);
    row->setContentsMargins(1, 0, 1, 0);
    // Equal stretches on both sides keep the arrows and the page label centred.
    row->addStretch(10);
    row->addWidget(m_previous);
    row->addWidget(m_pageLabel);
    row->addWidget(m_next);
    row->addStretch(10);
    // The page bar stays hidden until showPage finds more than one page.
    m_pageBar->hide();
    connect(m_previous, &QToolButton::clicked, this, &OverOPW::previousPage);
    connect(m_next, &QToolButton::clicked, this, &OverOPW::nextPage);
}

// Parents come before their children in the catalogue.
void OverOPW::buildTree()
{
    QHash<int, QStandardItem *> items;
    for (const SheetEntry &entry : std::as_const(m_entries)) {
        auto *item = new SpecialItem(tr(entry.text));
        item->setIcon(themeIcon(entry.icon, QStyle::SP_FileIcon));
        item->setData(entry.code, CodeRole);
        // A toggling entry is always enabled, so it can be expanded even when no sheet of its own
        // is available.
        item->setData(entry.toggles || entry.available(), AvailableRole);
        if (entry.bold)
            item->setFont(boldFont());
        // The parent is looked up among the entries already added, so a parent code not added
        // before puts the item at the top level.
        QStandardItem *parent = items.value(entry.parent, m_model->invisibleRootItem());
        parent->appendRow(item);
        // Each item is recorded under its code so that later entries can hang below it.
        items.insert(entry.code, item);
    }
}

QStandardItem *OverOPW::itemOf(int code) const
{
    // The search covers the whole tree from the first top-level item and takes the first item
    // whose code matches, or null when none matches.
    const QModelIndexList found =
        m_model->match(m_model->index(0, 0), CodeRole, code, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : m_model->itemFromIndex(found.first());
}

void OverOPW::showSelection(bool shown)
{
    m_selectionLabel->setVisible(shown);
    m_selection->setVisible(shown);
}

void OverOPW::aSingleClick(const QModelIndex &index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const SheetEntry *entry = SheetCatalogue::find(m_entries, index.data(CodeRole).toInt());
    if (!entry)
        return;
    // A toggling entry expands or collapses on each click and may still go on to show a sheet.
    if (entry->toggles)
        m_tree->setExpanded(index, !m_tree->isExpanded(index));
    // A sheet not built yet leaves everything as it was.
    if (entry->showsSheet() && !entry->available())
        return;

    const WaitCursor wait;
    showSelection(false);
    m_numbering->hide();
    // m_code follows every click that gets this far, while m_sheetCode changes only when a sheet
    // is actually shown.
    m_code = entry->code;
    if (!entry->showsSheet())
        return;
    m_info->setText(tr(entry->label));
    setOrientation(entry->landscape);
    // The combo is filled before currentChoice reads it, so the first item, all years or all
    // names, is the choice.
    fillSelection(*entry);
    showSheet(*entry, currentChoice(*entry));
}

// The combo's first entry takes all years or names, some year lists end with
// the entries without a date.
void OverOPW::fillSelection(const SheetEntry &entry)
{
    using S = SheetEntry::Selection;
    m_selection->clear();
    // m_choices runs parallel to the combo's items: item i selects m_choices[i], and item 0 is a
    // default SheetChoice.
    m_choices.clear();
    if (entry.selection == S::Numbering)
        m_numbering->show();
    if (entry.selection == S::None || entry.selection == S::Numbering)
        return;

    m_selectionLabel->setText(tr(entry.selectionLabel));
    m_selection->addItem(entry.selection == S::Names ? tr("Alle") : tr("Alle Jahre"));
    m_choices.append(SheetChoice());
    // An entry without a choices function gets only the "all" item.
    const QList<SheetChoice> narrowing = entry.choices ? entry.choices() : QList<SheetChoice>();
    for (const SheetChoice &choice : narrowing) {
        m_selection->addItem(choice.text());
        m_choices.append(choice);
    }
    // Example: an entry with two narrowing choices and undated litters gives four items: all, the
    // two choices, and "keine Angabe".
    if (entry.selection == S::YearsOrUndated) {
        m_selection->addItem(tr("keine Angabe"));
        m_choices.append(SheetChoice::undated());
    }
    m_selection->setCurrentIndex(0);
    showSelection(true);
}

SheetChoice OverOPW::currentChoice(const SheetEntry &entry) const
{
    // QList::value gives a default SheetChoice for the index -1 of an empty combo, which equals
    // the "all" item.
    SheetChoice choice = m_choices.value(m_selection->currentIndex());
    // Numbering applies only to entries of the Numbering kind, whatever state the toggle is in.
    choice.numbering = entry.selection == SheetEntry::Selection::Numbering && m_numbering->isChecked();
    return choice;
}

void OverOPW::setOrientation(bool landscape)
{
    m_printer->setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void OverOPW::showSheet(const SheetEntry &entry, const SheetChoice &choice, int page)
{
    // The progress action lasts through the whole build and the layout of the first page.
    const ProgressAction action(PagedText::progressTexts());
    if (entry.runList) {
        ListSheet sheet = entry.runList(choice);
        auto list = std::make_unique<PaintedList>(std::move(sheet.list));
        // The painted list gets the pane's default font, so it uses the same font as the pane.
        list->font = m_pane->document()->defaultFont();
        showHtml(sheet.html, page, std::move(list));
    } else {
        showHtml(entry.run(choice), page);
    }
    // m_sheetCode is set only after the sheet is built, and showCurrentAgain rebuilds the entry it
    // names.
    m_sheetCode = entry.code;
}

// A long sheet printed from its tables has them read while the pane lays its page out.
void OverOPW::showHtml(const QString &html, int page, std::unique_ptr<PaintedList> list)
{
    m_pages = HtmlRowPages(html);
    // The cached whole document and m_print belong to the previous sheet and are dropped.
    m_whole.reset();
    m_print.reset();
    m_list = std::move(list);
    // A sheet with a painted list gets empty read tables. Otherwise readAside receives the HTML
    // together with the row count and the page size used for the pages.
    m_tables = m_list ? SheetPrint::ReadTables()
                      : SheetPrint::readAside(html, m_pages.rowCount(), HtmlRowPages::DefaultRowsPerPage);
    showPage(page);
}

// The pane lays its page out at once, so that it keeps the caller's wait
// cursor until it can be shown.
void OverOPW::showPage(int page)
{
    // The page is clamped to the existing pages: with 3 pages a request for page 5 shows the third
    // and -1 shows the first. The clamp also covers showCurrentAgain when a rebuilt sheet has
    // fewer pages.
    m_page = std::clamp(page, 0, m_pages.pageCount() - 1);
    m_pane->setHtml(m_pages.page(m_page));
    m_pane->document()->size();
    const bool paged = m_pages.pageCount() > 1;
    m_pageBar->setVisible(paged);
    if (!paged)
        return;
    // The page number is shown one-based, so the second of three pages reads "Seite 2 von 3".
    m_pageLabel->setText(tr("Seite %1 von %2").arg(QString::number(m_page + 1), QString::number(m_pages.pageCount())));
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < m_pages.pageCount());
}

void OverOPW::previousPage()
{
    const WaitCursor wait;
    // No bounds check is needed here, because showPage clamps and the arrow buttons are disabled
    // at the ends.
    showPage(m_page - 1);
}

void OverOPW::nextPage()
{
    const WaitCursor wait;
    showPage(m_page + 1);
}

// Made like the pane's own document, so that it prints and saves the same.
const QTextDocument *OverOPW::wholeDocument()
{
    // A one-page sheet uses the pane's document itself, since that page holds the whole HTML
    // unchanged.
    if (m_pages.pageCount() == 1)
        return m_pane->document();
    // With several pages, the whole HTML is laid out once and cached until showHtml shows another
    // sheet.
    if (!m_whole) {
        const WaitCursor wait;
        m_whole.reset(m_pane->document()->clone());
        m_whole->setHtml(m_pages.whole());
    }
    return m_whole.get();
}

void OverOPW::resetYSelection(int)
{
    const SheetEntry *entry = SheetCatalogue::find(m_entries, m_code);
    // Nothing is rebuilt when the combo holds no choices. m_code names the last clicked entry, not
    // necessarily the sheet on the pane.
    if (!entry || !entry->available() || m_choices.isEmpty())
        return;
    const WaitCursor wait;
    showSheet(*entry, currentChoice(*entry));
}

void OverOPW::numbering()
{
    updateNumberingIcon();
    // Checked is stored as 0 and unchecked as 1.
    ProgramSettings::instance().writeInt(SettingId::Browser, m_numbering->isChecked() ? 0 : 1);
    // The toggle always shows the entry with code 70 in portrait, whichever entry was clicked
    // last.
    setOrientation(false);
    m_info->setText(tr("Aktueller Gesamtbestand"));
    const SheetEntry *total = SheetCatalogue::find(m_entries, 70);
    if (!total || !total->available())
        return;
    const WaitCursor wait;
    showSheet(*total, currentChoice(*total));
}

void OverOPW::updateNumberingIcon()
{
    m_numbering->setIcon(m_numbering->isChecked() ? themeIcon("format-list-ordered", QStyle::SP_FileDialogListView)
                                                  : themeIcon("format-list-unordered", QStyle::SP_FileDialogDetailedView));
}

// What the store changed shows in the sheet on the pane; an opened file stays.
void OverOPW::showCurrentAgain()
{
    // m_sheetCode is used rather than m_code, so the sheet on the pane is rebuilt even after a
    // click on an entry without a sheet.
    const SheetEntry *entry = SheetCatalogue::find(m_entries, m_sheetCode);
    if (!entry)
        return;
    const WaitCursor wait;
    // The current page is kept, and showPage clamps it if the rebuilt sheet is shorter.
    showSheet(*entry, currentChoice(*entry), m_page);
}

void OverOPW::closeWidget()
{
    // The window is only hidden, so it and its sheet remain for the next use of instance().
    hide();
}

#include "moc_OverOPW.cpp"
