/*
 * Builds a dialog that shows the stored breed and colour terms as two trees: category rows with
 * term rows beneath, one row per term in German, US, UK, own-name, genotype and hidden ID columns.
 * The header switches between the trees and picks the list language. A click on a term row fills
 * the editing frame below, whose save button writes the typed name to the store by the term's ID
 * and then mirrors it in the tree. Changing the language stores it as a program setting and
 * rebuilds both trees, so the remembered row is dropped first. Both trees share one category table
 * keyed by category name.
 */
#include "ColTransDlg.h"

#include "ColourTermSave.h"
#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "IconButton.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StorableText.h"
#include "StoreColumns.h"
#include "StoreColourTerms.h"
#include "TRANSLATION_.h"
#include "TermLanguage.h"
#include "WriteCheck.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// These names are the category rows of both trees and also the keys of m_categories, which the two
// trees share, so the colour and breed names must stay distinct or the later fill would replace
// the other tree's item.
const QString Agouti = QStringLiteral("Agouti/Argente");
const QString Self = QStringLiteral("Self");
const QString TanFox = QStringLiteral("Tan/Fox");
const QString Solid = QStringLiteral("Solid");
const QString Bicolor = QStringLiteral("Bicolor");
const QString Pattern = QStringLiteral("Pattern");
const QString ShortHair = QStringLiteral("Short Hair");
const QString LongHair = QStringLiteral("Long Hair");

} // namespace

ColTransDlg::ColTransDlg(QWidget *parent)
    : QDialog(parent), m_colourModel(new SpecialItemModel(this)), m_breedModel(new SpecialItemModel(this))
{
    // The categories are kept as items.
    m_colourModel->setSortMovesItems(true);
    m_breedModel->setSortMovesItems(true);
    setWindowTitle(QStringLiteral("Breeds/Colors...."));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("color-management")));
    setMinimumSize(800, 600);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    m_trees = new QStackedWidget;
    m_colourTree = buildTree(m_colourModel, tr("Your Personal List"));
    m_breedTree = buildTree(m_breedModel, tr("Your Names"));
    m_colourTree->setObjectName(QStringLiteral("colourTree"));
    m_breedTree->setObjectName(QStringLiteral("breedTree"));
    // The colour tree is added first, so it is the page shown at start, matching the Colors button
    // that starts checked.
    m_trees->addWidget(m_colourTree);
    m_trees->addWidget(m_breedTree);
    connect(m_colourTree, &QTreeView::clicked, this, &ColTransDlg::aSingleClick);
    connect(m_breedTree, &QTreeView::clicked, this, &ColTransDlg::aSingleClick2);
    layout->addWidget(m_trees, 20);
    layout->addWidget(buildEditFrame());
    // The dialog's only button ends it with accept, the same result that closeEvent gives when the
    // window is closed.
    auto *closeRow = DialogButtons::closeOnly(this);
    QPushButton *close = closeRow->cancel();
    close->setDefault(true);
    close->setFocus();
    closeRow->onCancel(this, &ColTransDlg::ok_pressed);
    layout->addWidget(closeRow);
    // The order of steps matters here. buildHeader creates the language box and buildEditFrame the
    // save button, and the fills and updateSaveButton below read both. The trees must also exist
    // before the fills expand them.
    fillColorTree();
    fillBreedTree();
    updateSaveButton();
}

QWidget *ColTransDlg::buildHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(header);
    group->setExclusive(true);
    // The button ids 0 and 1 are what wstChange receives: 1 shows the colour tree and 0 the breed
    // tree.
    const std::pair<const char *, const char *> buttons[] = {{"Breeds", "view-list-tree"}, {"Colors", "color-picker"}};
    for (int id = 0; id < 2; ++id) {
        auto *button = new QPushButton(QIcon::fromTheme(QLatin1String(buttons[id].second)),
                                       QLatin1String(buttons[id].first));
        button->setObjectName(QLatin1String(buttons[id].first));
        button->setIconSize(QSize(32, 32));
        button->setCheckable(true);
        button->setChecked(id == 1);
        group->addButton(button, id);
        row->addWidget(button);
    }
    connect(group, &QButtonGroup::idClicked, this, &ColTransDlg::wstChange);
    row->addStretch();
    auto *label = new QLabel(QStringLiteral("Default Translation:"));
    label->setStyleSheet(
        QStringLiteral("background-color: yellow;border: 2px solid red;border-radius: 4px;padding: 4px;"));
    label->setMinimumWidth(150);
    label->setMaximumHeight(24);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    row->addWidget(label);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    m_language->setEditable(false);
    // The four entries follow the German, Us, Uk and Own columns, so the combo index serves
    // directly as a column number in fillTree, remember and saveCurrent.
    m_language->addItems({QStringLiteral("German"), QStringLiteral("US"), QStringLiteral("UK"),
                          QStringLiteral("Your Personal List")});
    // The index is set before the signal is connected, and activated fires only on a user's
    // choice, so building the header never calls yourAdaption.
    m_language->setCurrentIndex(listLanguage());
    connect(m_language, &QComboBox::activated, this, &ColTransDlg::yourAdaption);
    row->addWidget(m_language);
    return header;
}

