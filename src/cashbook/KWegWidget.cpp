/*
 * Supplies KassenTierListe with the animals given away in a period. The constructor hands the base
 * its title, total label, colour and ten column headers, with the currency setting in the price
 * header. rows reads two tables from ObjectDataStore: young from litters, then handed-over stock
 * animals. It keeps those that fall in the period and turns each into ten cells plus its price in
 * hundredths for the total. Buyer names, animal names and litters are cached per call, so each
 * distinct ID reaches the store once.
 */
#include "KWegWidget.h"

#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DatePicture.h"
#include "ELTERN_.h"
#include "KassenAmount.h"
#include "KassenIcons.h"
#include "KassenTierQuellen.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "WURF_.h"

#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStandardItem>

#include <algorithm>

namespace {

using KwegTable = ObjectDataStore::TableId;

// The small red S that marks a stock animal among the young.
QIcon kwegStockMark()
{
    // A 10 by 16 transparent pixmap with a bold 13-pixel S centred in it; it is drawn once per
    // load and set on the name cell of each stock-animal row.
    QPixmap pixmap(10, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0xF9, 0x0C, 0x0C));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("S"));
    return QIcon(pixmap);
}

} // namespace

KWegWidget::KWegWidget(QWidget *parent)
    : KassenTierListe(parent, tr("Einnahmen - Übersicht abgegebene Tiere"), tr("Gesamteinnahmen:  "), "green",
                      {tr("Abgabedatum"), tr("Name"), tr("Abnehmer"),
                       tr("Preis[%1]").arg(ProgramSettings::instance().readString(SettingId::Curry)), tr("m/w"),
                       tr("Rasse/Farbe"), tr("geboren"), tr("Mutter"), tr("Vater"), tr("ID")})
{
    // The first column, the hand-over date, takes the width of its contents.
    view()->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

QList<KassenTierListe::Row> KWegWidget::rows(const BookingPeriod &period)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The configured date picture formats the hand-over dates of young and parses their litter's
    // birth text back into a date.
    const QString picture = QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1());
    QList<Row> found;
    // Looked up once per load: buyers, litters and parents' names repeat.
    QHash<QString, QString> buyers;
    // Every buyer ID is looked up once, the empty one included; animalName answers an empty ID
    // with an empty name without asking the store.
    const auto buyerName = [&](const QString &id) {
        auto known = buyers.find(id);
        if (known == buyers.end())
            known = buyers.insert(id, store.addresses().getAbnehmerName(id));
        return *known;
    };
    QHash<QString, QString> names;
    const auto animalName = [&](const QString &id) {
        auto known = names.find(id);
        if (known == names.end())
            known = names.insert(id, id.isEmpty() ? QString() : store.animals().getTierName(id));
        return *known;
    };
    QHash<QString, WURF_> litters;

    const QSet<QString> reserved = KassenTierQuellen::reservierteJungtiere();
    QList<QStringList> young = store.readColumns(
        KwegTable::Litanim, {QStringLiteral("WID"), QStringLiteral("TID"), QStringLiteral("NAME"), QStringLiteral("ABAM"),
                         QStringLiteral("EX3"), QStringLiteral("SID"), QStringLiteral("ABNEHMER"), QStringLiteral("SEX")});
    // A stable sort on the first column's text groups young by litter ID and keeps the table's
    // order within a litter; as text, "10" comes before "9".
    std::stable_sort(young.begin(), young.end(),
                     [](const QStringList &a, const QStringList &b) { return a.value(0) < b.value(0); });
    for (const QStringList &row : young) {
        const QString key = row.value(1).simplified();
        // Reserved young and those with any text in the sixth column are skipped before their date
        // is read.
        if (reserved.contains(key) || !row.value(5).simplified().isEmpty())
            continue;
        const QByteArray day = row.value(3).toLatin1();
        if (!passes(period, day))
            continue;
        const QString litterId = row.value(0).simplified();
        auto litter = litters.find(litterId);
        if (litter == litters.end())
            litter = litters.insert(litterId, store.litters().getWurf(litterId));
        // The price column read as hundredths; text that is no number counts 0 in the total and
        // shows as "0.00".
        const qint64 price = KassenAmount::stored(row.value(4));
        // The birth cell is the litter's date text, paired with that text parsed back through the
        // same picture.
        found.append({{dayCell(DatePicture::format(day, picture).simplified(), DatePicture::toDate(day)),
                       new QStandardItem(row.value(2).simplified()),
                       new QStandardItem(buyerName(row.value(6).simplified())),
                       new QStandardItem(KassenAmount::text(price)), new QStandardItem(row.value(7).simplified()),
                       new QStandardItem(store.litters().getJungtierColor(key).namesText),
                       dayCell(litter->dateText,
                               DatePicture::toDate(DatePicture::parse(litter->dateText, picture))),
                       new QStandardItem(animalName(litter->mother.simplified())),
                       new QStandardItem(animalName(litter->father.simplified())), new QStandardItem(key)},
                      price});
    }

    // Hand-overs are sorted by the text of their date column, so their order follows how that date
    // is stored.
    QList<QStringList> handOvers = store.readColumns(
        KwegTable::Staab, {QStringLiteral("ID"), QStringLiteral("IDAB"), QStringLiteral("ABAM"), QStringLiteral("PREIS")});
    std::stable_sort(handOvers.begin(), handOvers.end(),
                     [](const QStringList &a, const QStringList &b) { return a.value(2) < b.value(2); });
    const QIcon mark = kwegStockMark();
    for (const QStringList &row : handOvers) {
        const STAMMTIER_ animal = store.stock().getStammtier(row.value(0).simplified());
        const int status = animal.status.trimmed().toInt();
        // Only stock animals whose ID is not "nf" and whose status reads 2 or 4 are listed.
        if (animal.id == QLatin1String("nf") || (status != 2 && status != 4))
            continue;
        const QByteArray day = row.value(2).toLatin1();
        // An undated period lists no hand-over at all, while young in such a period still go
        // through passes.
        if (period.isUndated() || !passes(period, day))
            continue;
        const ELTERN_ parents = store.pedigree().getEltern(animal.id);
        auto *name = new QStandardItem(mark, animal.name);
        // The date here uses the fixed picture "DD.MM.CCYY", and the price cell shows the stored
        // text as it is, while the total takes its hundredths.
        found.append({{dayCell(DatePicture::format(day, QStringLiteral("DD.MM.CCYY")), DatePicture::toDate(day)), name,
                       new QStandardItem(buyerName(row.value(1).simplified())),
                       new QStandardItem(row.value(3).simplified()), new QStandardItem(animal.sex),
                       new QStandardItem(store.stock().getStammColor(animal.id, true).namesText),
                       dayCell(animal.birthText, animal.birth), new QStandardItem(animalName(parents.mother.simplified())),
                       new QStandardItem(animalName(parents.father.simplified())), new QStandardItem(animal.id)},
                      KassenAmount::stored(row.value(3))});
    }
    // All young come first, then all hand-overs, each group in its own sort order.
    return found;
}

#include "moc_KWegWidget.cpp"
