#pragma once

// Internal to the data store: the values of the whole-database export as the
// file carries them, in Windows-1252 with white space reduced as
// QString::simplified reduces it, made from the stored bytes or the text in
// one pass rather than simplified, copied and encoded one after the other.

#include <QByteArrayView>
#include <QStringView>

#include <string>

namespace exporttext {

// Appends stored bytes that stand for the characters of the same number
// (Windows-1252 as its code page reads it, or Latin-1 without any byte from
// 0x80 to 0x9F) with their white space reduced: the bytes of encoding the
// simplified text.
void appendReduced(QByteArrayView stored, std::string &out);
// Latin-1 reads the bytes as Windows-1252 does.
bool readAlikeInLatin1(QByteArrayView stored);
// Appends the text simplified and encoded as LegacyText::appendEncoded encodes it.
void appendSimplified(QStringView text, std::string &out);

} // namespace exporttext
