// The keys of a stored tag as the reader gives them: the first 8 bytes of each
// key as a number, in index order, whatever the compression of the leaf made of
// shared leading bytes and trailing blanks.
#include "XbaseTestFiles.h"

#include "CdxTagReader.h"
#include "CdxWriter.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>

#include <gtest/gtest.h>

using namespace xbasetest;

namespace {

quint64 prefixOf(const QByteArray &key)
{
    QByteArray eight = key.left(8);
    eight.append(8 - eight.size(), '\0');
    return qFromBigEndian<quint64>(eight.constData());
}

} // namespace

TEST(CdxTagReader, GivesTheFirstEightBytesOfEveryKeyInOrder)
{
    QRandomGenerator random(7);
    const char letters[] = "AB \x01\xFF";
    for (const int length : {1, 3, 7, 8, 9, 12, 30}) {
        for (const char pad : {' ', '\0'}) {
            // Keys alike in long leading runs, with and without trailing pad, many per leaf.
            std::vector<std::pair<QByteArray, quint32>> entries;
            for (quint32 recno = 1; recno <= 900; ++recno) {
                QByteArray key(length, pad);
                const int used = int(random.bounded(length + 1));
                for (int i = 0; i < used; ++i)
                    key[i] = letters[random.bounded(5)];
                entries.emplace_back(key, recno);
            }
            std::sort(entries.begin(), entries.end());
            const QString file = path(QStringLiteral("keys%1.cdx").arg(length));
            ASSERT_TRUE(xbase::CdxWriter::write(file, {{"K", "K", length, pad == '\0', false, entries}}));
            const auto reader = xbase::CdxTagReader::open(file);
            ASSERT_TRUE(reader);
            const auto keys = reader->keys(0, pad);
            ASSERT_TRUE(keys);
            ASSERT_EQ(keys->recnos.size(), entries.size());
            for (size_t i = 0; i < entries.size(); ++i) {
                ASSERT_EQ(keys->recnos[i], entries[i].second) << length << " " << i;
                ASSERT_EQ(keys->prefixes[i], prefixOf(entries[i].first))
                    << length << " pad " << int(pad) << " key " << entries[i].first.toHex().constData();
            }
        }
    }
}
