/*
 * Compares AngebotListModel with a SpecialItemModel filled the way the tab filled its items.
 * offerLine turns each sample into a Line, and the same Lines go both to setLines and to
 * appendOfferItems. After each sort, offerKeys reads the key column of both models and the two row
 * orders are compared. A persistent index taken before the sorts must stay on its row. The second
 * test reads single cells and roles of the model by key, and it also checks find and the missing
 * edit flag.
 */
#include "AngebotListModel.h"
#include "AngebotWidget.h"
#include "NameOrder.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"

#include <QIcon>

#include <gtest/gtest.h>

namespace {

// Offers with equal, missing and differing values in every column.
struct OfferSample
{
    // One letter per sample, so offerKeys yields an order such as "abcdef"; offerLine also derives
    // the sex and the texts of other columns from it.
    const char *key;
    const char *name;
    bool young;
    bool reserved;
    // Sample d pairs a reservation with 1111, which the second test reads as PaidOrDeposit, while
    // the reserved sample a with 0 reads as Reserved.
    double payment;
    // Sample b leaves this invalid for a missing birth; toString of an invalid QDate gives an
    // empty text, so its birth cell shows nothing.
    QDate birth;
    const char *buyer;
    QDate appointment;
    const char *request;
};

// Fixed day handed to AngebotEntry::of, so day counts don't depend on the clock. Sample c, born
// 20.05.2024, is expected at "-18"; 20.05 plus the 30 days passed in offerLine is 19.06, eighteen
// days after this date.
const QDate offersToday(2024, 6, 1);

// Names repeat (a and d), differ only in case ("Anton", "anna") and start with an umlaut
// ("Ärger"); buyers, dates and payments repeat too, so both ties and name order are exercised.
const QList<OfferSample> offerSamples = {
    {"a", "Zora", true, true, 0, QDate(2024, 3, 1), "Meier", QDate(2024, 7, 1), "12"},
    {"b", "Anton", false, false, 0, QDate(), "", QDate(), ""},
    {"c", "anna", true, false, 0, QDate(2024, 5, 20), "", QDate(), ""},
    {"d", "Zora", true, true, 1111, QDate(2024, 3, 1), "Abel", QDate(), ""},
    {"e", "Ben", false, true, 50, QDate(2019, 7, 2), "Meier", QDate(2024, 6, 3), "3"},
    {"f", "Ärger", true, false, 0, QDate(2024, 5, 20), "Otto", QDate(2024, 6, 3), ""},
};

// Builds the row a sample describes and pairs it with the entry AngebotEntry::of derives for
// offersToday. Texts the sample lacks are made from the key, so each row's studbook, mother and
// colour cells differ.
AngebotListModel::Line offerLine(const OfferSample &sample)
{
    AngebotRow row;
    row.key = QString::fromLatin1(sample.key);
    row.name = QString::fromUtf8(sample.name);
    row.young = sample.young;
    // Keys "a" to "c" compare below "d" and become female, "d" to "f" male; the second test reads
    // c as 0 and e as 1.
    row.sex = row.key < QStringLiteral("d") ? QStringLiteral("weiblich") : QStringLiteral("männlich");
    row.colourNames = QStringLiteral("Farbe ") + row.key;
    row.colourCodes = QStringLiteral("Code ") + row.key;
    row.birth = sample.birth;
    row.birthText = sample.birth.toString(QStringLiteral("dd.MM.yyyy"));
    row.reserved = sample.reserved;
    row.payment = sample.payment;
    // A buyer id is set only where a buyer name is given, as "K" plus the key, so sample a gets
    // the "Ka" the second test expects.
    row.buyerId = QString::fromLatin1(sample.buyer).isEmpty() ? QString() : QStringLiteral("K") + row.key;
    row.buyerName = QString::fromLatin1(sample.buyer);
    row.appointment = sample.appointment;
    row.appointmentText = sample.appointment.toString(QStringLiteral("dd.MM.yyyy"));
    row.requestId = QString::fromLatin1(sample.request);
    row.studbook = QStringLiteral("ZB ") + row.key;
    row.motherKey = QStringLiteral("m") + row.key;
    row.motherName = QStringLiteral("Mutter ") + row.key;
    // The entry is computed once here and handed to both models, so they sort on the same state
    // and days.
    return {row, AngebotEntry::of(row, offersToday, 30)};
}

// The list as the tab filled it with one item a cell, keyed cells sorting by
// their keys and cells of text by the reader's order of names.
void appendOfferItems(SpecialItemModel &items, const AngebotListModel::Line &line)
{
    const AngebotRow &row = line.row;
    const AngebotEntry &entry = line.entry;
    // One cell per column, so every column the model can sort has a counterpart in the item list.
    QList<QStandardItem *> cells;
    for (int column = 0; column < AngebotWidget::ColumnCount; ++column)
        cells.append(new SpecialItem);
    // Each text cell gets the name-order key of its own text under SortKeyRole; the item list
    // sorts texts by that key.
    const auto set = [&](int column, const QString &text) {
        cells[column]->setText(text);
        cells[column]->setData(NameOrder::sortKey(text), SpecialItem::SortKeyRole);
    };
    set(AngebotWidget::NameColumn, row.name);
    set(AngebotWidget::SexColumn, row.sex);
    set(AngebotWidget::ColourColumn, row.colourNames);
    set(AngebotWidget::CodeColumn, row.colourCodes);
    set(AngebotWidget::BuyerColumn, entry.isReserved() ? row.buyerName : QString());
    set(AngebotWidget::StudbookColumn, row.studbook);
    set(AngebotWidget::MotherColumn, row.motherName);
    set(AngebotWidget::FatherColumn, row.fatherName);
    set(AngebotWidget::KeyColumn, row.key);
    // The state cell has no text and sorts by the enum value of the entry's state.
    cells[AngebotWidget::StateColumn]->setData(int(entry.state), SpecialItem::SortKeyRole);
    cells[AngebotWidget::DaysColumn]->setText(entry.daysText());
    // A missing day count sorts as 0.
    cells[AngebotWidget::DaysColumn]->setData(entry.days.value_or(0), SpecialItem::SortKeyRole);
    // An appointment counts only with a reservation and a stored text. Otherwise the cell is empty
    // and sorts on an invalid QDate, as happens for sample f.
    const bool hasAppointment = entry.isReserved() && !row.appointmentText.isEmpty();
    cells[AngebotWidget::AppointmentColumn]->setText(hasAppointment ? row.appointmentText : QString());
    cells[AngebotWidget::AppointmentColumn]->setData(hasAppointment ? row.appointment : QDate(), SpecialItem::SortKeyRole);
    cells[AngebotWidget::BirthColumn]->setText(row.birthText);
    cells[AngebotWidget::BirthColumn]->setData(row.birth, SpecialItem::SortKeyRole);
    items.appendRow(cells);
}

// Joins the key column from top to bottom; with one-letter keys the string is the whole row order,
// e.g. "abcdef" before any sort.
QString offerKeys(const QAbstractItemModel &model)
{
    QString order;
    for (int row = 0; row < model.rowCount(); ++row)
        order += model.index(row, AngebotWidget::KeyColumn).data().toString();
    return order;
}

} // namespace

