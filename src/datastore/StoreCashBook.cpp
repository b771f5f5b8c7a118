/*
 * Stores the cash book's articles in the artman table, keyed by ID, with further tags on
 * designation and category. Adding and changing an article both write every column except the ID
 * through writeColumns. Reads go through readListColumns, and read adds the description memo for
 * single records. Deleting an article also removes its stock and its bookings in both booking
 * tables. Lookups by name take the first article found under the designation tag.
 */
#include "StoreCashBook.h"

#include "POSTEN_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {

// Every column but the ID; a null member stores blanks.
void writeColumns(rows::FieldWriter &w, const POSTEN_ &article)
{
    // Both addPosten and modPosten write through here, so a column added here is written by both.
    w.text(col::BEZ, article.bez)
        .text(col::MENGE, article.menge)
        .text(col::SUFFIX, article.suffix)
        .amount(col::PREIS, article.preis)
        .text(col::NACH, article.nach)
        .text(col::MINDEST, article.mindest)
        .text(col::HAENDLER, article.haendler)
        .text(col::X2, article.x2)
        .text(col::KAT, article.kat)
        .memo(col::DESC, rows::orEmpty(article.desc));
}

// The columns a list shows: all but the description memo.
POSTEN_ readListColumns(const xbase::Table &row)
{
    POSTEN_ article;
    article.id = rows::text(row, col::ID);
    article.bez = rows::text(row, col::BEZ);
    article.menge = rows::text(row, col::MENGE);
    article.suffix = rows::text(row, col::SUFFIX);
    article.preis = rows::text(row, col::PREIS);
    article.nach = rows::text(row, col::NACH);
    article.mindest = rows::text(row, col::MINDEST);
    article.haendler = rows::text(row, col::HAENDLER);
    article.x2 = rows::text(row, col::X2);
    article.kat = rows::text(row, col::KAT);
    return article;
}

POSTEN_ read(const xbase::Table &row)
{
    POSTEN_ article = readListColumns(row);
    article.desc = rows::orEmpty(rows::memo(row, col::DESC));
    return article;
}

} // namespace

StoreCashBook::StoreCashBook(StoreCore &core) : m_core(core)
{
}

// Articles
QString StoreCashBook::addPosten(const POSTEN_ &article)
{
    const auto key = m_core.appendWithNewKey(store::IdCounter::Posten,
                                             [&](rows::FieldWriter &w) { writeColumns(w, article); });
    // An empty optional from the core means no row was appended, and the caller then gets a null
    // QString.
    return key ? *key : QString();
}

POSTEN_ StoreCashBook::getPosten(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Artman, tag::ID, col::ID, id);
    // An unknown ID yields a default POSTEN_.
    return row ? read(*row) : POSTEN_{};
}

bool StoreCashBook::hasPosten(const QString &id)
{
    return m_core.hasKey(Id::Artman, tag::ID, col::ID, id);
}

void StoreCashBook::modPosten(const POSTEN_ &article)
{
    // An unknown ID is appended as a new article, which takes its ID from the Posten counter
    // rather than from article.id.
    if (!hasPosten(article.id)) {
        addPosten(article);
        return;
    }
    m_core.writeKeyRow(Id::Artman, tag::ID, col::ID, article.id,
                       [&](rows::FieldWriter &w) { writeColumns(w, article); });
}

void StoreCashBook::delPosten(const QString &id)
{
    if (!hasPosten(id))
        return;
    // The article's stock and bookings are removed before the article itself; an unknown ID has
    // already returned above and removes nothing.
    delBestand(id);
    delBookingsOfPosten(Einnahmen, id);
    delBookingsOfPosten(Ausgaben, id);
    m_core.dropKeyRow(Id::Artman, tag::ID, col::ID, id, true);
}

QStringList StoreCashBook::getPostenIds()
{
    QStringList ids;
    xbase::Table *t = m_core.table(Id::Artman);
    if (!t)
        return ids;
    // The designation tag puts the IDs in order of article name.
    t->selectTag(t->tagIndex(tag::BEZ));
    m_core.forEachRow(Id::Artman, [&](xbase::Table &row) { ids.append(rows::stored(row, col::ID)); });
    return ids;
}

QList<POSTEN_> StoreCashBook::getPostenRows()
{
    QList<POSTEN_> articles;
    xbase::Table *t = m_core.table(Id::Artman);
    if (!t)
        return articles;
    // Unlike getPostenIds, this list follows ID order.
    t->selectTag(t->tagIndex(tag::ID));
    m_core.forEachRow(Id::Artman, [&](xbase::Table &row) { articles.append(readListColumns(row)); });
    return articles;
}

QStringList StoreCashBook::getPostenNamesOfKat(const QString &category)
{
    QStringList names;
    m_core.forEachKeyRow(Id::Artman, tag::KAT, col::KAT, category,
                         [&](xbase::Table &row) { names.append(rows::text(row, col::BEZ)); });
    return names;
}

// The unit and ", "; empty when no article has the designation.
QString StoreCashBook::getPostenSuffix(const QString &designation)
{
    const xbase::Table *row = m_core.findKey(Id::Artman, tag::BEZ, col::BEZ, designation);
    // For a suffix of "kg" the result is "kg, "; an unknown designation gives an empty text rather
    // than a null one.
    return row ? rows::text(*row, col::SUFFIX) + QStringLiteral(", ") : QStringLiteral("");
}

// Only the first article of the designation counts; another category's article
// that comes first in the tag hides a later one.
QString StoreCashBook::getPostenIdByName(const QString &designation, const QString &category)
{
    const xbase::Table *row = m_core.findKey(Id::Artman, tag::BEZ, col::BEZ, designation);
    return row && rows::text(*row, col::KAT) == category ? rows::stored(*row, col::ID) : QStringLiteral("");
}

POSTEN_ StoreCashBook::getPostenByName(const QString &designation, const QString &category)
{
    const xbase::Table *row = m_core.findKey(Id::Artman, tag::BEZ, col::BEZ, designation);
    // Follows the same first-match rule as getPostenIdByName; a category mismatch gives a default
    // POSTEN_.
    return row && rows::text(*row, col::KAT) == category ? read(*row) : POSTEN_{};
}
