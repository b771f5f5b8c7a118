#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class AddressRows;
namespace rows {
class FieldWriter;
} // namespace rows

// The e-mail and web addresses of one written address row. A text too long for
// the address column moves to the memo keyed by the owner's ID and a suffix, in
// seven characters; when that key would not fit, owners or suffixes would share
// one memo, so the column keeps what fits and the cut is reported once. A text
// that fits its column drops the memo it had. The row and its memos are one
// transaction of the store, begun when this is made and ended by finish(); left
// without finish(), what it wrote is taken back.
class AddressLongTexts
{
public:
    explicit AddressLongTexts(AddressRows &addresses);
    ~AddressLongTexts();
    AddressLongTexts(const AddressLongTexts &) = delete;
    AddressLongTexts &operator=(const AddressLongTexts &) = delete;

    // Writes the column for a text that is not null; owner is the trimmed ID.
    void write(rows::FieldWriter &w, const QString &owner, const QString &column, const QString &suffix,
               const QString &text);
    // Once the row is written: the memos, the transaction's end, then one
    // report of what had to be cut. False when nothing was kept.
    bool finish(bool rowWritten);

private:
    AddressRows &m_addresses;
    QList<QPair<QString, QString>> m_memos; // key, text
    QStringList m_dropped;                  // keys of memos the short texts replace
    QStringList m_cut;
    bool m_ended = false;
};
