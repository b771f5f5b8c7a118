// The buyer directory's detail tree: the animals a buyer holds, with their
// hand-over, death and earlier sales, the animals the buyer gave back, and a
// summary row with the count and the net sum paid.
#include "AbnehmerDlg.h"

#include "ABGABE_.h"
#include "AnimalKey.h"
#include "AppFonts.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "HtmlText.h"
#include "JUNGTIER_.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TOD_.h"
#include "ThemeIcon.h"

#include <QSet>
#include <QToolButton>

namespace {
// Backgrounds for an animal's kind cell and its colour cell, hand-over rows, death rows, and
// earlier sales with their take-backs.
const QColor animalColour(219, 253, 249);
const QColor handOverColour(241, 240, 209);
const QColor deathColour(250, 251, 219);
const QColor earlierColour(234, 234, 234);

QIcon takeBackIcon()
{
    return themeIcon("edit-undo", QStyle::SP_ArrowBack);
}

// Keys are compared only after simplified(), so stray or doubled whitespace in a stored key still
// matches.
QString trimmedKey(const QString &key)
{
    return key.simplified();
}

// A date text is shown only when it starts with a digit, otherwise "---"; the sort role holds the
// Julian day, or 0 for an invalid date, so sorting goes by calendar, not by text. Example:
// "03.05.2021" with suffix " (geb.)" shows "03.05.2021 (geb.)", while "unbekannt" shows "---".
SpecialItem *dateCell(const QString &text, const QDate &date, const QString &suffix = QString())
{
    const bool shown = !text.isEmpty() && text.front().isDigit();
    auto *item = new SpecialItem(shown ? text + suffix : QStringLiteral("---"));
    item->setData(date.isValid() ? int(date.toJulianDay()) : 0, SpecialItem::SortKeyRole);
    return item;
}

// A blank price shows as empty; a price MoneyAmount cannot parse shows as the text of zero cents.
QString priceText(const QString &price)
{
    if (price.trimmed().isEmpty())
        return QString();
    return MoneyAmount::text(MoneyAmount::cents(price).value_or(0));
}

// An empty or unparsable price counts as 0 cents in the sum.
qint64 priceCents(const QString &price)
{
    return MoneyAmount::cents(price).value_or(0);
}

// Colours only the first cells entries, and never past the end of a shorter row.
void paint(const QList<QStandardItem *> &row, int cells, const QColor &colour)
{
    for (int i = 0; i < cells && i < row.size(); ++i)
        row[i]->setBackground(colour);
}

// Every row has six cells in Column order: name, date, price, remark, kind, key; the first two are
// passed in, the other four made here.
QList<QStandardItem *> cells(QStandardItem *name, QStandardItem *date, const QString &price, const QString &remark,
                             const QString &kind, const QString &key)
{
    return {name, date, new SpecialItem(price), new SpecialItem(remark), new SpecialItem(kind), new SpecialItem(key)};
}

// Shortens the sex to five letters: "männlich" with colours "schwarz" gives "männl., schwarz".
QString sexAndColour(const QString &sex, const QString &colourNames)
{
    return sex.left(5) + QStringLiteral("., ") + colourNames;
}

// What one top-level animal row needs, filled from either the stock record or the litter record.
struct Animal
{
    QString key;
    QString name;
    QString birthText;
    QDate birth;
    QString sexColour;
    bool young = false;
};

Animal stockAnimal(ObjectDataStore &store, const QString &key)
{
    const STAMMTIER_ animal = store.stock().getStammtier(key);
    return {key, animal.name, animal.birthText, animal.birth,
            sexAndColour(animal.sex, store.stock().getStammColor(key, false).namesText), false};
}

Animal youngAnimal(const JUNGTIER_ &young, ObjectDataStore &store, const QString &key)
{
    return {key, young.name, young.birthText, young.birth,
            sexAndColour(young.sex, store.litters().getJungtierColor(key).namesText), true};
}

// With digitCheck off the birth text is shown as stored, plus the suffix, even when it does not
// start with a digit; the sort role still comes from the date. The plain kind cell from cells() is
// deleted before the icon cell replaces it, so it is not leaked.
QList<QStandardItem *> animalRow(const Animal &animal, bool takenBack, bool digitCheck)
{
    auto *name = new SpecialItem(animal.name);
    name->setFont(boldFont());
    if (takenBack)
        name->setIcon(takeBackIcon());
    SpecialItem *born = dateCell(animal.birthText, animal.birth, AbnehmerDlg::tr(" (geb.)"));
    if (!digitCheck)
        born->setText(animal.birthText + AbnehmerDlg::tr(" (geb.)"));
    auto *kind = new SpecialItem(animal.young ? AbnehmerDlg::tr("Jungtier") : AbnehmerDlg::tr("Stammtier"));
    kind->setIcon(animal.young ? themeIcon("user-away", QStyle::SP_FileIcon)
                               : themeIcon("user-available", QStyle::SP_DirIcon));
    kind->setBackground(animalColour);
    QList<QStandardItem *> row = cells(name, born, QString(), QString(), QString(), animal.key);
    delete row[4];
    row[4] = kind;
    return row;
}

// The first four cells get the hand-over colour and the fifth, which holds sex and colours, the
// animal colour; the key cell stays empty.
QList<QStandardItem *> handOverRow(const QString &label, const QIcon &icon, const QString &dateText,
                                   const QDate &date, const QString &price, const QString &remark,
                                   const QString &sexColour)
{
    auto *kind = new SpecialItem(label);
    kind->setIcon(icon);
    QList<QStandardItem *> row = cells(kind, dateCell(dateText, date), priceText(price), remark, sexColour, QString());
    paint(row, 4, handOverColour);
    row[4]->setBackground(animalColour);
    return row;
}

// The sales of the animal that ended in a take-back, each with the take-back below.
void addEarlierSales(QStandardItem *animalName, const QList<RUECKNAHME_> &takeBacks, SpecialClickTreeView *view,
                     ObjectDataStore &store)
{
    // Numbering starts at 1 for each animal, one number per take-back in the order the store
    // returns them.
    int number = 0;
    for (const RUECKNAHME_ &back : takeBacks) {
        auto *label = new SpecialItem(AbnehmerDlg::tr("%1. Abgabe:").arg(++number));
        // In an earlier sale the remark column holds the earlier buyer's name and the key column
        // the take-back's id.
        QList<QStandardItem *> sale = cells(label, dateCell(back.handOverText, back.handOver),
                                            priceText(back.handOverPrice), store.addresses().getAbnehmerName(back.buyer),
                                            QString(), back.id);
        paint(sale, 4, earlierColour);
        auto *backLabel = new SpecialItem(AbnehmerDlg::tr("Rücknahme:"));
        backLabel->setIcon(takeBackIcon());
        QList<QStandardItem *> backRow =
            cells(backLabel, dateCell(back.backText, back.back), priceText(back.backPrice), {}, {}, {});
        paint(backRow, 4, earlierColour);
        // The take-back hangs under its sale and the sale under the animal, and the animal's name
        // gets the take-back icon once it has any.
        sale[0]->appendRow(backRow);
        animalName->appendRow(sale);
        animalName->setIcon(takeBackIcon());
        // Expanding needs a valid index, which the sale only has after it was appended under an
        // animal already in the model.
        view->expand(sale[0]->index());
    }
}
} // namespace

