#include "BackDirectDlg.h"

#include "BackModDlg.h"
#include "DateArithmetic.h"
#include "DialogButtons.h"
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

#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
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
    for (const QString &line : remark.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            return line + QStringLiteral("...");
    return {};
}
} // namespace

BackDirectDlg::BackDirectDlg(QWidget *parent, const QString &animal) : QDialog(parent)
{
    setWindowTitle(tr("Rückkauf/Rücknahme..."));
    setMinimumWidth(500);
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {tr("An-/Verkauf"), tr("Datum"),
         tr("Preis[%1]").arg(ProgramSettings::instance().readString(SettingId::Curry)), tr("Abnehmer/Kommentar"),
         tr("ID")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setColumnHidden(Id, true);
    connect(m_view, &QWidget::customContextMenuRequested, this, &BackDirectDlg::popTheContextMenu);

    auto *buttons = DialogButtons::closeOnly(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    buttons->cancel()->setFocus();

    if (!animal.isEmpty()) {
        for (const RUECKNAHME_ &takeBack : ObjectDataStore::instance().sales().getRuecknahmenOfTier(animal))
            addEntry(takeBack);
    }
    m_view->header()->resizeSections(QHeaderView::ResizeToContents);
}

void BackDirectDlg::addEntry(const RUECKNAHME_ &takeBack)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString takeBackId = takeBack.id.trimmed();
    const QString buyer = takeBack.buyer.trimmed();
    QList<QStandardItem *> sale{new SpecialItem(tr("Verkauf/Abgabe")), dateItem(takeBack.handOverText),
                                new SpecialItem(takeBack.handOverPrice),
                                new SpecialItem(buyer.isEmpty() ? QString() : store.addresses().getAbnehmerName(buyer)),
                                new SpecialItem(takeBackId)};
    sale.first()->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    QList<QStandardItem *> back;
    for (int column = 0; column < ColumnCount; ++column)
        back.append(new SpecialItem);
    back.first()->setText(tr("Rücknahme/-kauf"));
    back.first()->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    sale.first()->appendRow(back);
    m_model->appendRow(sale);
    showReturn(m_model->rowCount() - 1, takeBack, false);
    m_view->expand(sale.first()->index());
}

// The child row of a take-back: return date, price and the remarks, cut to
// their first line in the list, whole after an edit.
void BackDirectDlg::showReturn(int row, const RUECKNAHME_ &takeBack, bool wholeRemark)
{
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

int BackDirectDlg::topRowOfCurrent() const
{
    if (!m_current.isValid())
        return -1;
    return m_current.parent().isValid() ? m_current.parent().row() : m_current.row();
}

QString BackDirectDlg::takeBackIdOfCurrent() const
{
    const int row = topRowOfCurrent();
    return row < 0 ? QString() : m_model->item(row, Id)->text();
}

void BackDirectDlg::popTheContextMenu(const QPoint &position)
{
    m_current = m_view->currentIndex();
    if (!m_current.isValid())
        return;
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
    const int row = topRowOfCurrent();
    if (row < 0)
        return;
    StatusWindows::showBuyer.open(this, m_model->item(row, BuyerOrRemark)->text());
}

void BackDirectDlg::modEntry()
{
    const QString id = takeBackIdOfCurrent();
    if (id.isEmpty())
        return;
    BackModDlg dialog(this, id);
    if (dialog.exec() != QDialog::Accepted)
        return;
    showReturn(topRowOfCurrent(), ObjectDataStore::instance().sales().getRuecknahme(id), true);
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
    if (answer != 0)
        return;
    if (!ObjectDataStore::instance().sales().delRuecknahme(id))
        return;
    m_model->removeRow(topRowOfCurrent());
    m_current = QPersistentModelIndex();
}
