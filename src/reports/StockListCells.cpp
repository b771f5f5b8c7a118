#include "StockListCells.h"

#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "StammListRow.h"
#include "StoreAddresses.h"
#include "StringTables.h"

#include <QCoreApplication>

HtmlFragment StockListCells::headerCell() const
{
    return m_numbering ? HtmlTemplate(QCoreApplication::translate("StockListCells", "<td><b>Nr.</b></td>")).fill()
                       : HtmlFragment();
}

HtmlFragment StockListCells::numberCell()
{
    ++m_count;
    return m_numbering ? HtmlTemplate(QStringLiteral("<td>%1</td>")).fill({m_count}) : HtmlFragment();
}

bool StockListCells::isFemale(const QString &sex)
{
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
        const QString name = key.trimmed().isEmpty() ? QString() : ObjectDataStore::instance().addresses().getHerkunftName(key);
        found = m_origins.insert(key, name.isNull() ? QStringLiteral("") : name.simplified());
    }
    return *found;
}
