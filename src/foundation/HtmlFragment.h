#pragma once

#include <QString>

#include <utility>

// A piece of HTML that is safe to put into a document as it stands: what an
// HtmlTemplate made of its template and escaped values, or HTML that another
// part of the program builds and hands over as HTML by contract. Only the
// named constructors below make a fragment out of a text, so every value that
// is HTML by contract is listed here; every other value put into a template is
// escaped.
class HtmlFragment
{
public:
    HtmlFragment() = default;

    // The blocks the inbreeding calculation writes for the data sheets.
    static HtmlFragment inbreedingBlock(const QString &html);
    // The table rows the diary builds of its entries.
    static HtmlFragment diaryRows(const QString &html);
    // The breeding stock's figures the data store writes as a row of a sheet (numbers only).
    static HtmlFragment breedingStockBlock(const QString &html);
    // The texts the breeder lays out for the sale contract (title, upper line,
    // general text): markup there is the breeder's own formatting.
    static HtmlFragment contractLayoutText(const QString &html);
    // The rows htmlBoldTable and htmlTable make of a plain text, which they escape.
    static HtmlFragment textTable(const QString &html);
    // A cell of the order book's printed lists: escaped texts, with the list's
    // own markup (colours, line breaks) around them.
    static HtmlFragment salesListCell(const QString &html);

    const QString &html() const { return m_html; }
    bool isEmpty() const { return m_html.isEmpty(); }

    HtmlFragment &operator+=(const HtmlFragment &other);
    friend HtmlFragment operator+(HtmlFragment left, const HtmlFragment &right) { return left += right; }
    bool operator==(const HtmlFragment &) const = default;

private:
    friend class HtmlTemplate;
    explicit HtmlFragment(QString html) : m_html(std::move(html)) {}

    QString m_html;
};
