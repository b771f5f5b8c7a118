/*
 * Provides the animal list dock: a letter column filters by initial, a tree view shows the rows
 * through a filter proxy, and status buttons plus a context menu choose which statuses and
 * optional columns show. The constructor reads the stored settings first, because the context
 * menu, letter column and status buttons take their checked states from them. The store's rows are
 * read once and used by both the letter column and the list. The dock then follows the store's
 * Stamm, Zuchtgruppe and Becken tables and reloads its rows on change.
 */
#include "MausList.h"

#include "AnimalListFilter.h"
#include "AnimalListModel.h"
#include "AnimalListRow.h"
#include "AppIcons.h"
#include "ContentDelegate.h"
#include "ContentStyles.h"
#include "FollowStore.h"
#include "IconButton.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SearchWidget.h"
#include "SettingIds.h"
#include "SpecialTreeView.h"
#include "StammListRow.h"
#include "StatusIcons.h"
#include "StoreStock.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Status buttons and menu entries in their order on screen.
const QList<int> StatusOrder = {0, 1, 2, 5, 3, 4};

// Only the button text and button colours are set; the letter buttons fill their background, so
// the Button colour is painted.
QPalette letterColours(const QColor &text, const QColor &button)
{
    QPalette palette;
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Button, button);
    return palette;
}

// Bold 12-pixel version of the application font, used for the chosen letter.
QFont chosenLetterFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(12);
    return font;
}
} // namespace

// readSettings must precede buildContextMenu, buildLetterColumn and buildStatusBox, which read
// m_statusFlags, m_columnFlags and m_letterIndex.
MausList::MausList(QMainWindow *parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("MausList"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    readSettings();
    buildContextMenu();

    auto *container = new QWidget(this);
    auto *outer = new QHBoxLayout(container);
    outer->setContentsMargins(4, 4, 4, 2);
    auto *right = new QVBoxLayout;
    // The rows are read once: the letters and the list both show them.
    QList<StammListRow> rows = readStoreRows();
    m_searchRow = buildSearchRow();
    m_letterColumn = buildLetterColumn(rows);
    buildView();
    m_statusBox = buildStatusBox();
    // Created hidden.
    m_search = new SearchWidget(container, true);
    m_search->hide();
    connect(m_search, &SearchWidget::showMausList, this, &MausList::downTheSearch);
    connect(m_search, &SearchWidget::openByID, this, &MausList::openTierBySearch);
    right->addWidget(m_searchRow);
    right->addWidget(m_view);
    right->addWidget(m_search);
    right->addWidget(m_statusBox);
    outer->addWidget(m_letterColumn);
    outer->addLayout(right);
    setWidget(container);

    // The view is built first, then the rows are handed over, then the stored column visibility
    // and widths are applied to the columns.
    showRows(std::move(rows));
    fillList();
    applyStoredWidths();
    // Subscribed last, so no reload can arrive before the widgets exist.
    followStore();
}

// The rows show the stock animals with their colours, breeding groups and cages.
void MausList::followStore()
{
    using G = store::TableGroup;
    ::followStore(this, ObjectDataStore::instance(), {G::Stamm, G::Zuchtgruppe, G::Becken}, [this] { reloadRows(); });
}

// The current row stays on the store's current animal, which a new animal has just become.
void MausList::reloadRows()
{
    // Re-reads and refills, then moves the current row back to the store's current animal if it
    // has an id.
    readRows();
    fillList();
    const QString current = ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed();
    if (!current.isEmpty())
        setThisCurrent(current);
}

// m_letterIndex is 0 for the A-Z button and 1 to 26 for A to Z; a stored value outside 0..26, e.g.
// 30, falls back to 0, which lists all animals.
void MausList::readSettings()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    m_letterIndex = settings.readInt(SettingId::Abcnum);
    if (m_letterIndex < 0 || m_letterIndex > 26)
        m_letterIndex = 0;
    // The flags are indexed by status number, not by screen position, and are cut to StatusCount
    // entries.
    m_statusFlags = settings.readIntList(SettingId::MlwListTyp, StatusCount).mid(0, StatusCount);
    m_colouring = settings.readInt(SettingId::ListSexColoring) != 0;
    // Only the first OptionalColumns flags are kept, one for each optional column entry in the
    // context menu.
    m_columnFlags = settings.readIntList(SettingId::VerzSec, 9).mid(0, OptionalColumns);
}