QWidget *ColTransDlg::buildEditFrame()
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(tr("Original:")));
    m_template = new QComboBox;
    m_template->setObjectName(QStringLiteral("template"));
    m_template->setMinimumWidth(50);
    row->addWidget(m_template, 10);
    QPushButton *takeOverButton =
        IconButton::push(nullptr, QIcon::fromTheme(QStringLiteral("go-next")), 32,
                         QStringLiteral("Set the selected Original to your personal Translation!"));
    connect(takeOverButton, &QPushButton::clicked, this, &ColTransDlg::takeOver);
    row->addWidget(takeOverButton);
    row->addWidget(new QLabel(QStringLiteral("Your Personal Name:")));
    m_ownName = new QLineEdit;
    m_ownName->setObjectName(QStringLiteral("ownName"));
    ColumnLimit::text(m_ownName, store::TableId::Trans, col::YOUR);
    row->addWidget(m_ownName, 10);
    m_required = new MandatoryFields(this);
    m_required->require(m_ownName, {.icon = QMessageBox::Warning,
                                    .title = tr("Keine Übersetzung?"),
                                    .text = tr("Ihr Eingabefeld ist leer!\nBitte geben Sie einen gültigen Text ein")});
    m_save = IconButton::push(nullptr, QIcon::fromTheme(QStringLiteral("document-save")), 32,
                              tr("Übernimmt die Übersetzung"));
    m_save->setObjectName(QStringLiteral("save"));
    connect(m_save, &QPushButton::clicked, this, &ColTransDlg::saveCurrent);
    row->addWidget(m_save);
    return frame;
}

SpecialTreeView *ColTransDlg::buildTree(SpecialItemModel *model, const QString &ownHeader)
{
    // The labels follow the Column enum. The ID column is hidden below but stays in the model,
    // where saveCurrent reads the term's ID.
    model->setHorizontalHeaderLabels({tr("German"), tr("US"), tr("UK"), ownHeader, tr("Genotype"), tr("ID")});
    auto *tree = new SpecialTreeView;
    tree->setModel(model);
    tree->setRootIsDecorated(true);
    tree->header()->setSortIndicatorShown(true);
    tree->header()->setSortIndicator(0, Qt::DescendingOrder);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setColumnHidden(Id, true);
    tree->setAllColumnsShowFocus(true);
    tree->setIconSize(QSize(20, 12));
    return tree;
}

int ColTransDlg::listLanguage() const { return termlanguage::listLanguage(); }

void ColTransDlg::fillColorTree()
{
    fillTree(m_colourModel, {Agouti, Self, TanFox, Solid, Bicolor, Pattern}, QStringLiteral("COLOR"), true);
    // Self is expanded after the fill, which has just replaced its item in m_categories.
    m_colourTree->expand(m_categories.value(Self)->index());
}

void ColTransDlg::fillBreedTree()
{
    fillTree(m_breedModel, {ShortHair, LongHair}, QStringLiteral("BREED"), false);
    m_breedTree->expand(m_categories.value(ShortHair)->index());
}

// The terms of the kind in the order of the kind's index: equal kinds in stored order.
void ColTransDlg::fillTree(SpecialItemModel *model, const QStringList &categories, const QString &over,
                           bool skipHidden)
{
    // Each fill seeds the term store and then empties the model, so a rebuild after a language
    // change starts from fresh category items.
    ColourTermSave(ObjectDataStore::instance()).seed();
    model->removeRows(0, model->rowCount());
    for (const QString &name : categories) {
        auto *item = new QStandardItem(name);
        model->appendRow(item);
        m_categories.insert(name, item);
    }
    QList<TRANSLATION_> terms = ObjectDataStore::instance().colourTerms().getTranslationRecords();
    // The over field is both the sort key and, by its prefix COLOR or BREED, the filter that
    // splits the terms between the two trees.
    std::stable_sort(terms.begin(), terms.end(),
                     [](const TRANSLATION_ &a, const TRANSLATION_ &b) { return a.over < b.over; });
    const int language = m_language->currentIndex();
    for (const TRANSLATION_ &term : terms) {
        // Hidden terms, whose bit field starts with '1', are left out of the colour tree only; the
        // breed tree shows them.
        if (!term.over.startsWith(over) || (skipHidden && term.bit.startsWith(QLatin1Char('1'))))
            continue;
        QList<QStandardItem *> cells;
        // The cell order matches the Column enum; simplified trims the ends and collapses inner
        // runs of whitespace to one blank.
        for (const QString &text : {term.ger, term.us, term.en, term.your, term.gen, term.id})
            cells.append(new QStandardItem(text.simplified()));
        // The column of the chosen list language is highlighted; with index 3 that is the own-name
        // column.
        cells[language]->setBackground(Qt::yellow);
        categoryItem(term.kat, categories)->appendRow(cells);
    }
}

