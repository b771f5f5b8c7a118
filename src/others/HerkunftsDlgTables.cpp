// The two tables of the origin directory: stock animals received from the
// origin with a sum row, and foreign-bred animals it bred or owns.
#include "HerkunftsDlg.h"

#include "ABGABE_.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TOD_.h"
#include "ThemeIcon.h"

#include <QToolButton>

namespace {
// Keys are compared without blanks, so "AB 12" and "AB12" count as the same animal.
QString withoutBlanks(const QString &key)
{
    return QString(key).remove(QLatin1Char(' '));
}

SpecialItem *cell(const QString &text)
{
    return new SpecialItem(text);
}

// A date cell shows "---" unless its text begins with a digit, and sorts by the date.
SpecialItem *dateCell(const QString &text, const QDate &date, const QString &suffix = QString())
{
    // Only text that starts with a digit is shown. "" or "unbekannt" display "---", but the cell
    // still sorts by its date, and an invalid date gives a null QDate.
    const bool shown = !text.isEmpty() && text.front().isDigit();
    auto *item = new SpecialItem(shown ? text + suffix : QStringLiteral("---"));
    item->setData(date.isValid() ? date : QDate(), SpecialItem::SortKeyRole);
    return item;
}

// Empty for no price; a price that is no number shows as 0.00.
QString priceText(const QString &price)
{
    // A blank price gives an empty cell. Text that does not parse counts as 0 cents, so "abc"
    // shows as the text for zero.
    if (price.trimmed().isEmpty())
        return QString();
    return MoneyAmount::text(MoneyAmount::cents(price).value_or(0));
}

void paint(const QList<QStandardItem *> &row, const QColor &background)
{
    // The last cell of a row, which holds the key, is left unpainted.
    for (int i = 0; i + 1 < row.size(); ++i)
        row[i]->setBackground(background);
}
} // namespace

void HerkunftsDlg::clearTables()
{
    // Both tables are emptied and the open-all and close-all buttons are disabled; fillStock
    // enables them again when it adds animals.
    m_stockModel->removeRows(0, m_stockModel->rowCount());
    m_foreignModel->removeRows(0, m_foreignModel->rowCount());
    m_openAllButton->setEnabled(false);
    m_closeAllButton->setEnabled(false);
}

void HerkunftsDlg::fillStock(const QString &originId, const QString &animalKey)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // With no origin the id list is empty, but the sum row is still appended, showing "0 Tiere"
    // and a zero total.
    const QStringList ids = originId.isEmpty() ? QStringList() : store.stockNames().getStammIdsByHerkunft(originId);
    const QString wanted = withoutBlanks(animalKey);
    qint64 sum = 0;
    int animals = 0;
    QStandardItem *chosen = nullptr;
    for (const QString &id : ids) {
        const STAMMTIER_ animal = store.stock().getStammtier(id);
        const HERKUNFTTIER_ bought = store.addresses().getHerkunftTier(id);
        QFont bold;
        bold.setBold(true);
        auto *name = cell(animal.name);
        name->setFont(bold);
        const QList<QStandardItem *> row{name, dateCell(bought.got, bought.gotDate), cell(priceText(bought.euro)),
                                         cell(QString()), cell(id)};
        // Only prices that parse are added to the sum. For example, "12,50" and "abc" add 1250 and
        // 0 cents, which matches what the cells show.
        if (const auto cents = MoneyAmount::cents(bought.euro))
            sum += *cents;

        // Sex is cut to five characters plus a dot, so any value longer than five loses its tail.
        QList<QStandardItem *> data{cell(tr("Tierdaten:")), dateCell(animal.birthText, animal.birth, tr(" (geb.)")),
                                    cell(animal.sex.left(5) + QLatin1Char('.')),
                                    cell(store.stock().getStammColor(id, false).namesText), cell(id)};
        paint(data, QColor(219, 253, 249));
        name->appendRow(data);

        const QString status = animal.status.trimmed();
        // Status 2 or 4 adds a hand-over row and status 3 or 4 adds a death row, so status 4 gets
        // both, hand-over first.
        if (status == QLatin1String("2") || status == QLatin1String("4")) {
            const ABGABE_ handOver = store.sales().getAbgabe(id, true);
            auto *label = cell(tr("Abgabe:"));
            label->setIcon(themeIcon("go-next", QStyle::SP_ArrowRight));
            QList<QStandardItem *> gone{label, dateCell(handOver.dateText, handOver.date),
                                        cell(priceText(handOver.price)), cell(handOver.remark.simplified()),
                                        cell(QString())};
            paint(gone, QColor(241, 240, 209));
            name->appendRow(gone);
        }
        if (status == QLatin1String("3") || status == QLatin1String("4")) {
            const TOD_ death = store.sales().getTod(id);
            // A death row appears only when the death record has a non-blank id.
            if (!death.id.trimmed().isEmpty()) {
                auto *label = cell(tr("Tod:"));
                label->setIcon(themeIcon("process-stop", QStyle::SP_BrowserStop));
                QList<QStandardItem *> died{label, dateCell(death.dateText, death.date), cell(QString()),
                                            cell(death.cause.simplified()), cell(QString())};
                paint(died, QColor(250, 251, 219));
                name->appendRow(died);
            }
        }
        m_stockModel->appendRow(row);
        ++animals;
        // If several ids match, the last one wins. Selecting waits until after the loop because
        // index() is only valid once the item is in the model.
        if (!wanted.isEmpty() && withoutBlanks(id) == wanted)
            chosen = name;
    }
    if (chosen) {
        m_stockView->setCurrentIndex(chosen->index());
        m_stockView->expand(chosen->index());
    }
    // Expanding and collapsing all rows only makes sense when at least one animal row exists.
    m_openAllButton->setEnabled(animals > 0);
    m_closeAllButton->setEnabled(animals > 0);

    QList<QStandardItem *> total{cell(QString::number(animals) + tr(" Tiere")), cell(QString()),
                                 cell(MoneyAmount::text(sum)), cell(QString()), cell(QString())};
    for (QStandardItem *item : total) {
        item->setBackground(QColor(Qt::darkBlue));
        item->setForeground(QColor(Qt::yellow));
    }
    total[0]->setTextAlignment(Qt::AlignCenter);
    // The "Sum" user data marks the total row, which has no children, apart from the animal rows.
    total[0]->setData(QStringLiteral("Sum"), Qt::UserRole);
    total[0]->setIcon(themeIcon("accessories-calculator", QStyle::SP_FileDialogInfoView));
    m_stockModel->appendRow(total);
}

void HerkunftsDlg::fillForeign(const QString &originId)
{
    if (originId.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString origin = originId.trimmed();
    for (const QString &key : store.foreign().getFremdtierIdsByHerkunft(originId)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(key);
        QFont bold;
        bold.setBold(true);
        auto *name = cell(animal.name);
        name->setFont(bold);
        // An animal counts as bred by this origin when its trimmed clan equals the trimmed origin
        // id; otherwise the origin is shown as its owner.
        const bool breeder = animal.clan.trimmed() == origin;
        m_foreignModel->appendRow({name, cell(breeder ? tr("Züchter") : tr("Besitzer")),
                                   dateCell(animal.birthText, animal.birth), cell(animal.sex),
                                   cell(store.foreign().getFremdtierColor(key).namesText), cell(key)});
    }
}
