/*
 * Applies one to eight random edits to a copy of a valid exchange file, for fuzz tests that want
 * input close to real files.
 */
#include "ExchangeMutation.h"

QByteArray mutatedExchange(const QByteArray &valid, QRandomGenerator &random, const QList<QByteArray> &pieces)
{
    QByteArray bytes = valid;
    const int edits = 1 + random.bounded(8);
    // The loop stops once the bytes are empty, since every edit needs a position inside them; the
    // last kind of edit keeps between at and all of the bytes.
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const int at = random.bounded(int(bytes.size()));
        switch (random.bounded(5)) {
        case 0: bytes[at] = char(random.bounded(256)); break;
        case 1: bytes.insert(at, pieces[random.bounded(int(pieces.size()))]); break;
        case 2: bytes.remove(at, random.bounded(40)); break;
        case 3: bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), random.bounded(80))); break;
        default: bytes.truncate(at + random.bounded(int(bytes.size()) - at + 1)); break;
        }
    }
    return bytes;
}
