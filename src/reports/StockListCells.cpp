/*
 * Holds the cell helpers the stock lists share: a fixed look, the optional Nr. column, running row
 * numbers, and status and birth texts. Origin names are cached per instance, so each key goes to
 * the address store once per list.
 */
#include "StockListCells.h"

#include "DateArithmetic.h"
#include "ObjectDataStore.h"
#include "StammListRow.h"
#include "StoreAddresses.h"
#include "StringTables.h"

#include <QCoreApplication>

ListDocument::Look StockListCells::look(const QString &closing)
{
    ListDocument::Look look = ListDocument::sheetLook();
    look.table = QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>");
    look.firstColour = QStringLiteral("\"#e2eaff\"");
    look.secondColour = QStringLiteral("white");
    look.groupLine = QStringLiteral("<tr><td bgcolor=#FFFF80 colspan=7 align=\"center\"><b>%1</b></td></tr>");
    look.coloursRunOn = true;
    look.closing = closing;
    return look;
}

QList<ListDocument::Column> StockListCells::columns(bool numbering, const QStringList &captions, bool colouredNumber)
{
    QList<ListDocument::Column> columns;
    if (numbering)
        columns.append({.caption = QCoreApplication::translate("StockListCells", "Nr."), .uncoloured = !colouredNumber});
    for (const QString &caption : captions)
        columns.append({.caption = caption});
    return columns;
}

QList<HtmlTemplate::Value> StockListCells::numbered(const QList<HtmlTemplate::Value> &values)
{
    // The count rises even without numbering, so count() gives the rows added either way; with
    // numbering the first row gets 1.
    ++m_count;
    return m_numbering ? QList<HtmlTemplate::Value>{m_count} + values : values;
}

bool StockListCells::isFemale(const QString &sex)
{
    // True for any text that starts with the translated "w".
    return sex.startsWith(QCoreApplication::translate("StockListCells", "w"));
}

QString StockListCells::statusText(int status)
{
    return status >= 0 && status < int(StatusNames.size()) ? StatusNames[status] : QString();
}

QString StockListCells::birthText(const StammListRow &animal)
{
    return userDateText(animal.birth);
}

QString StockListCells::origin(const QString &key)
{
    auto found = m_origins.constFind(key);
    if (found == m_origins.constEnd()) {
        // A blank key skips the store and caches an empty name. A null name is stored as an empty
        // string, and any other name with its whitespace simplified; failed lookups are cached
        // too.
        const QString name = key.trimmed().isEmpty() ? QString() : ObjectDataStore::instance().addresses().getHerkunftName(key);
        found = m_origins.insert(key, name.isNull() ? QStringLiteral("") : name.simplified());
    }
    return *found;
}
