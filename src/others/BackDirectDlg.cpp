/*
 * Lists every take-back of one animal as a two-level tree. Each top row is the original sale, with
 * its hand-over date, price, buyer name and hidden take-back ID, and its single child row is the
 * return, with its date, price and remark. fillList builds the tree from the store's sales. reload
 * rebuilds it whenever the store reports a change to take-backs or buyers. The menu commands only
 * write through the store or open other dialogs and never touch the model. m_current is set when
 * the menu pops up and is always resolved to its top row, so either row of a pair acts on the same
 * take-back.
 */
#include "BackDirectDlg.h"

#include "BackModDlg.h"
#include "DateArithmetic.h"
#include "DialogButtons.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RUECKNAHME_.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StatusWindows.h"
#include "StoreAddresses.h"
#include "StoreSales.h"
#include "TreeViewState.h"

#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Sorting goes by the parsed date, not by the text. A text that does not parse stores a null QDate
// as its sort key.
QStandardItem *dateItem(const QString &text)
{
    auto *item = new SpecialItem(text);
    const QDate day = parseDate(text);
    item->setData(day.isValid() ? day : QDate(), SpecialItem::SortKeyRole);
    return item;
}

// The first line with text, marked as cut; empty without one.
QString firstRemarkLine(const QString &remark)
{
    // Example: "\n \nFirst\nmore" skips the blank lines and gives "First...". A one-line remark
    // gets the dots too, and a remark of blank lines only gives an empty cell.
    for (const QString &line : remark.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            return line + QStringLiteral("...");
    return {};
}
} // namespace

