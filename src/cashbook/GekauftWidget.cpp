/*
 * Lists the animals bought in a period for the shared animal-list base, each row carrying its
 * price for the red expense total. rows gathers two kinds of rows: purchases read from the
 * Originanim table, excluding those whose origin is own breeding, and take-backs read from the
 * Backrev table. Stock animals are filled through one lambda from their stock and origin records.
 * Young animals taken back are built from their young-animal and litter records instead. Rows
 * outside the period are dropped before any record is looked up.
 */
#include "GekauftWidget.h"

#include "AnimalKey.h"
#include "COLOR_.h"
#include "DatePicture.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "KassenAmount.h"
#include "KassenTierQuellen.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "WURF_.h"

#include <QHeaderView>
#include <QStandardItem>

#include <algorithm>

namespace {

using GekauftTable = ObjectDataStore::TableId;

// Litter dates are stored as text in the user's date format, so they are parsed with the format
// from the settings before they become a QDate.
QDate gekauftUserDate(const QString &text)
{
    return DatePicture::toDate(
        DatePicture::parse(text, QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1())));
}

} // namespace

GekauftWidget::GekauftWidget(QWidget *parent)
    : KassenTierListe(parent, tr("Ausgaben - Übersicht gekaufte Tiere"), tr("Gesamtausgaben:  "), "red",
                      {tr("gekauft am"), tr("Name"), tr("Zuchtname"), tr("Züchter"),
                       tr("Preis[%1]").arg(ProgramSettings::instance().readString(SettingId::Curry)), tr("geboren"),
                       tr("m/w"), tr("Farbe"), tr("ID")})
{
    // Column 1, the name, is sized to its contents.
    view()->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
}

QList<KassenTierListe::Row> GekauftWidget::rows(const BookingPeriod &period)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<Row> found;
    // The day is shown as DD.MM.CCYY and sorts by its QDate. The birth cell likewise keeps its
    // text and sorts by the stored date.
    const auto stockRow = [&](const QString &id, const QByteArray &day, qint64 price) {
        const STAMMTIER_ animal = store.stock().getStammtier(id);
        const HERKUNFT_ origin = store.addresses().getHerkunft(animal.herkunft);
        found.append({{dayCell(DatePicture::format(day, QStringLiteral("DD.MM.CCYY")), DatePicture::toDate(day)),
                       new QStandardItem(animal.name), new QStandardItem(origin.clan), new QStandardItem(origin.bez),
                       new QStandardItem(KassenAmount::text(price)), dayCell(animal.birthText, animal.birth),
                       new QStandardItem(animal.sex), new QStandardItem(store.stock().getStammColor(id, true).namesText),
                       new QStandardItem(animal.id)},
                      price});
    };

    // Own-bred stock animals carry the own-breeding origin here: no purchases.
    const QString ownBreeding = KassenTierQuellen::eigeneZuchtId();
    QList<QStringList> purchases = store.readColumns(
        GekauftTable::Originanim, {QStringLiteral("ID"), QStringLiteral("T_ID"), QStringLiteral("GOT"), QStringLiteral("EURO")});
    // A stable sort by the GOT date keeps the store order among purchases made on the same day.
    std::stable_sort(purchases.begin(), purchases.end(),
                     [](const QStringList &a, const QStringList &b) { return a.value(2) < b.value(2); });
    for (const QStringList &row : purchases) {
        // The origin ID is compared with the own-breeding ID and the day with the period. Either
        // one skips the row.
        if (KassenTierQuellen::isEigeneZucht(row.value(0), ownBreeding) ||
            !passes(period, row.value(2).toLatin1()))
            continue;
        stockRow(row.value(1).simplified(), row.value(2).toLatin1(), KassenAmount::stored(row.value(3)));
    }

    QList<QStringList> takeBacks = store.readColumns(
        GekauftTable::Backrev, {QStringLiteral("ID"), QStringLiteral("TID"), QStringLiteral("ZAM"), QStringLiteral("ZPREIS")});
    // Take-backs are sorted by their ID, column 0, not by their ZAM date.
    std::stable_sort(takeBacks.begin(), takeBacks.end(),
                     [](const QStringList &a, const QStringList &b) { return a.value(0) < b.value(0); });
    const QString ownClan = store.addresses().getHerkunftClanByName(MyBreeding);
    for (const QStringList &row : takeBacks) {
        const QByteArray day = row.value(2).toLatin1();
        if (!passes(period, day))
            continue;
        const QString key = row.value(1).simplified();
        const qint64 price = KassenAmount::stored(row.value(3));
        // A key that is not a young-animal key is treated as a stock animal and goes through the
        // same lambda as a purchase.
        if (!AnimalKey::isYoung(key)) {
            stockRow(key, day, price);
            continue;
        }
        // A young animal has no origin record. Its breeder columns take the own clan and
        // MyBreeding, and its birth comes from its litter's date.
        const JUNGTIER_ young = store.litters().getJungtier(key);
        const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(key));
        found.append({{dayCell(DatePicture::format(day, QStringLiteral("DD.MM.CCYY")), DatePicture::toDate(day)),
                       new QStandardItem(young.name), new QStandardItem(ownClan), new QStandardItem(MyBreeding),
                       new QStandardItem(KassenAmount::text(price)),
                       dayCell(litter.dateText, gekauftUserDate(litter.dateText)), new QStandardItem(young.sex),
                       new QStandardItem(young.colorNames), new QStandardItem(key)},
                      price});
    }
    return found;
}

#include "moc_GekauftWidget.cpp"