void MausList::buildContextMenu()
{
    m_menu = new QMenu(this);
    m_deleteAction = m_menu->addAction(tr("Löschen"), this, &MausList::delMe);
    m_menu->addSeparator();
    QMenu *statusMenu = m_menu->addMenu(tr("Auswahl nach Status"));
    m_statusActions = new QActionGroup(this);
    m_statusActions->setExclusive(false);
    const QStringList statusTexts = {tr("Standard"), tr("Zucht"), tr("Abgegeben"), tr("Zur Abgabe"), tr("Tod"),
                                     tr("Abgegeben/Tod")};
    // Entries follow StatusOrder on screen, while each action's data and checked state use the
    // status number; the fourth entry, Zur Abgabe, carries status 5.
    for (int i = 0; i < StatusOrder.size(); ++i) {
        QAction *action = statusMenu->addAction(statusTexts[i]);
        action->setCheckable(true);
        action->setData(StatusOrder[i]);
        action->setChecked(m_statusFlags[StatusOrder[i]] != 0);
        m_statusActions->addAction(action);
    }
    connect(m_statusActions, &QActionGroup::triggered, this, &MausList::statusPopClicked);
    m_columnMenu = m_menu->addMenu(tr("Spalten anzeigen (max.4)"));
    m_columnActions = new QActionGroup(this);
    m_columnActions->setExclusive(false);
    const QStringList columnTexts = {tr("Geburtsdatum"), tr("Geschlecht"), tr("Status"), tr("Rasse/Farbe"),
                                     tr("Gencode"), tr("Zuchtgruppe"), tr("Käfig")};
    // Unlike the status actions, these carry no data; each stands for the optional column at its
    // index.
    for (int i = 0; i < OptionalColumns; ++i) {
        QAction *action = m_columnMenu->addAction(columnTexts[i]);
        action->setCheckable(true);
        action->setChecked(m_columnFlags[i] != 0);
        m_columnActions->addAction(action);
    }
    connect(m_columnActions, &QActionGroup::triggered, this, &MausList::colsPopClicked);
    // Connected to toggled after the initial setChecked, so the start-up state does not call
    // statusIconColoring.
    m_colouringAction = m_menu->addAction(tr("Statusicons einfärben (m/w)"));
    m_colouringAction->setCheckable(true);
    m_colouringAction->setChecked(m_colouring);
    connect(m_colouringAction, &QAction::toggled, this, &MausList::statusIconColoring);
    m_menu->addSeparator();
    m_menu->addAction(tr("Eigenschaften"), this, &MausList::setOptions);
}

// Both Return in the field and the find button start searchForMe; the second button opens the
// extended search.
QWidget *MausList::buildSearchRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_searchField = new QLineEdit(row);
    connect(m_searchField, &QLineEdit::returnPressed, this, &MausList::searchForMe);
    auto *find = IconButton::push(row, AppIcons::themeIcon(QStringLiteral("edit-find")), 0, QString(), 20);
    find->setToolTip(tr("<qt><b>Suchen....</b><p>Namen des Tiers eingeben oder Teil des Namens eingeben, z. B.:<ul>"
                        "<li>\"L*\" listet alle Tiere mit \"L\" beginnend</li><li>\"*ele*\" listet alle Tiere die "
                        "\"ele\" enthalten</li><li>\"*aria\" listet alle Tiere auf \"aria\" endend</li></ul></qt>"));
    connect(find, &QPushButton::clicked, this, &MausList::searchForMe);
    auto *extended = IconButton::push(row, AppIcons::themeIcon(QStringLiteral("system-search")), 0, QString(), 20);
    extended->setToolTip(tr("<qt><b>Suchen....</b><br>Erweiterte Suchfunktionen direkt im Tierverzeichnis...</qt>"));
    connect(extended, &QPushButton::clicked, this, &MausList::downTheSearch);
    layout->addWidget(m_searchField, 10);
    layout->addWidget(find);
    layout->addWidget(extended);
    return row;
}

