#include "BestandListView.h"

#include "AnzeigeDataField.h"
#include "BESTAND_.h"
#include "BestandDlg.h"
#include "Clock.h"
#include "FollowStore.h"
#include "HtmlTemplate.h"
#include "KassenAmount.h"
#include "KassenKategorieTree.h"
#include "KassenListOutput.h"
#include "KassenOrderRule.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "TextWidth.h"
#include "ThemeIcon.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItem>
#include <QVBoxLayout>

namespace {

QString bestandCurrency()
{
    return ProgramSettings::instance().readString(SettingId::Curry);
}

} // namespace

BestandListView::BestandListView(QWidget *parent)
    : QFrame(parent), m_model(new SpecialItemModel(this)), m_view(new SpecialClickTreeView(this))
{
    m_model->setHorizontalHeaderLabels({tr("Kategorie"), tr("Posten"), tr("Bestand"),
                                        tr("Wert [%1]").arg(bestandCurrency()),
                                        tr("Ver.-Wert [%1]").arg(bestandCurrency()), tr("Bestellen?"),
                                        tr("Mindestmenge"), QString()});
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setIconSize(QSize(12, 12));
    m_view->setColumnHidden(Id, true);
    m_view->header()->setSectionResizeMode(Kategorie, QHeaderView::ResizeToContents);
    m_view->header()->setSectionResizeMode(Posten, QHeaderView::ResizeToContents);
    connect(m_view, &QWidget::customContextMenuRequested, this, &BestandListView::popTheContextMenu);
    m_tree = new KassenKategorieTree(m_model, m_view);

    m_edit = new QPushButton(tr("Bestand &bearbeiten"), this);
    TextWidth::fix(m_edit, 140);
    connect(m_edit, &QPushButton::clicked, this, &BestandListView::modInput);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : KassenListOutput::buttons(this, [this](bool print) { print ? printMe() : textMe(); }))
        buttons->addWidget(button);
    buttons->addStretch(20);
    buttons->addWidget(m_edit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Kassen}, [this] { loadData(); });
}

BestandListView::~BestandListView()
{
    delete m_tree;
}

void BestandListView::loadData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, POSTEN_> articles;
    for (const POSTEN_ &article : store.getPostenRows())
        articles.insert(article.id, article);
    const QString current = m_tree->currentArticleId(Id);
    const QIcon inStock = themeIcon("package", QStyle::SP_FileIcon);
    const QIcon empty = themeIcon("package-remove", QStyle::SP_FileDialogBack);
    m_tree->begin();
    for (const BESTAND_ &stock : store.getBestandRows()) {
        const auto article = articles.constFind(stock.id);
        if (article == articles.cend())
            continue; // a stock row whose article is gone shows nothing
        // The whole units decide the picture: half a sack left counts as none.
        const bool whole = KassenAmount::stored(stock.menge) / 100 != 0;
        auto *designation = new QStandardItem(whole ? inStock : empty, article->bez);
        m_tree->append(article->kat,
                       {new QStandardItem, designation,
                        new QStandardItem(QStringLiteral("%1 %2").arg(KassenAmount::shown(stock.menge), stock.suffix.simplified())),
                        new QStandardItem(KassenAmount::shown(stock.wert)),
                        new QStandardItem(KassenAmount::unitValue(stock.wert, stock.menge)),
                        new QStandardItem(KassenOrderRule::isOpenOrder(*article, stock.menge) ? tr("ja") : tr("nein")),
                        new QStandardItem(article->mindest), new QStandardItem(stock.id)});
    }
    m_tree->finish();
    m_tree->selectArticle(Id, current);
}

QMenu *BestandListView::contextMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Anzeigen"), this, &BestandListView::anzeigen);
        m_menu->addSeparator();
        m_menu->addAction(tr("Bestand bearbeiten"), this, &BestandListView::modInput);
    }
    const bool onArticle = !m_tree->currentArticleId(Id).isEmpty();
    const QList<QAction *> actions = m_menu->actions();
    actions.first()->setEnabled(onArticle);
    actions.last()->setEnabled(onArticle);
    return m_menu;
}

void BestandListView::popTheContextMenu(const QPoint &pos)
{
    contextMenu()->popup(m_view->viewport()->mapToGlobal(pos));
}

// The stock card of the article.
void BestandListView::anzeigen()
{
    const QString id = m_tree->currentArticleId(Id);
    if (id.isEmpty())
        return;
    auto *card = new AnzeigeDataField(this, id, AnzeigeDataField::Stock);
    card->move(20, 20);
    card->show();
    card->raise();
}

void BestandListView::modInput()
{
    const QString id = m_tree->currentArticleId(Id);
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welcher Bestand/Artikel..."),
                                  tr("Welchen Bestand/Artikel wollen Sie bearbeiten?\n\nBitte markieren Sie den "
                                     "Eintrag, den Sie bearbeiten wollen."));
        return;
    }
    BestandDlg dialog(this, id);
    if (dialog.exec() == QDialog::Accepted)
        loadData();
}

KassenListDocument BestandListView::document() const
{
    KassenListDocument list;
    list.head = HtmlTemplate(QStringLiteral(
                                 "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>"
                                 "Jungtier-Datenblatt</title></head><body><table width=100%><tr><td><table "
                                 "bgcolor=#FFFFFF border=0 width=100%><tr><td align=\"center\"><font size=+4>%1 vom "
                                 "%2</td></tr></table></td></tr>"))
                    .fill({tr("Bestand"), Clock::today().toString(QStringLiteral("dd.MM.yyyy"))});
    list.headerRow = HtmlTemplate(QStringLiteral(
                                      "<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr "
                                      "bgcolor=#F9FACF><td><b>Artikel/Posten</b></td><td><b>Bestand</b></td><td><b>"
                                      "Wert[%1]</b></td><td><b>Bestellen?</b></td><td><b>Mindestmenge</b></td></tr>"))
                         .fill({bestandCurrency()});
    const HtmlTemplate categoryRow(QStringLiteral("<tr bgcolor=\"#FCE9CD\"><td colspan=5><b>%1</b></td></tr>\n"));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *category = m_model->item(row, Kategorie);
        if (!category->hasChildren())
            continue;
        list.rows.append(categoryRow.fill({category->text()}));
        for (int child = 0; child < category->rowCount(); ++child) {
            const auto cell = [&](int column) { return category->child(child, column)->text(); };
            list.rows.append(KassenListDocument::dataRow(
                child, {cell(Posten), cell(Bestand), cell(Wert), cell(Bestellen), cell(Mindestmenge)}));
        }
    }
    return list;
}

void BestandListView::writeList(bool print)
{
    KassenListOutput::writeList(this, [this] { return document(); }, print);
}

void BestandListView::printMe()
{
    writeList(true);
}

void BestandListView::textMe()
{
    writeList(false);
}
