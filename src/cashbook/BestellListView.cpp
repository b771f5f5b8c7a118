#include "BestellListView.h"

#include "BESTAND_.h"
#include "BestellDlg.h"
#include "Clock.h"
#include "FollowStore.h"
#include "HtmlTemplate.h"
#include "KassenAmount.h"
#include "KassenListOutput.h"
#include "KassenOrderRule.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItem>
#include <QVBoxLayout>

BestellListView::BestellListView(QWidget *parent)
    : QFrame(parent), m_model(new SpecialItemModel(this)), m_view(new SpecialClickTreeView(this))
{
    m_model->setHorizontalHeaderLabels(
        {tr("Kategorie"), tr("Posten"), tr("Minusbestand"), tr("Bevorzugter Händler"), tr("ID")});
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setIconSize(QSize(20, 12));
    m_view->setColumnHidden(Id, true);
    for (const int column : {Kategorie, Posten, Minusbestand})
        m_view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    connect(m_view, &QWidget::customContextMenuRequested, this, &BestellListView::popTheContextMenu);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : KassenListOutput::buttons(this, [this](bool print) { print ? printMe() : textMe(); }))
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
    followStore(this, ObjectDataStore::instance(),
                {store::TableGroup::Kassen, store::TableGroup::Herkunft, store::TableGroup::Arzt,
                 store::TableGroup::ExtraAdresse},
                [this] { loadData(); });
}

QList<QStandardItem *> BestellListView::orderRow(const POSTEN_ &article, const QString &stockQuantity) const
{
    if (!KassenOrderRule::isOpenOrder(article, stockQuantity))
        return {};
    const QString purchase = QStringLiteral("%1 %2 / %3")
                                 .arg(KassenAmount::shown(article.menge), article.suffix.simplified(),
                                      KassenAmount::shown(article.preis));
    return {new QStandardItem(article.kat), new QStandardItem(article.bez), new QStandardItem(purchase),
            new QStandardItem(ObjectDataStore::instance().getPartnerName(article.haendler)),
            new QStandardItem(article.id)};
}

void BestellListView::loadData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, POSTEN_> articles;
    for (const POSTEN_ &article : store.getPostenRows())
        articles.insert(article.id, article);
    const QString current = currentId();
    m_model->removeRows(0, m_model->rowCount());
    for (const BESTAND_ &stock : store.getBestandRows()) {
        const auto article = articles.constFind(stock.id);
        if (article == articles.cend())
            continue;
        if (QList<QStandardItem *> cells = orderRow(*article, stock.menge); !cells.isEmpty()) {
            m_model->appendRow(cells);
            if (article->id == current)
                m_view->setCurrentIndex(cells.first()->index());
        }
    }
}

QString BestellListView::currentId() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.siblingAtColumn(Id).data().toString().simplified() : QString();
}

QMenu *BestellListView::contextMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Bearbeiten"), this, &BestellListView::modInput);
        m_menu->addAction(tr("Löschen"), this, &BestellListView::delInput);
    }
    const QList<QAction *> actions = m_menu->actions();
    actions.first()->setEnabled(!currentId().isEmpty());
    actions.last()->setEnabled(false); // orders are computed: there is nothing to delete
    return m_menu;
}

void BestellListView::popTheContextMenu(const QPoint &pos)
{
    contextMenu()->popup(m_view->viewport()->mapToGlobal(pos));
}

void BestellListView::modInput()
{
    const QString id = currentId();
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welche Bestellung..."),
                                  tr("Welche Bestellung wollen Sie bearbeiten?\n\nBitte markieren Sie den Eintrag, "
                                     "den Sie bearbeiten wollen."));
        return;
    }
    BestellDlg dialog(this, id);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The row is drawn again from its article and stock and keeps the article's ID.
    ObjectDataStore &store = ObjectDataStore::instance();
    const int row = m_view->currentIndex().row();
    const QList<QStandardItem *> cells = orderRow(store.getPosten(id), store.getBestand(id).menge);
    if (cells.isEmpty()) {
        m_model->removeRow(row);
        return;
    }
    for (int column = 0; column < ColumnCount; ++column)
        m_model->setItem(row, column, cells[column]);
}

// Orders are computed from the stock, so there is nothing to delete; the menu
// entry stays disabled.
void BestellListView::delInput()
{
}

KassenListDocument BestellListView::document() const
{
    KassenListDocument list;
    list.head = HtmlTemplate(QStringLiteral(
                                 "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Bestellungen"
                                 "</title></head><body><table width=100%><tr><td><table bgcolor=#FFFFFF border=0 "
                                 "width=100%><tr><td align=\"center\"><font size=+4>%1 vom %2</td></tr></table></td>"
                                 "</tr>"))
                    .fill({tr("Offene Bestellungen"), Clock::today().toString(QStringLiteral("dd.MM.yyyy"))});
    list.headerRow = HtmlTemplate(QStringLiteral(
                                      "<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr "
                                      "bgcolor=#F9FACF><td><b>Kategorie</b></td><td><b>Artikel/Posten</b></td><td><b>"
                                      "Minusbestand</b></td><td><b>bevorzugter Händler</b></td></tr>"))
                         .fill();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto cell = [&](int column) { return m_model->item(row, column)->text(); };
        list.rows.append(KassenListDocument::dataRow(row, {cell(Kategorie), cell(Posten), cell(Minusbestand), cell(Haendler)}));
    }
    list.savedHead = HtmlTemplate(QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head>"
                                                 "<title>Bestellungen</title></head><body><table bgcolor=#FFFFFF>"))
                         .fill();
    return list;
}

void BestellListView::writeList(bool print)
{
    KassenListOutput::writeList(this, [this] { return document(); }, print);
}

void BestellListView::printMe()
{
    writeList(true);
}

void BestellListView::textMe()
{
    writeList(false);
}
