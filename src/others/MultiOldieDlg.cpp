/*
 * Lists every foreign-bred animal that shares the given key's name, one row each, with a checkbox
 * on the Name cell. A right-click marks the row to keep by setting StayRole to 1 on its Name item
 * and colouring it orange. popTheContextMenu clears any earlier mark first, so at most one row is
 * ever marked. Left clicks and markAll tick rows other than the marked one. reduce passes the
 * ticked keys and the kept key to ForeignDuplicateDeletion, reports parents reset to unknown and
 * how many records were deleted, then accepts.
 */
#include "MultiOldieDlg.h"

#include "AnimalKey.h"
#include "COLOR_.h"
#include "DialogButtons.h"
#include "FREMDTIER_.h"
#include "ForeignDuplicateDeletion.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QColor MarkColour(255, 196, 136);

// A blank key or "n" gives an empty cell. Otherwise the name comes from the foreign store for
// foreign keys and from the animal store for all others, shown as "Name (key)".
QString parentText(const QString &key)
{
    const QString simple = key.trimmed();
    if (simple.isEmpty() || simple == QLatin1String("n"))
        return QString();
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString name = AnimalKey::isForeign(simple) ? store.foreign().getFremdtierName(simple) : store.animals().getTierName(simple);
    return fillTemplate(QStringLiteral("%1 (%2)"), {name, simple});
}
} // namespace

MultiOldieDlg::MultiOldieDlg(QWidget *parent, const QString &key) : QDialog(parent)
{
    setWindowTitle(tr("Beseitigung von Mehrfacheinträgen..."));
    setMinimumSize(650, 500);
    auto *intro = new QLabel(
        tr("<html><b>Vorgehensweise</b>:<p><ol><li>Das Tier, das in der Datenbank verbleiben soll, bitte mit der "
           "rechten Maustaste anklicken und über das Menü markieren</li><li>Alle Tiere, die durch die Daten des "
           "markierten Tieres ersetzt werden sollen, bitte per Mausklick auf das Kästchen \"abhaken\"</li><li>Den "
           "Knopf \"Reduzieren\" drücken</li><ol><br></html>"),
        this);
    intro->setWordWrap(true);
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {tr("Name"), tr("geboren"), tr("Rasse/Farbe"), tr("Züchter"), tr("Mutter"), tr("Vater"), tr("ID")});
    m_view = new SpecialClickTreeView(this);
    m_view->setModel(m_model);
    m_view->setIconSize(QSize(20, 20));
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setRootIsDecorated(false);
    m_view->header()->setSectionResizeMode(Born, QHeaderView::ResizeToContents);
    connect(m_view, &SpecialClickTreeView::leftClick, this, &MultiOldieDlg::indexLeftClicked);
    connect(m_view, &QWidget::customContextMenuRequested, this, &MultiOldieDlg::popTheContextMenu);

    ObjectDataStore &store = ObjectDataStore::instance();
    QFont bold = font();
    bold.setBold(true);
    // Each id is trimmed before the lookup and stored trimmed in the ID column, which reduce later
    // reads back as the key.
    for (const QString &sameName : store.foreign().getFremdtierIdsSameName(key)) {
        const QString id = sameName.trimmed();
        const FREMDTIER_ animal = store.foreign().getFremdtier(id);
        QList<QStandardItem *> row;
        auto *name = new QStandardItem(animal.name);
        name->setFont(bold);
        name->setCheckable(true);
        name->setCheckState(Qt::Unchecked);
        // Every row starts unmarked; markedRow finds the kept row by this role alone.
        name->setData(0, StayRole);
        row << name << new QStandardItem(animal.birthText) << new QStandardItem(store.foreign().getFremdtierColor(id).namesText)
            << new QStandardItem(animal.breederName) << new QStandardItem(parentText(animal.mother))
            << new QStandardItem(parentText(animal.father)) << new QStandardItem(id);
        m_model->appendRow(row);
    }

    auto *all = new QPushButton(tr("A&lle markieren"), this);
    auto *reduceButton = new QPushButton(tr("&Reduzieren"), this);
    connect(all, &QPushButton::clicked, this, &MultiOldieDlg::markAll);
    connect(reduceButton, &QPushButton::clicked, this, &MultiOldieDlg::reduce);
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &MultiOldieDlg::ok_pressed);
    buttons->addLeft(all);
    buttons->addLeftStretch();
    buttons->addLeft(reduceButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_view, 1);
    layout->addWidget(buttons);
}

void MultiOldieDlg::ok_pressed() { accept(); }

int MultiOldieDlg::markedRow() const
{
    // Returns the first row whose StayRole is 1, or -1 when nothing is marked yet.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row, Name)->data(StayRole).toInt() == 1)
            return row;
    return -1;
}