// Appends three groups to the model in this order: stock animals the buyer holds, young animals it
// holds, animals it gave back; then one summary row. The sum is in cents: hand-over prices are
// added and take-back prices subtracted.
void AbnehmerDlg::showAbnehmer(const QString &designation, const QString &animalKey)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    qint64 sum = 0;
    // An unknown designation gives an empty id; then all three lists stay empty and only the
    // summary row, "0 Tiere", is added.
    const QString buyer = store.addresses().getAbnehmerIdByName(designation);
    const QStringList own = buyer.isEmpty() ? QStringList() : store.stockNames().getStammIdsByAbnehmer(buyer);
    const QStringList young = buyer.isEmpty() ? QStringList() : store.litters().getJungtierIdsByAbnehmer(buyer);
    const QStringList givenBack = buyer.isEmpty() ? QStringList() : store.sales().getRuecknahmeTiereOfAbnehmer(buyer);
    // An animal the buyer gave back is skipped in the first two groups and shown only in the
    // third.
    const QSet<QString> givenBackSet(givenBack.begin(), givenBack.end());
    // Trimmed stock keys let a young animal whose record names one of the buyer's stock animals be
    // skipped, so it is not listed twice.
    QSet<QString> ownTrimmed;
    for (const QString &key : own)
        ownTrimmed.insert(trimmedKey(key));
    const QString wanted = trimmedKey(animalKey);
    QModelIndex current;

    for (const QString &key : own) {
        if (givenBackSet.contains(key))
            continue;
        const Animal animal = stockAnimal(store, key);
        QList<QStandardItem *> row = animalRow(animal, false, true);
        // The row is appended before its children so their indexes, needed by expand, are valid.
        m_model->appendRow(row);
        const ABGABE_ handOver = store.sales().getAbgabe(key, true);
        row[0]->appendRow(handOverRow(tr("Abgabe:"), themeIcon("go-next", QStyle::SP_ArrowForward),
                                      handOver.dateText, handOver.date, handOver.price, handOver.remark.simplified(),
                                      animal.sexColour));
        sum += priceCents(handOver.price);
        const TOD_ death = store.sales().getTod(key);
        // A death row is added only when the store returns a death record with an id.
        if (!death.id.isEmpty()) {
            auto *label = new SpecialItem(tr("Tod:"));
            label->setIcon(themeIcon("edit-delete", QStyle::SP_TrashIcon));
            QList<QStandardItem *> deathRow =
                cells(label, dateCell(death.dateText, death.date), {}, death.cause.simplified(), {}, {});
            paint(deathRow, 4, deathColour);
            row[0]->appendRow(deathRow);
        }
        addEarlierSales(row[0], store.sales().getRuecknahmenOfTier(key), m_view, store);
    }

    for (const QString &key : young) {
        if (givenBackSet.contains(key))
            continue;
        const JUNGTIER_ record = store.litters().getJungtier(key);
        // A young animal whose record names one of this buyer's stock animals is already shown in
        // the first group.
        if (!record.sid.trimmed().isEmpty() && ownTrimmed.contains(trimmedKey(record.sid)))
            continue;
        const Animal animal = youngAnimal(record, store, key);
        QList<QStandardItem *> row = animalRow(animal, false, true);
        m_model->appendRow(row);
        QList<QStandardItem *> handOver =
            handOverRow(tr("Abgabe:"), themeIcon("go-next", QStyle::SP_ArrowForward), record.handOverText,
                        record.handOver, record.ex3, record.remark.simplified(), animal.sexColour);
        // The tooltip shows the full remark broken into lines by breakHtmlLines at 45, while the
        // cell shows it simplified.
        handOver[RemarkColumn]->setToolTip(breakHtmlLines(record.remark, 45));
        row[0]->appendRow(handOver);
        sum += priceCents(record.ex3);
        // Only young and given-back animals are compared with the wanted key; a stock animal never
        // becomes current.
        if (!wanted.isEmpty() && trimmedKey(key) == wanted)
            current = row[0]->index();
        // A young animal's death row appears when its death text starts with a digit or a cause is
        // stored.
        if ((!record.deathText.isEmpty() && record.deathText.front().isDigit()) || !record.cause.isEmpty()) {
            auto *label = new SpecialItem(tr("Tod:"));
            label->setIcon(themeIcon("edit-delete", QStyle::SP_TrashIcon));
            QList<QStandardItem *> deathRow =
                cells(label, dateCell(record.deathText, record.death), {}, record.cause.simplified(), {}, {});
            paint(deathRow, 4, deathColour);
            row[0]->appendRow(deathRow);
        }
        addEarlierSales(row[0], store.sales().getRuecknahmenOfTier(key), m_view, store);
        // The wanted animal is expanded only after all its children were added.
        if (current == row[0]->index())
            m_view->expand(current);
    }

    for (const QString &key : givenBack) {
        // The take-back record is the one for this animal and this buyer.
        const RUECKNAHME_ back = store.sales().getRuecknahmeOfTierAndAbnehmer(key, buyer);
        const bool isYoung = AnimalKey::isYoung(key);
        const Animal animal = isYoung ? youngAnimal(store.litters().getJungtier(key), store, key) : stockAnimal(store, key);
        // Given-back young animals show their birth text unchecked; stock animals get the digit
        // check.
        QList<QStandardItem *> row = animalRow(animal, true, !isYoung);
        m_model->appendRow(row);
        QList<QStandardItem *> former = handOverRow(tr("Ex-Abgabe:"), takeBackIcon(), back.handOverText,
                                                    back.handOver, back.handOverPrice, QString(), animal.sexColour);
        // Example: handed over for 150,00 and taken back for 100,00 adds 15000 cents and subtracts
        // 10000, leaving 50,00 in the sum; the back price is shown with a leading minus.
        sum += priceCents(back.handOverPrice);
        QString backPrice;
        if (!back.backPrice.trimmed().isEmpty()) {
            backPrice = QStringLiteral("-") + priceText(back.backPrice);
            sum -= priceCents(back.backPrice);
        }
        former[0]->appendRow(cells(new SpecialItem(tr("Rücknahme:")), dateCell(back.backText, back.back),
                                   backPrice, {}, {}, {}));
        row[0]->appendRow(former);
        m_view->expand(former[0]->index());
        if (!wanted.isEmpty() && trimmedKey(key) == wanted) {
            current = row[0]->index();
            m_view->expand(current);
        }
    }

    // The open-all and close-all buttons are enabled only when at least one animal row exists,
    // checked before the summary row is added.
    const bool any = m_model->rowCount() > 0;
    m_openAllButton->setEnabled(any);
    m_closeAllButton->setEnabled(any);

    QList<QStandardItem *> summary;
    // Six cells, one per column, all dark blue with yellow text.
    for (int i = 0; i < 6; ++i) {
        auto *item = new SpecialItem();
        item->setBackground(QBrush(Qt::darkBlue));
        item->setForeground(QBrush(Qt::yellow));
        summary.append(item);
    }
    // Counted before the summary row is appended, so only animals count: 1 gives "1 Tier", 3 gives
    // "3 Tiere".
    const int animals = m_model->rowCount();
    summary[0]->setText(animals == 1 ? tr("1 Tier") : tr("%1 Tiere").arg(animals));
    summary[0]->setTextAlignment(Qt::AlignCenter);
    summary[0]->setData(QStringLiteral("Sum"), Qt::UserRole);
    summary[0]->setIcon(themeIcon("accessories-calculator", QStyle::SP_FileDialogInfoView));
    summary[2]->setText(MoneyAmount::text(sum));
    // These counts are of the full own and young id lists, including animals skipped above, so
    // they can differ from the rows shown.
    summary[4]->setText(tr("%1 Stamm / %2 Junge").arg(QString::number(own.size()), QString::number(young.size())));
    m_model->appendRow(summary);
    // The current index is set last, after the summary row, so nothing appended afterwards moves
    // it.
    if (current.isValid())
        m_view->setCurrentIndex(current);
}
