/*
 * Shows the imported ancestors in two lists, mothers on side 0 and fathers on side 1, and lets the
 * user assign each one and its breeder. addAhne matches every row against an index of the folder,
 * built once, and marks the relation and breeder cells with a state under StateRole. The per-side
 * context menus change the hidden Id and Hid cells through menuRow, cell, setCell and setState.
 * "&Übernehmen" gathers all rows, asks the breeder questions and then runs PedigreeAssignSave as
 * one write. "Kein Stammbaum" only links the new animal's parents. Both accept the dialog only
 * when the write succeeds.
 */
#include "BaumPreviewDlg.h"

#include "AhnenSelectDlg.h"
#include "AnimalKey.h"
#include "BreederSelectDlg.h"
#include "DialogButtons.h"
#include "FREMDTIER_.h"
#include "ListKindIcon.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PedigreeAssignSave.h"
#include "PedigreeIcons.h"
#include "PedigreeSectionParser.h"
#include "STAMMTIER_.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "SunkenLine.h"
#include "TemplateText.h"
#include "WaitCursor.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// States stored under StateRole: "open" and "decided" for the user's choice, "S" and "F" for an
// ancestor matched to a stock or foreign animal.
const QString StateDecided = QStringLiteral("decided");
const QString StateOpen = QStringLiteral("open");
const QString StateStock = QStringLiteral("S");
const QString StateForeign = QStringLiteral("F");

// Any state other than S, F or decided shows the open picture.
QIcon stateIcon(const QString &state)
{
    if (state == StateStock)
        return ListKindIcon::stock();
    if (state == StateForeign)
        return ListKindIcon::foreign();
    return state == StateDecided ? PedigreeIcons::decided() : PedigreeIcons::open();
}

} // namespace

BaumPreviewDlg::BaumPreviewDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Zuordnung/Anlegen von Ahnentieren/Züchtern..."));
    auto *layout = new QVBoxLayout(this);
    auto *help = new QLabel(
        tr("<qt>Klicken Sie mit der rechten Maustaste auf das Tier, das Sie zuordnen oder neu anlegen wollen.<br>"
           "<b>Beachten Sie:</b><ol><li>Um ein Tier neu übernehmen zu können, muß zuvor der Züchter festgelegt "
           "werden</li><li>Übernehmen Sie z. B. den Vater als bereits bekanntes Tier aus Ihrer Datenbank, so sind "
           "auch alle nachfolgenden Ahnen bereits bekannt und müssen nicht mehr zugeordnet werden</li></ol></qt>"),
        this);
    help->setWordWrap(true);
    layout->addWidget(help);
    // Side 0 is the mother list and side 1 the father list; every two-element member array uses
    // this index.
    layout->addWidget(buildList(0));
    layout->addWidget(buildList(1));
    QFrame *line = SunkenLine::create(this);
    line->setLineWidth(1);
    layout->addWidget(line);
    layout->addWidget(buildButtons());
    // The actions exist from the start, but popMenu adds them to a menu only on the first
    // right-click of each side.
    createActions();
}

BaumPreviewDlg::~BaumPreviewDlg() = default;

SpecialTreeView *BaumPreviewDlg::buildList(int side)
{
    auto *model = new SpecialItemModel(this);
    model->setHorizontalHeaderLabels({tr("VB"), tr("Name"), tr("Zuchtname/Züchter"), tr("geboren"), tr("verstorben"),
                                      tr("abgegeben"), tr("Rasse/Farbe"), tr("ZB-Nr."), tr("Auszeichnungen"),
                                      tr("VBbez"), tr("ID"), tr("HID")});
    auto *view = new SpecialTreeView(this);
    view->setObjectName(side == 0 ? QStringLiteral("mothers") : QStringLiteral("fathers"));
    view->setModel(model);
    view->setRootIsDecorated(true);
    view->setAllColumnsShowFocus(true);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Descending by relation code, as in the import tab.
    view->sortByColumn(Relation, Qt::DescendingOrder);
    // Path, Id and Hid are data for the save, not for the user; they stay in the model and are
    // read through cell().
    for (int column : {Path, Id, Hid})
        view->setColumnHidden(column, true);
    // A separate slot per side tells popMenu which list was clicked.
    if (side == 0)
        connect(view, &QWidget::customContextMenuRequested, this, &BaumPreviewDlg::popTheContextMenu);
    else
        connect(view, &QWidget::customContextMenuRequested, this, &BaumPreviewDlg::popTheContextMenu2);
    m_views[side] = view;
    m_models[side] = model;
    return view;
}

