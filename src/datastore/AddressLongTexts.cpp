/*
 * Collects the memo writes for one address row inside a store transaction, which the constructor
 * opens. finish applies the memo writes only when the row was written, then closes the
 * transaction. If finish is never called, the destructor ends the transaction with
 * endTransaction(false).
 */
#include "AddressLongTexts.h"

#include "AddressRows.h"

#include <QCoreApplication>

AddressLongTexts::AddressLongTexts(AddressRows &addresses) : m_addresses(addresses)
{
    m_addresses.core().beginTransaction();
}

AddressLongTexts::~AddressLongTexts()
{
    if (!m_ended)
        (void)m_addresses.core().endTransaction(false);
}

void AddressLongTexts::write(rows::FieldWriter &w, const QString &owner, const QString &column,
                             const QString &suffix, const QString &text)
{
    // A null text leaves both the column and its memo as they were.
    if (text.isNull())
        return;
    const QString key = owner + suffix;
    // A long text whose memo key fits goes to a memo, and only the marker is written to the
    // column.
    if (AddressRows::isLong(text) && m_addresses.memoKeyFits(key)) {
        w.text(column, AddressRows::columnText(text));
        m_memos.append({key, text});
        return;
    }
    w.text(column, text);
    // A text too wide for its column is stored cut and reported by finish. A text that fits queues
    // the removal of any old memo under its key.
    if (text.size() > rows::fieldWidth(w.table(), column))
        m_cut.append(text);
    else
        m_dropped.append(key); // a long address made short leaves no memo behind
}

bool AddressLongTexts::finish(bool rowWritten)
{
    if (rowWritten) {
        for (const auto &[key, text] : std::as_const(m_memos))
            m_addresses.addMemo(key, text);
        for (const QString &key : std::as_const(m_dropped))
            m_addresses.dropMemo(key);
    }
    m_ended = true;
    // The result is true only when both the transaction and the row write succeeded, and the
    // truncation warning is shown only in that case.
    const bool kept = m_addresses.core().endTransaction() && rowWritten;
    if (!kept || m_cut.isEmpty())
        return kept;
    m_addresses.core().warn(
        QCoreApplication::translate("ObjectDataStore", "Datenbankfehler"),
        QCoreApplication::translate("ObjectDataStore",
                                    "Diese Adressen sind zu lang für ihr Feld und wurden gekürzt gespeichert:\n%1")
            .arg(m_cut.join(QLatin1Char('\n'))));
    return kept;
}