// A letter is offered when an animal's name (blanks simplified) begins with it.
QWidget *MausList::buildLetterColumn(const QList<StammListRow> &rows)
{
    // All 26 letters start unused; the keys are one-letter strings.
    m_letterMap.clear();
    for (char c = 'A'; c <= 'Z'; ++c)
        m_letterMap.insert(QString(QLatin1Char(c)), false);
    // Starts as a null QChar, so the first named row always differs from it.
    QChar last;
    for (const StammListRow &row : rows) {
        // Names come in order: a letter's first name stands for the rest.
        if (!row.name.isEmpty() && row.name.at(0) != last) {
            last = row.name.at(0);
            // The initial is inserted as it appears, but only the keys A to Z are read back below,
            // so any other initial enables no button.
            m_letterMap.insert(QString(last), true);
        }
    }

    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->setSpacing(1);
    // Exclusive by default, so one letter button is checked at a time; ids run 0 for A-Z and 1 to
    // 26 for the letters.
    m_letters = new QButtonGroup(this);
    auto addButton = [&](int id, const QString &text) {
        auto *button = new QPushButton(text, column);
        button->setFlat(true);
        button->setFixedSize(24, 20);
        button->setCheckable(true);
        // Needed so that the palette's Button colour is actually painted on the flat button.
        button->setAutoFillBackground(true);
        m_letters->addButton(button, id);
        layout->addWidget(button);
        return button;
    };
    // Id 0 has no map entry and is always enabled.
    QPushButton *all = addButton(0, tr("A-Z"));
    all->setToolTip(tr("Unabhängig vom Anfangsbuchstaben\nalle Tiere auflisten"));
    all->setPalette(letterPalette());
    auto *line = new QFrame(column);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    for (int id = 1; id <= 26; ++id) {
        // Maps id to letter: id 1 gives A and id 26 gives Z.
        const QString letter(QLatin1Char(char('A' + id - 1)));
        QPushButton *button = addButton(id, letter);
        // A letter missing from the map reads as false, so its button is disabled and greyed.
        const bool used = m_letterMap.value(letter);
        button->setEnabled(used);
        button->setPalette(used ? letterPalette() : emptyLetterPalette());
    }
    layout->addStretch(5);
    // Restores the stored letter; setChecked here does not emit idClicked, so the click handler is
    // not called at start-up.
    chooseLetter(m_letterIndex, true);
    connect(m_letters, &QButtonGroup::idClicked, this, &MausList::initABCListByClick);
    return column;
}

// Rows go from AnimalListModel through the AnimalListFilter proxy to the view.
void MausList::buildView()
{
    m_rows = new AnimalListModel(this);
    m_filter = new AnimalListFilter(m_rows, this);
    m_view = new SpecialTreeView(this);
    m_delegates = AnimalListRow::setUpView(*m_view, *m_filter);
    m_view->setUniformRowHeights(true);
    QHeaderView *header = m_view->header();
    // The stored setting names the column that the sort indicator starts on, always descending.
    header->setSortIndicator(ProgramSettings::instance().readInt(SettingId::MlwMinimum), Qt::DescendingOrder);
    // Enabling sorting sorts at once by the indicator, which is why the proxy is reset with
    // sort(-1) next.
    m_view->setSortingEnabled(true);
    // The rows come in the store's name order; the stored column sorts at the user's click.
    m_filter->sort(-1);
    ContentStyles &styles = ContentStyles::instance();
    // Column widths come from the content fonts measuring sample texts; the underscores add a
    // character of padding.
    header->resizeSection(AnimalListRow::Birth,
                          QFontMetrics(styles.font(1).toQFont()).horizontalAdvance(QStringLiteral("_2222/22/22")));
    header->resizeSection(AnimalListRow::Sex,
                          QFontMetrics(styles.font(2).toQFont()).horizontalAdvance(QStringLiteral("männlich_")));
    // The context menu is shown by popTheContextMenu instead of Qt's default handling.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QTreeView::clicked, this, &MausList::openThisAnimal);
    connect(m_view, &QWidget::customContextMenuRequested, this, &MausList::popTheContextMenu);
    connect(header, &QHeaderView::sectionClicked, this, &MausList::headerClicked);
}