QWidget *BaumPreviewDlg::buildButtons()
{
    auto *buttons = new DialogButtons(this);
    auto *markNew = new QPushButton(PedigreeIcons::markNew(), tr("&Alle \"Unbekannten\" als NEU markieren"), buttons);
    markNew->setToolTip(tr("Alle \"Unbekannten\"-Ahnen und -Züchter werden als \"Neu-Eintrag\" markiert!"));
    connect(markNew, &QPushButton::clicked, this, &BaumPreviewDlg::ok_new_pressed);
    buttons->addLeft(markNew);
    QPushButton *none = buttons->addButton(PedigreeIcons::noPedigree(), tr("&Kein Stammbaum importieren"));
    connect(none, &QPushButton::clicked, this, &BaumPreviewDlg::none_pressed);
    buttons->addOk();
    buttons->onOk(this, &BaumPreviewDlg::ok_pressed);
    QPushButton *cancel = buttons->addButton(tr("Import &Abbrechen"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Cancel is the default button, so pressing Enter never starts the write.
    cancel->setDefault(true);
    cancel->setFocus();
    return buttons;
}

void BaumPreviewDlg::createActions()
{
    // Side 0 actions call the plain slots and side 1 actions the slots ending in "2", which pass
    // the side on.
    const auto make = [this](const QString &text, void (BaumPreviewDlg::*slot)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_newId[0] = make(tr("Tier neu anlegen"), &BaumPreviewDlg::doNewID);
    m_newHid[0] = make(tr("Züchter neu anlegen"), &BaumPreviewDlg::doNewHID);
    m_selectId[0] = make(tr("Tier auswählen"), &BaumPreviewDlg::doSelectID);
    m_selectHid[0] = make(tr("Züchter auswählen"), &BaumPreviewDlg::doSelectHID);
    m_newId[1] = make(tr("Tier neu anlegen"), &BaumPreviewDlg::doNewID2);
    m_newHid[1] = make(tr("Züchter neu anlegen"), &BaumPreviewDlg::doNewHID2);
    m_selectId[1] = make(tr("Tier auswählen"), &BaumPreviewDlg::doSelectID2);
    m_selectHid[1] = make(tr("Züchter auswählen"), &BaumPreviewDlg::doSelectHID2);
}

void BaumPreviewDlg::addMutterAhne(IMPORTZEILE_ ahne, IMPORTZUECHTER_ breeder) { addAhne(0, ahne, breeder); }

void BaumPreviewDlg::addVaterAhne(IMPORTZEILE_ ahne, IMPORTZUECHTER_ breeder) { addAhne(1, ahne, breeder); }

// The folder is read once, at the first row; every row is then matched in the index.
void BaumPreviewDlg::addAhne(int side, const IMPORTZEILE_ &ahne, const IMPORTZUECHTER_ &breeder)
{
    // Built on the first row of either side and reused for every later row.
    if (!m_index)
        m_index = std::make_unique<ImportMatchIndex>(ObjectDataStore::instance().foreign().getImportMatchIndex());
    const auto &t = ahne.texts;
    const QString path = t[0];
    QList<QStandardItem *> cells;
    // The cells come from the fixed IMPORTZEILE_ order: t[0] path, t[1] name, t[2] to t[4] dates,
    // t[5], t[7] and t[9] colour fields, t[11] studbook, t[12] awards. The last two cells start
    // empty for Id and Hid.
    for (const QString &text : {PedigreeSectionParser::relationCode(path), t[1], breeder.clan, t[2], t[3], t[4],
                                ObjectDataStore::getColorNamesText(t[7], t[5], t[9]), t[11], t[12], path,
                                QString(), QString()})
        cells.append(new SpecialItem(text));
    QString relationState = StateOpen;
    QString breederState = StateOpen;
    // Foreign animals are searched first by name, sex text t[13] and clan. The stock search runs
    // only when that finds nothing, and relationState names whichever search ran last.
    QStringList found = m_index->duplicates(ImportMatchIndex::Kind::Foreign, t[1], t[13], breeder.clan);
    relationState = StateForeign;
    if (found.isEmpty()) {
        found = m_index->duplicates(ImportMatchIndex::Kind::Stock, t[1], t[13], breeder.clan);
        relationState = StateStock;
    }
    // A match needs two texts, the animal key and its origin key, and then the breeder is settled
    // too. With fewer than two texts the relation goes back to open.
    if (found.size() >= 2) {
        cells[Id]->setText(found[0].trimmed());
        cells[Hid]->setText(found[1].trimmed());
        breederState = StateDecided;
    } else {
        relationState = StateOpen;
        // Without an animal match, the breeder can still be found by clan. An empty origin leaves
        // the breeder open.
        const QString origin = m_index->originByClan(breeder.clan).trimmed();
        cells[Hid]->setText(origin);
        if (!origin.isEmpty())
            breederState = StateDecided;
    }
    cells[Relation]->setIcon(stateIcon(relationState));
    cells[Relation]->setData(relationState, StateRole);
    cells[Breeder]->setIcon(stateIcon(breederState));
    cells[Breeder]->setData(breederState, StateRole);
    // Salutation, name and "street, place" become three child rows under the relation cell;
    // menuRow maps a click on them back to this ancestor.
    const QList<std::pair<QString, QString>> address{
        {tr("Anrede:"), breeder.salutation},
        {tr("Name:"), breeder.name},
        {tr("Anschrift:"), breeder.street + QStringLiteral(", ") + breeder.place}};
    for (const auto &[label, value] : address)
        cells[Relation]->appendRow({new SpecialItem, new SpecialItem, new SpecialItem(label), new SpecialItem(value)});
    m_models[side]->appendRow(cells);
    // Stored by path for the save and for BreederSelectDlg; a later row with the same path
    // replaces the earlier entry here.
    m_ahnenByPath.insert(path, ahne);
    m_breederByPath.insert(path, breeder);
}

// A missing item, such as a row past the end, reads as empty; setCell and setState then do
// nothing.
QString BaumPreviewDlg::cell(int side, int row, int column) const
{
    const QStandardItem *item = m_models[side]->item(row, column);
    return item ? item->text() : QString();
}

void BaumPreviewDlg::setCell(int side, int row, int column, const QString &text)
{
    if (QStandardItem *item = m_models[side]->item(row, column))
        item->setText(text);
}

void BaumPreviewDlg::setState(int side, int row, int column, const QString &state)
{
    if (QStandardItem *item = m_models[side]->item(row, column)) {
        item->setIcon(stateIcon(state));
        item->setData(state, StateRole);
    }
}

void BaumPreviewDlg::popTheContextMenu(const QPoint &) { popMenu(0); }

void BaumPreviewDlg::popTheContextMenu2(const QPoint &) { popMenu(1); }

void BaumPreviewDlg::popMenu(int side)
{
    const QModelIndex current = m_views[side]->currentIndex();
    if (!current.isValid())
        return;
    // Stored because the actions fire after the menu closes and must act on the row that was
    // clicked.
    m_menuIndex[side] = current;
    if (!m_menus[side]) {
        m_menus[side] = new QMenu(this);
        m_menus[side]->addAction(m_newId[side]);
        m_menus[side]->addAction(m_selectId[side]);
        m_menus[side]->addSeparator();
        m_menus[side]->addAction(m_newHid[side]);
        m_menus[side]->addAction(m_selectHid[side]);
    }
    m_menus[side]->exec(QCursor::pos());
}

// An address row under an ancestor stands for its ancestor.
int BaumPreviewDlg::menuRow(int side) const
{
    // Without a stored index the current index is used. Example: a click on the "Name:" child of
    // row 3 climbs to its parent and gives 3.
    QModelIndex index = m_menuIndex[side].isValid() ? m_menuIndex[side] : m_views[side]->currentIndex();
    if (!index.isValid())
        return -1;
    while (index.parent().isValid())
        index = index.parent();
    return index.row();
}

void BaumPreviewDlg::doNewID() { newId(0); }
void BaumPreviewDlg::doNewHID() { newHid(0); }
void BaumPreviewDlg::doSelectID() { selectId(0); }
void BaumPreviewDlg::doSelectHID() { selectHid(0); }
void BaumPreviewDlg::doNewID2() { newId(1); }
void BaumPreviewDlg::doNewHID2() { newHid(1); }
void BaumPreviewDlg::doSelectID2() { selectId(1); }
void BaumPreviewDlg::doSelectHID2() { selectHid(1); }

void BaumPreviewDlg::newId(int side)
{
    const int row = menuRow(side);
    if (row < 0)
        return;
    // An empty Id is what "&Übernehmen" treats as unassigned and creates; the decided picture only
    // shows that the user chose it.
    setCell(side, row, Id, QString());
    setState(side, row, Relation, StateDecided);
}

void BaumPreviewDlg::newHid(int side)
{
    const int row = menuRow(side);
    if (row < 0)
        return;
    setCell(side, row, Hid, QString());
    setState(side, row, Breeder, StateDecided);
}

void BaumPreviewDlg::selectId(int side)
{
    const int row = menuRow(side);
    if (row < 0)
        return;
    // The flag passed to the selection is true when the path ends in "m", that is, for a female
    // ancestor.
    AhnenSelectDlg select(this, cell(side, row, Path).endsWith(QLatin1Char('m')));
    // A cancelled or empty selection leaves the row unchanged.
    if (select.exec() != QDialog::Accepted || select.tierId().isEmpty())
        return;
    const QString key = select.tierId();
    ObjectDataStore &store = ObjectDataStore::instance();
    setCell(side, row, Id, key);
    // The key's kind picks the table. The breeder then comes from the chosen animal's own record,
    // so Id and Hid are settled together.
    if (AnimalKey::isForeign(key)) {
        setState(side, row, Relation, StateForeign);
        setCell(side, row, Hid, store.foreign().getFremdtier(key).clan.trimmed());
    } else {
        setState(side, row, Relation, StateStock);
        setCell(side, row, Hid, store.stock().getStammtier(key).herkunft.trimmed());
    }
    setState(side, row, Breeder, StateDecided);
}

void BaumPreviewDlg::selectHid(int side)
{
    const int row = menuRow(side);
    if (row < 0)
        return;
    // The imported breeder stored for this row's path is passed in as the defaults.
    BreederSelectDlg select(this, m_breederByPath.value(cell(side, row, Path)), tr("Züchter"));
    if (select.exec() != QDialog::Accepted || select.herkunftId().isEmpty())
        return;
    // This can also be the dialog's NewOrigin marker when the user chose to create the breeder.
    setCell(side, row, Hid, select.herkunftId());
    setState(side, row, Breeder, StateDecided);
}

// Only the pictures change: "&Übernehmen" creates every unassigned entry anyway.
void BaumPreviewDlg::ok_new_pressed()
{
    // Only empty cells change; assigned animals and breeders are left as they are.
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < m_models[side]->rowCount(); ++row) {
            if (cell(side, row, Id).isEmpty()) {
                setCell(side, row, Id, QString());
                setState(side, row, Relation, StateDecided);
            }
            if (cell(side, row, Hid).isEmpty()) {
                setCell(side, row, Hid, QString());
                setState(side, row, Breeder, StateDecided);
            }
        }
    }
}

// The ancestors, their breeders and all the parents are one change: after a
// failed write the tables and the assignment are as before, for another try.
void BaumPreviewDlg::ok_pressed()
{
    // Rows are collected mothers first, in model order, with the stored ancestor and breeder of
    // each path and the current Id and Hid texts.
    QList<PedigreeAssignSave::Row> rows;
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < m_models[side]->rowCount(); ++row) {
            const QString path = cell(side, row, Path);
            rows.append({path, m_ahnenByPath.value(path), m_breederByPath.value(path), cell(side, row, Id),
                         cell(side, row, Hid)});
        }
    }
    // The callback asks whether an imported breeder designation means the folder's entry of that
    // name; it returns true only for "&Ja", button 0.
    PedigreeAssignSave save(ObjectDataStore::instance(), [this](const QString &designation) {
        return MessageBoxes::information(
                   this, tr("Herkunft"),
                   fillTemplate(tr("Ist der Züchter mit der Import-Bezeichnung\n%1\nderselbe, der unter dieser "
                                   "Bezeichnung in Ihrer Datenbank eingetragen ist?"),
                                {designation}),
                   {tr("&Ja"), tr("&Nein, bitte neu anlegen")}) == 0;
    });
    // All breeder questions are asked before the write, so no dialog pops up under the wait cursor
    // in the middle of the change.
    const PedigreeAssignSave::SameOrigins same = save.askBreeders(rows);
    Result<PedigreeAssignSave::Linked> outcome = Error{};
    {
        const WaitCursor busy;
        // On failure the dialog stays open with its assignment unchanged, so the user can try
        // again.
        outcome = save.run(rows, m_newAnimal, same);
    }
    if (!outcome)
        return; // the store has told the user
    // at counts rows in the same side-then-row order as the collecting loop, so rows[at] belongs
    // to this cell. The Id cells then show the keys held in rows after the run.
    int at = 0;
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < m_models[side]->rowCount(); ++row, ++at)
            setCell(side, row, Id, rows[at].id);
    }
    // The parent conflicts the save reports are listed before the dialog closes.
    report(outcome->kept, outcome->refused);
    accept();
}