// Every column, both ways, after any sort before, in the order the tab's items
// give: keys by value, texts as names sort, equal ones kept in order.
TEST(AngebotListModel, SortsEveryColumnAsTheItemsOfTheTabDid)
{
    AngebotListModel plain;
    SpecialItemModel items;
    QList<AngebotListModel::Line> lines;
    for (const OfferSample &sample : offerSamples) {
        lines.append(offerLine(sample));
        // Each line is appended to the item list right after it is built, so both models start in
        // sample order.
        appendOfferItems(items, lines.last());
    }
    plain.setLines(lines);
    // Row 2 is sample c, "anna"; the model's sort must move this persistent index along with its
    // row rather than leave it at row 2.
    QPersistentModelIndex kept = plain.index(2, AngebotWidget::NameColumn);
    for (int column = 0; column < AngebotWidget::ColumnCount; ++column) {
        // Descending is asked twice, so a sort of an already sorted list is checked too. Each
        // column starts from the order the previous sort left, and that order decides the ties.
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder, Qt::DescendingOrder}) {
            SCOPED_TRACE(QStringLiteral("column %1, order %2").arg(column).arg(order).toStdString());
            plain.sort(column, order);
            items.sort(column, order);
            // Both orders must match exactly, ties included.
            EXPECT_EQ(offerKeys(plain), offerKeys(items));
            EXPECT_EQ(kept.data().toString(), QStringLiteral("anna")) << "a kept index follows its row";
        }
    }
}

