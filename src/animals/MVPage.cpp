/*
 * Lists the young that the store reports as available and lets the user pick one. The key of the
 * picked young goes into a hidden line edit registered as the wizard field mv_id, which the pages
 * after read. Clicks and keyboard moves both pass through aSingleClick. initializePage rebuilds
 * the list each time the page is entered and chooses again the young that was chosen before.
 */
#include "MVPage.h"

#include "COLORDATA_.h"
#include "ColumnLimit.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "RWizard.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "WURF_.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The seventh item of each row holds the key, so this must match the order of the items appended
// below.
constexpr int KeyColumn = 6;

// A parent's name with its key as the item's data.
QStandardItem *parentItem(const QString &key)
{
    // The item shows the parent's name as the store forms it and carries the bare key in
    // Qt::UserRole.
    auto *item = new QStandardItem(ObjectDataStore::instance().animals().getTierNameMitJung(key));
    item->setData(key, Qt::UserRole);
    return item;
}
} // namespace

MVPage::MVPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Jungtier-Auswahl"));
    setSubTitle(tr("Auswahl des Jungtiers aus der Liste der verfügbaren Jungen."));
    auto *help = new QLabel(
        tr("<html>Wählen Sie das gewünschte Jungtier mit der Maus aus und klicken Sie auf \"Weiter\".</html>"), this);
    help->setWordWrap(true);
    m_model = new SpecialItemModel(this);
    m_list = new SpecialClickTreeView(this);
    m_list->setObjectName(QStringLiteral("youngList"));
    m_list->setRootIsDecorated(false);
    m_list->setModel(m_model);
    m_key = new QLineEdit(this);
    m_key->setObjectName(QStringLiteral("youngKey"));
    ColumnLimit::noColumn(m_key); // the key of the young chosen in the list, for the pages after
    m_key->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(m_list, 10);
    layout->addWidget(m_key);
    // The field follows the hidden edit, so its value is whatever key was last set there.
    registerField(QStringLiteral("mv_id"), m_key);
    connect(m_list, &SpecialClickTreeView::leftClick, this, &MVPage::aSingleClick);
    // A row reached with the keys is chosen as a clicked one: Next never goes on with another young's key.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { aSingleClick(current); });
}

int MVPage::nextId() const { return RWizard::JData; }

// Next is enabled only while a row is current; completeChanged must be emitted after a change so
// that the wizard asks again.
bool MVPage::isComplete() const { return m_list->currentIndex().isValid(); }

void MVPage::initializePage()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Clearing the model drops the items and the current index, so the previous choice survives
    // only in the key edit.
    m_model->clear();
    m_model->setHorizontalHeaderLabels(
        {tr("Name"), tr("m/w"), tr("Rasse/Farbe"), tr("ZB-Nr."), tr("Mutter"), tr("Vater"), tr("ID"), QString()});
    for (const QString &key : store.litters().getVerfuegbareJungtierIds()) {
        const JUNGTIER_ young = store.litters().getJungtier(key);
        const COLORDATA_ colour = store.litters().getJungtierColor(key);
        const WURF_ litter = store.litters().getWurf(young.wid);
        m_model->appendRow({new QStandardItem(young.name), new QStandardItem(young.sex),
                            new QStandardItem(colour.namesText), new QStandardItem(young.colorAdd),
                            parentItem(litter.mother), parentItem(litter.father), new QStandardItem(key)});
    }
    m_list->setColumnHidden(KeyColumn, true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The young chosen before stays chosen when the user comes back to the list.
    const QString chosen = m_key->text();
    // The key is cleared first. When the young is no longer listed, nothing stays chosen and Next
    // stays disabled. When it is listed, setCurrentIndex sets the key again through the
    // currentChanged connection.
    m_key->clear();
    for (int row = 0; row < m_model->rowCount() && !chosen.isEmpty(); ++row) {
        if (m_model->index(row, KeyColumn).data().toString().trimmed() == chosen)
            m_list->setCurrentIndex(m_model->index(row, 0));
    }
    // Tells the wizard to check isComplete again for the rebuilt list.
    emit completeChanged();
}

void MVPage::aSingleClick(const QModelIndex &index)
{
    // Reads the key from the row's hidden column, whichever column was clicked; an invalid index
    // leaves the key unchanged.
    if (index.isValid())
        m_key->setText(m_model->index(index.row(), KeyColumn).data().toString().trimmed());
    emit completeChanged();
}

#include "moc_MVPage.cpp"
