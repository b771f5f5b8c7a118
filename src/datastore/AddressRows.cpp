/*
 * Gives shared row access to the address tables. It reads and formats addresses, lists
 * designations and IDs, and keeps long mail and web texts in memo rows of addadd.dbf. A column
 * holding the marker "-1" stands for a text longer than 30 characters; the full text sits in the
 * memo row keyed by its owner. columnText writes that marker and longText resolves it. A memo key
 * wider than addadd.dbf's ID column is refused with a warning rather than cut.
 */
#include "AddressRows.h"

#include "ADRESSE_.h"
#include "StoreSchema.h"

#include <QCoreApplication>

using Id = store::TableId;

namespace {
// Longer mail and web addresses live in the address memos.
constexpr int AddressColumnLength = 30;

QString memoMarker() { return QStringLiteral("-1"); }
} // namespace

AddressRows::AddressRows(StoreCore &core) : m_core(core) {}

QString AddressRows::displayName(const QString &vorname, const QString &nachname, const QString &fallback)
{
    // When only the first name is set, the result keeps the joining blank at its end. The fallback
    // is used only when both names are blank.
    const QString name = vorname + QLatin1Char(' ') + nachname;
    return name.trimmed().isEmpty() ? fallback : name;
}

QString AddressRows::block(const QString &name, const QString &street, const QString &plz, const QString &ort,
                           bool html)
{
    // Both formats go through translation, so a translator can rearrange the four parts.
    const QString format = html ? QCoreApplication::translate("ObjectDataStore",
                                                              "<table><tr><td>%1</td></tr><tr><td>%2</td></tr>"
                                                              "<tr><td>%3 %4</td></tr></table>")
                                : QCoreApplication::translate("ObjectDataStore", "%1\n%2\n%3 %4\n");
    if (!html)
        return format.arg(name, street, plz, ort);
    return format.arg(name.toHtmlEscaped(), street.toHtmlEscaped(), plz.toHtmlEscaped(), ort.toHtmlEscaped());
}

ADRESSE_ AddressRows::emptyAddress(const QString &id, const QString &designation)
{
    const QString e = QStringLiteral("");
    // Every text is empty but non-null except displayName, which stays null; a null id or
    // designation becomes empty as well.
    return ADRESSE_{rows::orEmpty(id), rows::orEmpty(designation), e, e, e, e, e, e, e, e, e, e, e, e, QString()};
}

ADRESSE_ AddressRows::address(const xbase::Table &row)
{
    // After read fills the other columns, mail and web are set straight from their columns, so a
    // long address is still the memo marker here.
    ADRESSE_ a = emptyAddress(QString(), rows::text(row, col::BEZ));
    read(row, a);
    a.mail = rows::text(row, col::MAIL);
    a.http = rows::text(row, col::HTTP);
    return a;
}

ADRESSE_ AddressRows::byName(Id table, const QString &designation, const xbase::Table **row)
{
    const xbase::Table *found = m_core.findKey(table, tag::BEZ, col::BEZ, designation);
    if (row)
        *row = found;
    if (!found)
        return emptyAddress(QString(), designation);
    ADRESSE_ a = address(*found);
    a.id = rows::stored(*found, col::ID);
    // The designation is kept as the caller gave it, not as stored.
    a.bez = designation;
    a.displayName = displayName(a.vorname, a.nachname, designation);
    return a;
}

QString AddressRows::name(Id table, const QString &id)
{
    const xbase::Table *row = m_core.findKey(table, tag::ID, col::ID, id);
    return row ? rows::text(*row, col::BEZ) : QString();
}

QString AddressRows::idByName(Id table, const QString &designation, bool trimmed)
{
    const xbase::Table *row = m_core.findKey(table, tag::BEZ, col::BEZ, designation);
    if (!row)
        return QString();
    const QString id = rows::stored(*row, col::ID);
    return trimmed ? id.trimmed() : id;
}

QStringList AddressRows::names(Id table, const QString &tag, Names which)
{
    QStringList names;
    xbase::Table *t = m_core.table(table);
    if (!t)
        return names;
    t->selectTag(t->tagIndex(tag));
    m_core.forEachRow(table, [&](xbase::Table &row) {
        // Raw keeps the stored, padded text; NonEmpty drops designations that are empty after
        // simplification.
        const QString name = which == Names::Raw ? rows::stored(row, col::BEZ) : rows::text(row, col::BEZ);
        if (which != Names::NonEmpty || !name.isEmpty())
            names.append(name);
    });
    return names;
}