// The first category of the tree takes what no rule of the tree places.
QStandardItem *ColTransDlg::categoryItem(const QString &kat, const QStringList &categories) const
{
    // The rules are tried in this order, and the first text contained in kat wins, so a kat
    // holding both "ep" and "AA" goes under Bicolor. Matching is case-sensitive, so "aa" and "AA"
    // differ. A category that belongs to the other tree falls back to the first one: in the breed
    // tree, kat "aa" goes under Short Hair.
    const std::pair<const char *, const QString *> rules[] = {
        {"ep", &Bicolor}, {"AA", &Agouti}, {"aa", &Self},         {"ar", &Solid},
        {"tan", &TanFox}, {"ZEICH", &Pattern}, {"KURZ", &ShortHair}, {"LANG", &LongHair}};
    for (const auto &[part, category] : rules) {
        if (kat.contains(QLatin1String(part)))
            return m_categories.value(categories.contains(*category) ? *category : categories.first());
    }
    return m_categories.value(categories.first());
}

void ColTransDlg::aSingleClick(const QModelIndex &index) { remember(index); }

void ColTransDlg::aSingleClick2(const QModelIndex &index) { remember(index); }

// A category row leaves the remembered row and the editing frame as they were.
void ColTransDlg::remember(const QModelIndex &index)
{
    // Rows without a valid parent are category rows, which hold no term.
    if (!index.isValid() || !index.parent().isValid())
        return;
    // The German cell is remembered so that siblingAtColumn can reach any other cell of the row.
    m_row = index.siblingAtColumn(German);
    m_template->clear();
    for (const int column : {German, Us, Uk})
        m_template->addItem(m_row.siblingAtColumn(column).data().toString().simplified());
    // With the own list chosen (index 3), no original is preselected; otherwise the original in
    // the list language is.
    m_template->setCurrentIndex(m_language->currentIndex() < 3 ? m_language->currentIndex() : -1);
    m_ownName->setText(m_row.siblingAtColumn(Own).data().toString());
}

void ColTransDlg::takeOver()
{
    // An empty original, as when no row is remembered, leaves the typed name untouched.
    if (!m_template->currentText().isEmpty())
        m_ownName->setText(m_template->currentText());
}

void ColTransDlg::saveCurrent()
{
    const int language = m_language->currentIndex();
    if (!m_row.isValid()) {
        MessageBoxes::warning(this, tr("Fehler..."),
                              tr("Die Übersetzung konnte keinem Eintrag zugeordnet werden!\nKEINE SICHERUNG MÖGLICH..."));
        return;
    }
    // An empty name would wipe the term; German terms are the built-in ones.
    if (!m_required->confirm() || !StorableText::check(this))
        return;
    // This returns only after the checks have run, so the German column is never written, while an
    // empty name still raises its warning.
    if (language == German)
        return;
    // The check is created before the store call and asked afterwards; its answer decides whether
    // the tree cell is updated.
    const WriteCheck check;
    // The term is addressed by the hidden ID cell, and the language index tells the store which
    // wording to replace.
    ObjectDataStore::instance().colourTerms().setTranslationText(m_row.siblingAtColumn(Id).data().toString(), m_ownName->text(),
                                                   language);
    if (!check.ok())
        return; // told by the store; the tree keeps the stored term, the field the typed one
    // The row comes from one of the dialog's own models, so dropping const only lets the dialog
    // edit its own cell.
    auto *model = const_cast<QAbstractItemModel *>(m_row.model());
    // The stored name is mirrored in the list-language column of the same row, so the tree matches
    // the store without a rebuild.
    model->setData(m_row.siblingAtColumn(language), m_ownName->text());
}

void ColTransDlg::wstChange(int id)
{
    // The remembered row belongs to the tree being left, so it is dropped on every switch.
    m_trees->setCurrentWidget(id == 1 ? static_cast<QWidget *>(m_colourTree) : m_breedTree);
    forgetRow();
}

void ColTransDlg::yourAdaption(int language)
{
    // The new index is saved as the Whichlist setting; the rebuilds below take the language from
    // the box itself, which activated has already changed.
    ProgramSettings::instance().writeInt(SettingId::Whichlist, language);
    forgetRow(); // its model row is rebuilt below
    // Both trees are rebuilt so that in each of them the highlighted column moves to the new
    // language.
    fillBreedTree();
    fillColorTree();
    updateSaveButton();
}

void ColTransDlg::forgetRow()
{
    // Clearing the index and both fields keeps saveCurrent from writing to a row that was rebuilt
    // away or is no longer shown.
    m_row = QModelIndex();
    m_template->clear();
    m_ownName->clear();
}

// Saving stores nothing while German is chosen, so it is not offered then.
void ColTransDlg::updateSaveButton() { m_save->setEnabled(m_language->currentIndex() != German); }

void ColTransDlg::ok_pressed() { accept(); }

void ColTransDlg::closeEvent(QCloseEvent *event)
{
    // Closing the window accepts, just like the Close button, so callers see the same result
    // either way.
    accept();
    event->accept();
}

#include "moc_ColTransDlg.cpp"