void BaumPreviewDlg::none_pressed()
{
    // Without a new animal nothing is written and the dialog just closes as accepted. With one,
    // only its parents from the "m" and "v" rows are linked, and the callback answers no to any
    // breeder question.
    if (!m_newAnimal.isEmpty()) {
        const ELTERN_ parents = getEltern();
        const Result<PedigreeAssignSave::Linked> outcome =
            PedigreeAssignSave(ObjectDataStore::instance(), [](const QString &) { return false; })
                .linkImported(m_newAnimal, parents.mother, parents.father);
        if (!outcome)
            return; // the store has told the user
        report(outcome->kept, outcome->refused);
    }
    accept();
}

void BaumPreviewDlg::report(const QStringList &kept, const QStringList &refused)
{
    // When nothing was kept or refused, no message appears.
    if (kept.isEmpty() && refused.isEmpty())
        return;
    QString text = QStringLiteral("<qt>");
    const auto list = [&text](const QString &caption, const QStringList &lines) {
        if (lines.isEmpty())
            return;
        // The captions and lines are escaped because they go into rich text.
        text += QStringLiteral("<b>") + caption.toHtmlEscaped() + QStringLiteral("</b><ul>");
        for (const QString &line : lines)
            text += QStringLiteral("<li>") + line.toHtmlEscaped() + QStringLiteral("</li>");
        text += QStringLiteral("</ul>");
    };
    list(tr("Ihre Datenbank nennt andere Eltern als die Datei; Ihre Einträge bleiben:"), kept);
    list(tr("Nicht eingetragen:"), refused);
    MessageBoxes::information(this, tr("Stammbaum"), text + QStringLiteral("</qt>"));
}

QString BaumPreviewDlg::parentAt(int side, const QString &path) const
{
    QString found;
    int count = 0;
    // Counts the matching rows so that an unclear path gives no parent: no "m" row, or two of
    // them, both yield an empty mother.
    for (int row = 0; row < m_models[side]->rowCount(); ++row) {
        if (cell(side, row, Path) == path) {
            found = cell(side, row, Id);
            ++count;
        }
    }
    return count == 1 ? found : QString();
}

ELTERN_ BaumPreviewDlg::getEltern() const
{
    ELTERN_ parents;
    parents.id = QStringLiteral("");
    // Given how BaumImportWidget splits paths by their first letter, "m" can only be in the mother
    // list and "v" only in the father list.
    parents.mother = parentAt(0, QStringLiteral("m"));
    parents.father = parentAt(1, QStringLiteral("v"));
    return parents;
}

#include "moc_BaumPreviewDlg.cpp"
