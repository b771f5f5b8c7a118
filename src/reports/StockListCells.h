#pragma once

#include "HtmlFragment.h"

#include <QHash>
#include <QString>

struct StammListRow;

// What the stock lists share: the number cells, the status word and the
// origin designations, each origin looked up once per list.
class StockListCells
{
public:
    explicit StockListCells(bool numbering) : m_numbering(numbering) {}

    bool numbering() const { return m_numbering; }
    // "<td><b>Nr.</b></td>" when numbering, else nothing.
    HtmlFragment headerCell() const;
    // The next running number in its cell when numbering, else nothing; the
    // counter runs over the whole document.
    HtmlFragment numberCell();
    int count() const { return m_count; }

    static bool isFemale(const QString &sex);
    // The status name of a code; empty for a code outside the table.
    static QString statusText(int status);
    static QString birthText(const StammListRow &animal);
    QString origin(const QString &key);

private:
    bool m_numbering;
    int m_count = 0;
    QHash<QString, QString> m_origins;
};