void MultiOldieDlg::setMark(int row, bool marked)
{
    QStandardItem *first = m_model->item(row, Name);
    first->setData(marked ? 1 : 0, StayRole);
    // Stopping before Key leaves the ID cell unpainted; unmarking resets the other cells to white.
    for (int column = 0; column < Key; ++column)
        m_model->item(row, column)->setBackground(marked ? MarkColour : QColor(Qt::white));
    first->setIcon(marked ? themeIcon("emblem-favorite", QStyle::SP_DialogApplyButton) : QIcon());
    // The kept row is unticked here, so it cannot stay ticked as one of the animals to replace.
    if (marked)
        first->setCheckState(Qt::Unchecked);
}

void MultiOldieDlg::markAll()
{
    const int marked = markedRow();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (row != marked)
            m_model->item(row, Name)->setCheckState(Qt::Checked);
}

void MultiOldieDlg::indexLeftClicked(const QModelIndex &index)
{
    if (!index.isValid()) {
        m_view->setCurrentIndex(QModelIndex());
        return;
    }
    // Clicks on the kept row are ignored. A click anywhere else in a row toggles that row's Name
    // checkbox, so the box need not be hit exactly.
    if (index.row() == markedRow())
        return;
    QStandardItem *first = m_model->item(index.row(), Name);
    first->setCheckState(first->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void MultiOldieDlg::popTheContextMenu(const QPoint &)
{
    const QModelIndex current = m_view->currentIndex();
    // The menu acts on the current index, not on the clicked point. Answer 0 is "Ja"; any other
    // answer leaves the marks as they are.
    if (!current.isValid())
        return;
    const int answer = MessageBoxes::question(this, tr("Verbleibt..."), tr("Dieses Tier soll in der Datenbank verbleiben?"),
                                              {tr("&Ja"), tr("&Nein")});
    if (answer != 0)
        return;
    // The earlier mark is removed before the new one is set, which keeps the single-mark rule.
    const int former = markedRow();
    if (former >= 0)
        setMark(former, false);
    setMark(current.row(), true);
    m_view->setCurrentIndex(QModelIndex());
}

void MultiOldieDlg::reduce()
{
    const int marked = markedRow();
    if (marked < 0) {
        MessageBoxes::information(this, tr("Oups..."),
                                  tr("Sie haben kein Tier festgelegt, das in der Datenbank verbleiben soll?\nBitte legen "
                                     "Sie zuerst mit einem Klick mit der rechten Maustaste\ndas entsprechende Tier fest."));
        return;
    }
    QStringList ticked;
    // The kept row is skipped even if it is somehow checked, so it can never be deleted.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (row != marked && m_model->item(row, Name)->checkState() == Qt::Checked)
            ticked.append(m_model->item(row, Key)->text().trimmed());
    if (ticked.isEmpty()) {
        MessageBoxes::information(
            this, tr("Oups..."),
            tr("<html>Sie haben kein Tier festgelegt, das ersetzt werden soll?<br><br>Bitte markieren (\"Haken "
               "setzen\") Sie mindestens <b>EIN</b> Tier,<br> das durch das <font color=#FF8040><b>ORANGE</b></font> "
               "Hinterlegte ersetzt werden soll!</html>"));
        return;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString stays = m_model->item(marked, Key)->text().trimmed();
    // A failed write (told by the store) leaves every animal as it was; the dialog stays.
    const Result<ForeignDuplicateDeletion::Removed> reduced = ForeignDuplicateDeletion(store).remove(ticked, stays);
    // A failed removal returns without a message here and keeps the dialog open, so the user can
    // try again.
    if (!reduced)
        return;
    const QStringList &ownParents = reduced->ownParents;
    const int deleted = reduced->deleted;
    // Parent names are looked up in the animal store and escaped before they go into the rich-text
    // warning.
    if (!ownParents.isEmpty()) {
        QStringList names;
        for (const QString &key : ownParents)
            names.append(fillTemplate(QStringLiteral("%1 (%2)"), {store.animals().getTierName(key), key}).toHtmlEscaped());
        MessageBoxes::warning(this, tr("Eigener Elternteil"),
                              fillTemplate(tr("<qt>Diese Tiere wären ihr eigener Elternteil geworden; dort steht jetzt "
                                              "\"unbekannt\":<br>%1</qt>"),
                                           {names.join(QStringLiteral("<br>"))}));
    }
    // Only exactly one deletion uses the singular text. For example, 3 gives "Es wurden 3
    // überzählige Datensätze gelöscht!", and 0 would also take the plural form.
    MessageBoxes::information(this, tr("Fertig!"),
                              deleted == 1 ? tr("Es wurde ein überzähliger Datensatz gelöscht!")
                                           : fillTemplate(tr("Es wurden %1 überzählige Datensätze gelöscht!"),
                                                          {QString::number(deleted)}));
    accept();
}

#include "moc_MultiOldieDlg.cpp"
