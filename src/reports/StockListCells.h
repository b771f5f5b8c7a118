#pragma once

#include "HtmlTemplate.h"
#include "ListDocument.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct StammListRow;

// What the stock lists share: their look, the number column, the status word
// and the origin designations, each origin looked up once per list.
class StockListCells
{
public:
    explicit StockListCells(bool numbering) : m_numbering(numbering) {}

    bool numbering() const { return m_numbering; }
    // The stock lists' look: bold captions, rows light blue and white in turn,
    // running on through the yellow year lines, closed by the given tags.
    static ListDocument::Look look(const QString &closing);
    // The columns of the captions, when numbering after a "Nr." column whose
    // cells take the rows' colours only when asked.
    static QList<ListDocument::Column> columns(bool numbering, const QStringList &captions, bool colouredNumber);
    // The row's values, when numbering after the next running number; the
    // counter runs over the whole document.
    QList<HtmlTemplate::Value> numbered(const QList<HtmlTemplate::Value> &values);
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