NAMEIDLISTEN_ AddressRows::nameIds(Id table, const QString &tag)
{
    NAMEIDLISTEN_ lists;
    xbase::Table *t = m_core.table(table);
    if (!t)
        return lists;
    t->selectTag(t->tagIndex(tag));
    m_core.forEachRow(table, [&](xbase::Table &row) {
        const QString name = rows::text(row, col::BEZ);
        if (name.isEmpty())
            return;
        // Names and IDs are added in step and empty designations are skipped, so both lists stay
        // aligned.
        lists.addName(name);
        lists.addId(rows::text(row, col::ID));
    });
    return lists;
}

void AddressRows::forEachByTag(Id table, const QString &tag, const StoreCore::Visit &visit)
{
    xbase::Table *t = m_core.table(table);
    if (!t)
        return;
    t->selectTag(t->tagIndex(tag));
    m_core.forEachRow(table, visit);
}

QString AddressRows::columnText(const QString &text)
{
    return isLong(text) ? memoMarker() : text;
}

bool AddressRows::isLong(const QString &text)
{
    // More than 30 characters counts as long, so a 31-character address goes to a memo.
    return text.size() > AddressColumnLength;
}

bool AddressRows::memoKeyFits(const QString &key)
{
    const xbase::Table *memos = m_core.table(Id::AddressAdd);
    // False when addadd.dbf is not open.
    return memos && key.size() <= rows::fieldWidth(*memos, col::ID);
}

QString AddressRows::longText(const xbase::Table &row, const QString &column, const QString &memoKey)
{
    const QString text = rows::text(row, column);
    return text == memoMarker() ? memo(memoKey) : text;
}

// A key cut to the column would land on another owner's memo.
bool AddressRows::refuseLongKey(const QString &key)
{
    // Without addadd.dbf there is nowhere to write, so nothing is refused and no warning is shown.
    if (!m_core.table(Id::AddressAdd) || memoKeyFits(key))
        return false;
    m_core.warn(QCoreApplication::translate("ObjectDataStore", "Datenbankfehler"),
                QCoreApplication::translate("ObjectDataStore",
                                            "Der Schlüssel \"%1\" ist für die Tabelle %2 zu lang; der Text wurde "
                                            "nicht gespeichert.")
                    .arg(key, storeschema::table(Id::AddressAdd).file));
    return true;
}

void AddressRows::addMemo(const QString &key, const QString &text)
{
    // addMemo and modMemo hand over to each other depending on whether the key already exists, so
    // either one can be called.
    if (!m_core.table(Id::AddressAdd) || refuseLongKey(key))
        return;
    if (m_core.hasKey(Id::AddressAdd, tag::ID, col::ID, key))
        return modMemo(key, text);
    m_core.appendRow(Id::AddressAdd, [&](rows::FieldWriter &w) { w.text(col::ID, key).memoIfSet(col::ADDR, text); });
}

void AddressRows::modMemo(const QString &key, const QString &text)
{
    if (!m_core.table(Id::AddressAdd) || refuseLongKey(key))
        return;
    if (!m_core.hasKey(Id::AddressAdd, tag::ID, col::ID, key))
        return addMemo(key, text);
    // A null text leaves an existing memo untouched.
    if (!text.isNull())
        m_core.writeKeyRow(Id::AddressAdd, tag::ID, col::ID, key,
                           [&](rows::FieldWriter &w) { w.memo(col::ADDR, text); });
}

QString AddressRows::memo(const QString &key)
{
    const xbase::Table *row = m_core.findKey(Id::AddressAdd, tag::ID, col::ID, key);
    // A missing memo row gives an empty, non-null string.
    return row ? rows::orEmpty(rows::memo(*row, col::ADDR)) : QStringLiteral("");
}

bool AddressRows::hasMemo(const QString &key)
{
    return m_core.hasKey(Id::AddressAdd, tag::ID, col::ID, key);
}

void AddressRows::dropMemo(const QString &key)
{
    // A key wider than the ID column is never looked up.
    if (memoKeyFits(key))
        m_core.dropKeyRow(Id::AddressAdd, tag::ID, col::ID, key, true);
}

void AddressRows::dropMemos(const QString &owner, const MemoSuffixes &suffixes)
{
    // The owner is trimmed first, so a padded stored ID finds the memos keyed by its trimmed form.
    dropMemo(owner.trimmed() + suffixes.mail);
    dropMemo(owner.trimmed() + suffixes.web);
}
