// The litter tree's statistics and its ways to other windows.
#include "Litter.h"

#include "AnimalKey.h"
#include "Clock.h"
#include "InzCalc.h"
#include "LitterSheets.h"
#include "LitterChartText.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OldieDataField.h"
#include "PreBaumWidget.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "YoungExport.h"
#include "ProbePairWidget.h"
#include "STAMMTIER_.h"
#include "ShowChart.h"
#include "SpecialItemModel.h"
#include "YoungStatus.h"

#include <QAction>

// Each action of the statistics menu carries its kind as its data: 0 for the sex ratio, any other
// value for the litter sizes.
void Litter::statMenuTriggered(QAction *action) { doTheStatistics(action->data().toInt()); }

void Litter::doTheStatistics(int kind)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ &animal = store.stock().getCurrentStammtier();
    // The stock key is padded with spaces to 7 characters for the litter lookup, e.g. "A12"
    // becomes "A12" plus four spaces; loadWuerfe looks litters up the same way.
    const QStringList litters = store.litters().getWurfIdsOfStamm(animal.id.leftJustified(7, QLatin1Char(' ')));
    showChart(kind == 0 ? LitterChartText::sexRatio(animal.name, litters, Clock::today())
                        : LitterChartText::litterSizes(animal.name, litters, Clock::today()));
}

QString Litter::partnerKeyOf(const QModelIndex &index) const
{
    // The partner row may stand first or second under the litter, so every child is checked for
    // the partner code. No such row, or no litter, gives an empty key.
    const QModelIndex litter = topLevelIndex(index).siblingAtColumn(WurfColumn);
    if (!litter.isValid())
        return {};
    for (int row = 0; row < m_model->rowCount(litter); ++row) {
        const QModelIndex code = m_model->index(row, CodeColumn, litter);
        if (code.data().toString() == QString::number(YoungStatus::PartnerRow))
            return code.siblingAtColumn(RealIdColumn).data().toString().trimmed();
    }
    return {};
}

void Litter::gotoOtherParent()
{
    const QString partner = partnerKeyOf(m_menuIndex);
    if (partner.isEmpty())
        return;
    // A foreign partner opens its own card at the menu's point, deleted when closed, but only once
    // its name is found. Any other partner goes out by signal together with the litter's key.
    if (AnimalKey::isForeign(partner)) {
        if (ObjectDataStore::instance().foreign().getFremdtierName(partner).isNull()) {
            MessageBoxes::information(this, tr("Huch..."),
                                      tr("Es konnte auf diesen Datensatz nicht zugegriffen werden?!\nExistiert "
                                         "das Tier nicht mehr?"));
            return;
        }
        auto *card = new OldieDataField(this, partner, false);
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->move(m_menuPoint);
        card->show();
        return;
    }
    emit openParent(partner, topLevelText(m_menuIndex, RealIdColumn).trimmed());
}

void Litter::openStammdata()
{
    // An empty stock key gets a message instead of a signal.
    const QString stockId = QModelIndex(m_menuIndex).siblingAtColumn(StockIdColumn).data().toString().trimmed();
    if (stockId.isEmpty()) {
        MessageBoxes::information(this, tr("Fehler..."),
                                  tr("Seltsam, der Stammindex ist ungültig!\nWurde das zugehörige Stammtier "
                                     "gelöscht?"));
        return;
    }
    emit openParent(stockId, QString());
}

void Litter::gotoAbnehmer()
{
    // The buyer cell is sent as it stands, untrimmed, together with the young's trimmed key.
    emit goAbDlg(QModelIndex(m_menuIndex).siblingAtColumn(BuyerColumn).data().toString(),
                 QModelIndex(m_menuIndex).siblingAtColumn(RealIdColumn).data().toString().trimmed());
}

void Litter::inzKoeffizient()
{
    const QString key = QModelIndex(m_menuIndex).siblingAtColumn(RealIdColumn).data().toString().simplified();
    if (key.isEmpty())
        return;
    const QStringList parents = ObjectDataStore::instance().litters().getJungtierEltern(key);
    // The young's parents are looked up in the store; with fewer than two, nothing is shown.
    if (parents.size() < 2)
        return;
    InzCalc calc(parents[0], parents[1]);
    calc.calculate(parents[0], parents[1]);
    MessageBoxes::information(this, tr("Inzuchtkoeffizient..."), calc.htmlReport());
}

void Litter::testverpaarung()
{
    const QString key = QModelIndex(m_menuIndex).siblingAtColumn(RealIdColumn).data().toString().simplified();
    if (key.isEmpty())
        return;
    // The pairing leaves no key to go to here: the young's litter is on show already.
    ProbePairWidget pairing(this, 970, 680, key);
    pairing.exec();
}

void Litter::printStammbaum()
{
    const QString key = QModelIndex(m_menuIndex).siblingAtColumn(RealIdColumn).data().toString().simplified();
    if (key.isEmpty())
        return;
    PreBaumWidget preview(this, key);
    preview.exec();
}

void Litter::exportYoung()
{
    const QString key = QModelIndex(m_menuIndex).siblingAtColumn(RealIdColumn).data().toString().simplified();
    if (!key.isEmpty())
        YoungExport::exportYoung.open(this, key);
}

void Litter::printLitterSheet()
{
    // The litter sheet takes its key from the top-level row, so it prints from any row of the
    // litter. The young's sheets below need a young's key and do nothing on an empty one.
    const QString litterId = topLevelText(m_menuIndex, RealIdColumn).simplified();
    if (!litterId.isEmpty())
        LitterSheets::litterSheet.open(this, litterId);
}

void Litter::printYoungSheet()
{
    const QString key = QModelIndex(m_menuIndex).siblingAtColumn(RealIdColumn).data().toString().simplified();
    if (!key.isEmpty())
        LitterSheets::youngSheet.open(this, key);
}

void Litter::abNachweis()
{
    const QString key = QModelIndex(m_menuIndex).siblingAtColumn(RealIdColumn).data().toString().simplified();
    if (!key.isEmpty())
        LitterSheets::certificate.open(this, key);
}

void Litter::openAuftrag() { emit goToAuftrag(); }