// What each cell shows and keeps, for a reserved young with a request, a paid
// one, a stock animal and a young too young to be handed over.
TEST(AngebotListModel, CellsShowWhatTheTabFilledIn)
{
    AngebotListModel model;
    QList<AngebotListModel::Line> lines;
    for (const OfferSample &sample : offerSamples)
        lines.append(offerLine(sample));
    model.setLines(lines);
    // Finds the row through keyAt instead of by position, so the checks hold whatever row order
    // the model keeps; an unknown key yields an invalid QVariant.
    const auto cell = [&](const char *key, int column, int role = Qt::DisplayRole) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.keyAt(row) == QLatin1String(key))
                return model.index(row, column).data(role);
        }
        return QVariant();
    };
    using W = AngebotWidget;
    // Sample a is reserved with payment 0 and sample d with 1111; the two read as different
    // states.
    EXPECT_EQ(cell("a", W::StateColumn, W::ValueRole).toInt(), int(AngebotEntry::Reserved));
    EXPECT_EQ(cell("d", W::StateColumn, W::ValueRole).toInt(), int(AngebotEntry::PaidOrDeposit));
    EXPECT_FALSE(qvariant_cast<QIcon>(cell("a", W::StateColumn, Qt::DecorationRole)).isNull());
    EXPECT_EQ(cell("a", W::BuyerColumn).toString(), QStringLiteral("Meier"));
    EXPECT_EQ(cell("a", W::BuyerColumn, W::ValueRole).toString(), QStringLiteral("Ka"));
    EXPECT_EQ(cell("a", W::BuyerColumn, W::RequestRole).toString(), QStringLiteral("12"));
    EXPECT_FALSE(qvariant_cast<QIcon>(cell("a", W::BuyerColumn, Qt::DecorationRole)).isNull());
    EXPECT_EQ(cell("f", W::BuyerColumn).toString(), QString()) << "a buyer shows only with a reservation";
    EXPECT_EQ(cell("f", W::AppointmentColumn).toString(), QString());
    EXPECT_EQ(cell("e", W::AppointmentColumn).toString(), QStringLiteral("03.06.2024"));
    // Name cells hold a kind under ValueRole: 4 for b, which is not young, and 3 for the young c.
    EXPECT_EQ(cell("b", W::NameColumn, W::ValueRole).toInt(), 4) << "a stock animal";
    EXPECT_EQ(cell("b", W::NameColumn, Qt::ToolTipRole).toString(), QStringLiteral("Stammtier"));
    EXPECT_EQ(cell("c", W::NameColumn, W::ValueRole).toInt(), 3) << "a young";
    // Sample c is expected at -18, counted at offersToday.
    EXPECT_EQ(cell("c", W::DaysColumn).toString(), QStringLiteral("-18"));
    // Sample c's birth cell marks it too young with 1 under ValueRole.
    EXPECT_EQ(cell("c", W::BirthColumn, W::ValueRole).toInt(), 1) << "too young";
    EXPECT_EQ(cell("c", W::SexColumn, W::ValueRole).toInt(), 0) << "female";
    EXPECT_EQ(cell("e", W::SexColumn, W::ValueRole).toInt(), 1);
    EXPECT_EQ(cell("c", W::MotherColumn, W::ValueRole).toString(), QStringLiteral("mc"));
    // Unlike the item list built above, the model's name cell keeps no SortKeyRole value.
    EXPECT_FALSE(cell("c", W::NameColumn, SpecialItem::SortKeyRole).isValid()) << "text columns keep no key";
    // The key " e ", with spaces around it, still finds Ben; an unknown key gives nullptr.
    EXPECT_EQ(model.find(QStringLiteral(" e "))->row.name, QStringLiteral("Ben"));
    EXPECT_EQ(model.find(QStringLiteral("x")), nullptr);
    // A cell typed over would look saved and store nothing.
    EXPECT_FALSE(model.flags(model.index(0, W::NameColumn)) & Qt::ItemIsEditable);
}
