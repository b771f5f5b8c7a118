#include "PostenListView.h"

#include "AnzeigeDataField.h"
#include "KassenAmount.h"
#include "KassenKategorieTree.h"
#include "KassenMainView.h"
#include "KControlUnit.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "TextWidth.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItem>
#include <QVBoxLayout>

PostenListView::PostenListView(QWidget *parent)
    : QFrame(parent), m_model(new SpecialItemModel(this)), m_view(new SpecialClickTreeView(this))
{
    setAutoFillBackground(true);
    m_model->setHorizontalHeaderLabels(
        {tr("Kategorie"), tr("Posten"),
         tr("Menge/Preis [%1]").arg(ProgramSettings::instance().readString(SettingId::Curry)), tr("Händler"),
         tr("Nachbest."), tr("ID")});
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setIconSize(QSize(20, 12));
    m_view->setColumnHidden(Id, true);
    m_view->header()->setSectionResizeMode(Kategorie, QHeaderView::ResizeToContents);
    m_view->header()->setSectionResizeMode(Posten, QHeaderView::ResizeToContents);
    connect(m_view, &QWidget::customContextMenuRequested, this, &PostenListView::popTheContextMenu);
    m_tree = new KassenKategorieTree(m_model, m_view);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(20);
    const std::pair<QString, void (PostenListView::*)()> actions[] = {
        {tr("&Neuer Posten"), &PostenListView::doInput},
        {tr("Posten &bearbeiten"), &PostenListView::modInput},
        {tr("Posten &löschen"), &PostenListView::delInput}};
    for (const auto &[caption, slot] : actions) {
        auto *button = new QPushButton(caption, this);
        TextWidth::fix(button, 100);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
    followStore(this, ObjectDataStore::instance(),
                {store::TableGroup::Kassen, store::TableGroup::Herkunft, store::TableGroup::Arzt,
                 store::TableGroup::ExtraAdresse},
                [this] { loadData(); });
}

PostenListView::~PostenListView()
{
    delete m_tree;
}

void PostenListView::loadData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString current = m_tree->currentArticleId(Id);
    m_tree->begin();
    for (const POSTEN_ &article : store.getPostenRows()) {
        const QString designation = store.getPartnerName(article.haendler);
        m_tree->append(article.kat,
                       {new QStandardItem, new QStandardItem(article.bez),
                        new QStandardItem(QStringLiteral("%1 %2 / %3")
                                              .arg(KassenAmount::shown(article.menge), article.suffix,
                                                   KassenAmount::shown(article.preis))
                                              .simplified()),
                        new QStandardItem(designation),
                        new QStandardItem(article.nach.trimmed().toDouble() != 0 ? tr("ja") : tr("nein")),
                        new QStandardItem(article.id)});
    }
    m_tree->finish();
    m_tree->selectArticle(Id, current);
}

QString PostenListView::chosenArticle(const QString &text)
{
    const QString id = m_tree->currentArticleId(Id);
    if (id.isEmpty())
        MessageBoxes::information(this, tr("Welcher Posten/Artikel..."), text);
    return id;
}

// Pages that show articles, their stock or their bookings read them again.
void PostenListView::changed()
{
    for (const int page : {KassenMainView::Purchases, KassenMainView::Consumption, KassenMainView::Stock,
                           KassenMainView::Calculation, KassenMainView::Orders})
        KControlUnit::instance().setLoaded(page, false);
    loadData();
}

void PostenListView::doInput()
{
    PostenDlg dialog(this, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    loadData();
    m_tree->selectArticle(Id, dialog.id());
}

void PostenListView::modInput()
{
    const QString id = chosenArticle(tr("Welchen Posten/Artikel wollen Sie bearbeiten?\n\nBitte markieren Sie den "
                                        "Eintrag, den Sie bearbeiten wollen."));
    if (id.isEmpty())
        return;
    PostenDlg dialog(this, id);
    dialog.exec();
    changed();
}

void PostenListView::delInput()
{
    const QString id = chosenArticle(tr("Welchen Posten/Artikel-Eintrag wollen Sie löschen?\n\nBitte markieren Sie "
                                        "den Eintrag, den Sie entfernen wollen."));
    if (id.isEmpty())
        return;
    const int answer = MessageBoxes::warning(
        this, tr("Posten löschen..."),
        tr("Sie beabsichtigen einen Artikel/Posten zu löschen!\n\nBeachten Sie bitte, daß dadurch auch alle "
           "Buchungen, also Einkauf/Verkauf,\nund die Bestandsführung gelöscht wird.\nAlle Daten sind "
           "unwiederbringlich verloren!!!\n\nPosten/Artikel wirklich löschen?"),
        {tr("&Ja, löschen"), tr("&Nein, abbrechen")});
    if (answer != 0)
        return;
    WaitCursor wait;
    ObjectDataStore::instance().delPosten(id);
    changed();
}

QMenu *PostenListView::contextMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Anzeigen"), this, &PostenListView::anzeigen);
        m_menu->addSeparator();
        m_menu->addAction(tr("Neuer Eintrag"), this, &PostenListView::doInput);
        m_menu->addAction(tr("Daten bearbeiten"), this, &PostenListView::modInput);
        m_menu->addAction(tr("Eintrag löschen"), this, &PostenListView::delInput);
    }
    const bool onArticle = !m_tree->currentArticleId(Id).isEmpty();
    for (QAction *action : m_menu->actions())
        action->setEnabled(onArticle);
    return m_menu;
}

void PostenListView::popTheContextMenu(const QPoint &pos)
{
    contextMenu()->popup(m_view->viewport()->mapToGlobal(pos));
}

void PostenListView::anzeigen()
{
    const QString id = m_tree->currentArticleId(Id);
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welcher Posten/Artikel..."),
                                  tr("Welchen Posten/Artikel soll angezeigt werden?\n\nBitte markieren Sie den "
                                     "Eintrag, den Sie betrachten wollen."));
        return;
    }
    auto *card = new AnzeigeDataField(this, id, AnzeigeDataField::Article);
    card->move(20, 20);
    card->show();
    card->raise();
}