BackDirectDlg::BackDirectDlg(QWidget *parent, const QString &animal)
    : QDialog(parent), m_store(ObjectDataStore::instance()), m_animal(animal)
{
    setWindowTitle(tr("Rückkauf/Rücknahme..."));
    setMinimumWidth(500);
    m_model = new SpecialItemModel(this);
    // The currency in the price header is read once here, so a changed setting shows only in a
    // newly opened dialog.
    m_model->setHorizontalHeaderLabels(
        {tr("An-/Verkauf"), tr("Datum"),
         tr("Preis[%1]").arg(ProgramSettings::instance().readString(SettingId::Curry)), tr("Abnehmer/Kommentar"),
         tr("ID")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Hidden, but it holds the trimmed take-back ID that the commands read and that reload and
    // m_nextCurrent are keyed by.
    m_view->setColumnHidden(Id, true);
    connect(m_view, &QWidget::customContextMenuRequested, this, &BackDirectDlg::popTheContextMenu);

    auto *buttons = DialogButtons::closeOnly(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    buttons->cancel()->setFocus();

    fillList();
    // Sections are sized to the first filling only; reloads keep these widths.
    m_view->header()->resizeSections(QHeaderView::ResizeToContents);
    // The edits and deletions made here, and the buyers' names, show through the store.
    using G = store::TableGroup;
    followStore(this, m_store, {G::Ruecknahme, G::Abnehmer}, [this] { reload(); });
}

// Every sale open on its take-back.
void BackDirectDlg::fillList()
{
    // Clearing first makes every call a full rebuild. With an empty animal the tree stays empty.
    m_model->removeRows(0, m_model->rowCount());
    if (!m_animal.isEmpty()) {
        for (const RUECKNAHME_ &takeBack : m_store.sales().getRuecknahmenOfTier(m_animal))
            addEntry(takeBack);
    }
    m_view->expandAll();
}

void BackDirectDlg::reload()
{
    // After the rebuild, m_nextCurrent makes current the row that delEntry aimed at, if any.
    TreeViewState::refill(*m_view, {Id}, [this] { fillList(); });
    m_view->expandAll();
    m_nextCurrent.apply(*m_view);
}

void BackDirectDlg::addEntry(const RUECKNAHME_ &takeBack)
{
    // Trimmed, so that the ID column, m_editedHere and the commands all compare the same form of
    // the ID.
    const QString takeBackId = takeBack.id.trimmed();
    const QString buyer = takeBack.buyer.trimmed();
    // An empty buyer key gives an empty cell without a name lookup.
    QList<QStandardItem *> sale{new SpecialItem(tr("Verkauf/Abgabe")), dateItem(takeBack.handOverText),
                                new SpecialItem(takeBack.handOverPrice),
                                new SpecialItem(buyer.isEmpty() ? QString() : m_store.addresses().getAbnehmerName(buyer)),
                                new SpecialItem(takeBackId)};
    sale.first()->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    QList<QStandardItem *> back;
    // The child row needs an item in every column, because showReturn writes its cells through
    // child(0, column); a missing item would be null there.
    for (int column = 0; column < ColumnCount; ++column)
        back.append(new SpecialItem);
    back.first()->setText(tr("Rücknahme/-kauf"));
    back.first()->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    sale.first()->appendRow(back);
    m_model->appendRow(sale);
    // The sale just appended is the last top row, so rowCount() - 1 addresses it.
    showReturn(m_model->rowCount() - 1, takeBack);
}

// The child row of a take-back: return date, price and the remarks, cut to
// their first line in the list, whole once edited here.
void BackDirectDlg::showReturn(int row, const RUECKNAHME_ &takeBack)
{
    // Only IDs accepted in BackModDlg during this dialog's life show whole. simplified() joins the
    // lines, so "a\nb" shows as "a b" once edited and as "a..." otherwise.
    const bool wholeRemark = m_editedHere.contains(takeBack.id.trimmed());
    QStandardItem *top = m_model->item(row, Kind);
    const QDate day = parseDate(takeBack.backText);
    top->child(0, Date)->setText(takeBack.backText);
    top->child(0, Date)->setData(day.isValid() ? day : QDate(), SpecialItem::SortKeyRole);
    top->child(0, Price)->setText(takeBack.backPrice);
    top->child(0, BuyerOrRemark)->setText(wholeRemark ? takeBack.remark.simplified() : firstRemarkLine(takeBack.remark));
    top->child(0, Id)->setText(takeBack.id.trimmed());
}

void BackDirectDlg::ok_pressed()
{
    accept();
}

QModelIndex BackDirectDlg::topOfCurrent() const
{
    // The tree has two levels: a child's parent is the sale row, and a top row is its own top. A
    // removed row leaves the persistent index invalid, so the ID reads as empty and the commands
    // stop.
    if (!m_current.isValid())
        return QModelIndex();
    return m_current.parent().isValid() ? m_current.parent() : QModelIndex(m_current);
}

QString BackDirectDlg::takeBackIdOfCurrent() const
{
    return topOfCurrent().siblingAtColumn(Id).data().toString();
}

void BackDirectDlg::popTheContextMenu(const QPoint &position)
{
    // Kept persistent so that it still tracks its row while a modal dialog or message box runs.
    m_current = m_view->currentIndex();
    if (!m_current.isValid())
        return;
    // The menu is built on first use only, so whether "Gehe zum Abnehmer" is enabled is fixed at
    // that moment.
    if (!m_menu) {
        m_menu = new QMenu(this);
        QAction *buyer = m_menu->addAction(tr("Gehe zum Abnehmer"), this, &BackDirectDlg::doAbnehmer);
        buyer->setEnabled(StatusWindows::showBuyer.isOpen());
        m_menu->addSeparator();
        m_menu->addAction(tr("Eintrag bearbeiten"), this, &BackDirectDlg::modEntry);
        m_menu->addAction(tr("Eintrag löschen"), this, &BackDirectDlg::delEntry);
    }
    m_menu->popup(m_view->viewport()->mapToGlobal(position));
}

void BackDirectDlg::doAbnehmer()
{
    const QModelIndex top = topOfCurrent();
    if (!top.isValid())
        return;
    // The buyer window is given the name shown in the sale row, not the buyer key.
    StatusWindows::showBuyer.open(this, top.siblingAtColumn(BuyerOrRemark).data().toString());
}

void BackDirectDlg::modEntry()
{
    const QString id = takeBackIdOfCurrent();
    if (id.isEmpty())
        return;
    // The edit dialog writes through the store itself; the list changes only through the store's
    // notification.
    BackModDlg dialog(this, id);
    if (dialog.exec() == QDialog::Accepted)
        m_editedHere.insert(id); // shown once the list follows the store
}

void BackDirectDlg::delEntry()
{
    const QString id = takeBackIdOfCurrent();
    if (id.isEmpty())
        return;
    const int answer = MessageBoxes::question(
        this, tr("Löschen?"),
        tr("Wollen Sie die Rücknahme/den Rückkauf wirklich dauerhaft entfernen?\nACHTUNG: Der ursprüngliche "
           "Abgabeeintrag wird nicht automatisch wieder eingesetzt!\nDaher tragen Sie bitte per Hand die "
           "ursprünglichen Abgabedaten in die entsprechenden Felder ein."),
        {tr("&Ja, löschen"), tr("&Nein, abbrechen")});
    // Only the first button, "Ja, löschen", goes on.
    if (answer != 0)
        return;
    // The neighbour is found before the delete, while the row still exists to find it from.
    const QString neighbour = m_nextCurrent.neighbourOf(*m_view, topOfCurrent());
    // On a failed delete, the aim and the current row stay as they were.
    if (!m_store.sales().delRuecknahme(id))
        return;
    m_nextCurrent.aimAt(neighbour); // its rows go once the list follows the store
    m_current = QPersistentModelIndex();
}

#include "moc_BackDirectDlg.cpp"
