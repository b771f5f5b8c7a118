#pragma once

#include "DataFolderBuilder.h"
#include "MessageBoxes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class ObjectDataStore;

// A data folder with the cash-book tables open; message boxes are recorded
// ("title | text") and answered with the queued answers, else 0.
class KassenFixture : public ::testing::Test
{
public:
    // A purchase (AUSGABE_) or an issue (EINNAHME_) of the article: that many
    // at that price of the whole booking, on that day.
    template <typename Booking>
    static Booking booking(const QString &article, const QString &quantity, const QString &price,
                           const QString &day = QString())
    {
        Booking made;
        made.posid = article;
        made.menge = quantity;
        made.preis = price;
        made.datum = day;
        return made;
    }

protected:
    void SetUp() override;
    void TearDown() override;

    static ObjectDataStore &store();
    // An article with its empty stock row, through the article save; its ID.
    static QString addArticle(const QString &designation, const QString &category, const QString &reorder = "0",
                              const QString &minimum = QString(), const QString &dealer = QString());
    // Brings the article's stock to that quantity and value through a purchase.
    static void buy(const QString &article, const QString &quantity, const QString &price);
    // The rows of a table file as python3-dbfread reads them, after a flush.
    static QStringList dbfRows(const QString &table, const QStringList &fields);

    DataFolderBuilder m_folder;
    QStringList m_boxes;
    QList<int> m_answers;
};
