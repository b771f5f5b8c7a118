#pragma once

#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextFormat>

#include <functional>
#include <memory>

class QTextDocument;

// The HTML pedigree as the browser shows it: the grid, cards, colours and
// credit of the saved HTML, but put together directly instead of parsed, and
// with the grid cut into tables of a few rows with equal column widths. Qt
// lays a table out in one piece, so one table of thousands of rows, holding
// thousands of card tables, is laid out in full (and in quadratic time) before
// the first screen; short tables are laid out as they are scrolled into view.
class HTMLBaumDocument
{
public:
    // One ancestor's card.
    struct Card
    {
        QString id;
        QString name;
        bool marker = false; // ">>>": the ancestry goes on beyond the shown generations
        QString sex;
        QString birth;
        QString colours;
        QString origin;
    };
    // A grid cell: its colour and either a card, a plain text (the overview's
    // ID) or nothing.
    struct Cell
    {
        QString colour;
        const Card *card = nullptr;
        QString text;
    };
    using CellAt = std::function<Cell(int column, int row)>;

    static constexpr int rowsPerTable = 32;

    explicit HTMLBaumDocument(const QString &title);
    ~HTMLBaumDocument();

    // width is "100%" or a number of pixels.
    void appendGrid(const QString &width, int columns, int rows, const CellAt &cellAt);
    // The rule, the empty paragraph and the italic credit line below the grid.
    void appendCredit(const QString &creditHtml);
    // The rule and the data collection: four cards with their ID a row,
    // grey spacer rows between.
    void appendCollection(const QList<const Card *> &cards);

    // The finished document; the builder is empty afterwards.
    std::unique_ptr<QTextDocument> take();

private:
    void appendCard(QTextCursor &cursor, const Card &card, bool header);
    void appendRule();

    std::unique_ptr<QTextDocument> m_document;
    QTextCursor m_cursor;
    QTextTableFormat m_cardFormat;
    QTextCharFormat m_bold;
    QTextCharFormat m_plain;
};
