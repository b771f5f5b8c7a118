/*
 * Builds the weight table of one stock animal from two sources. youngRows reads the weighings from
 * the time the animal was a young of an own litter, found through its Wid field. stockRows reads
 * its weighings as a stock animal. Both produce WeightRow records carrying a yyyyMMdd sort key.
 * section merges and sorts these rows and prints them into a ListDocument. head and closing take
 * the opening and closing of a ListDocument made by the same listDocument(), so all three parts
 * share one layout.
 */
#include "WeightSheetParser.h"

#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ListDocument.h"
#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WAAGE_.h"

#include <QDate>

#include <algorithm>

namespace {

// Holds one printed row plus the key it is sorted by.
struct WeightRow
{
    QString sortKey; // yyyyMMdd
    QString date;
    QString grams;
    QString remark;
};

QDate dayOf(const QString &dayText)
{
    // Text that does not match dd.MM.yyyy after trimming gives an invalid date.
    return QDate::fromString(dayText.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

QString sortKeyOf(const QDate &date)
{
    // An invalid date gives an empty key, which sorts before every dated row.
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// As a young: only weighings with a readable date of 1901 to 2099 and at least 10 g.
QList<WeightRow> youngRows(const QString &youngKey)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<WeightRow> rows;
    // An animal with no young key has no young weighings, so the store is not asked.
    if (youngKey.isEmpty())
        return rows;
    const JUNGTIER_ young = store.litters().getJungtier(youngKey);
    for (const JUNGWAAGE_ &weighing : store.husbandry().getJungWaagenOfTier(youngKey)) {
        const QDate date = dayOf(weighing.dateText);
        bool number = false;
        // The weight must read as a number. "abc" is dropped here, and "8" is dropped by the 10 g
        // limit.
        const double grams = weighing.gramm.trimmed().toDouble(&number);
        if (!date.isValid() || date.year() < 1901 || date.year() > 2099 || !number || grams < 10)
            continue;
        const QString text = weighing.dateText.trimmed();
        QString remark;
        // A weighing dated the same as the young's ex1 text is marked as the birth weight. One
        // dated the same as its code text is marked as the weaning weight. ex1 is checked first.
        if (text == young.ex1.trimmed())
            remark = WeightSheetParser::tr("Geburtsgewicht");
        else if (text == young.code.trimmed())
            remark = WeightSheetParser::tr("Absetzgewicht");
        rows.append({sortKeyOf(date), text, weighing.gramm.trimmed(), remark});
    }
    return rows;
}

QList<WeightRow> stockRows(const QString &animalId)
{
    QList<WeightRow> rows;
    for (const WAAGE_ &weighing : ObjectDataStore::instance().husbandry().getWaagenOfTier(animalId)) {
        const QString grams = weighing.gramm.trimmed();
        // Stock weighings need only a weight. Their date gets no range check.
        if (grams.isEmpty())
            continue;
        const QString text = weighing.dateText.trimmed();
        // Date text that does not start with a digit prints as an empty cell, while sorting still
        // uses weighing.date.
        const bool dated = !text.isEmpty() && text.at(0).isDigit();
        rows.append({sortKeyOf(weighing.date), dated ? text : QString(), grams, weighing.grund.trimmed()});
    }
    return rows;
}

} // namespace

WeightSheetParser::WeightSheetParser(int width, const QString &animalId) : ReportSheet(width), m_animalId(animalId)
{
    build();
}

HtmlFragment WeightSheetParser::head()
{
    const QString name = ObjectDataStore::instance().stock().getStammField(m_animalId, StammField::Name).simplified();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Gewichtstabelle"
                           "</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#FFFFFF "
                           "border=0 width=100% align=\"center\"><tr><td align=\"center\"><font size=+3>"
                           "Gewichtstabelle für %2</td></tr></table></td></tr>"))
               .fill({widthText(width()), name})
           + listDocument().opening();
}

// Every other row light violet, the weights centred.
ListDocument WeightSheetParser::listDocument() const
{
    ListDocument::Look look = ListDocument::sheetLook();
    look.belowHead += QStringLiteral("<tr><td></td></tr>");
    look.table = QStringLiteral("<tr><td><table width=100% border=0 cellpadding=3 cellspacing=0>");
    look.firstColour = QStringLiteral("#DFDFFF");
    look.colourRows = true;
    return ListDocument(look, {{.caption = tr("Datum"), .width = QStringLiteral("10%")},
                               {.caption = tr("Gewicht [gr]"), .width = QStringLiteral("15%"),
                                .align = ListDocument::Align::Center},
                               {.caption = tr("Bemerkungen"), .width = QStringLiteral("80%")}});
}

// Oldest first; weighings of one day in the order read, those as a young first.
HtmlFragment WeightSheetParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<WeightRow> rows = youngRows(store.stock().getStammField(m_animalId, StammField::Wid).trimmed());
    rows += stockRows(m_animalId);
    // stable_sort keeps the young rows, which were appended first, ahead of stock rows with the
    // same key.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WeightRow &a, const WeightRow &b) { return a.sortKey < b.sortKey; });
    ListDocument list = listDocument();
    for (const WeightRow &row : rows)
        list.addRow({row.date, row.grams, row.remark});
    // Only the body rows are returned; head and closing supply the table around them.
    return list.takeBody();
}

HtmlFragment WeightSheetParser::closing()
{
    return listDocument().closing();
}

#include "moc_WeightSheetParser.cpp"