// The button ids are status numbers, and the group is non-exclusive so that several statuses can
// be shown together.
QGroupBox *MausList::buildStatusBox()
{
    auto *box = new QGroupBox(tr("Anzeigeauswahl nach Status:"), this);
    auto *layout = new QHBoxLayout(box);
    m_statusButtons = new QButtonGroup(this);
    m_statusButtons->setExclusive(false);
    const QStringList tips = {tr("Liste aller gleichgeschlechtlich gehaltenen Tiere"), tr("Liste aller Zuchttiere"),
                              tr("Liste aller abgegebenen Tiere"), tr("Liste aller Tiere zur Abgabe"),
                              tr("Liste aller verstorbenen Tiere"),
                              tr("Liste aller abgegebenen und verstorbenen Tiere")};
    for (int i = 0; i < StatusOrder.size(); ++i) {
        const int status = StatusOrder[i];
        auto *button = IconButton::push(box, StatusIcons::icon(status), 0, tips[i]);
        button->setCheckable(true);
        button->setMaximumSize(22, 22);
        button->setChecked(m_statusFlags[status] != 0);
        m_statusButtons->addButton(button, status);
        layout->addWidget(button);
    }
    connect(m_statusButtons, &QButtonGroup::idClicked, this, &MausList::statusButtonClicked);
    return box;
}

// The widths list has the name column at index 0 and each other column at column-1, while the
// visibility flags sit at column-2; column 3 reads flag 1 and width 2. A stored width of 0 keeps
// the view's current width.
void MausList::applyStoredWidths()
{
    const QList<int> widths = ProgramSettings::instance().readIntList(SettingId::VerzCol, 8);
    for (int column = AnimalListRow::Birth; column < AnimalListRow::ColumnCount; ++column) {
        m_view->setColumnHidden(column, m_columnFlags[column - 2] == 0);
        if (widths[column - 1] != 0)
            m_view->setColumnWidth(column, widths[column - 1]);
    }
    if (widths[0] != 0)
        m_view->setColumnWidth(AnimalListRow::Name, widths[0]);
}

QPalette MausList::letterPalette()
{
    return letterColours(Qt::darkRed, QColor(255, 251, 222));
}

QPalette MausList::emptyLetterPalette()
{
    return letterColours(Qt::yellow, QColor(155, 151, 122));
}

QPalette MausList::chosenLetterPalette()
{
    return letterColours(Qt::black, QColor(255, 255, 0));
}

// Does nothing for an id outside 0..26; unchoosing restores the application font and the normal
// letter palette.
void MausList::chooseLetter(int id, bool chosen)
{
    QAbstractButton *button = m_letters->button(id);
    if (!button)
        return;
    button->setChecked(chosen);
    button->setFont(chosen ? chosenLetterFont() : QApplication::font());
    button->setPalette(chosen ? chosenLetterPalette() : letterPalette());
}

QAbstractButton *MausList::letterButton(int id) const
{
    return m_letters->button(id);
}

QAbstractButton *MausList::statusButton(int status) const
{
    return m_statusButtons->button(status);
}

// In screen order, as StatusOrder; each action's data holds its status number.
QList<QAction *> MausList::statusActions() const
{
    return m_statusActions->actions();
}

QList<QAction *> MausList::columnActions() const
{
    return m_columnActions->actions();
}

#include "moc_MausList.cpp"
