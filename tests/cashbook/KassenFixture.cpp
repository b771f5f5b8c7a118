/*
 * Prepares each cash-book test by opening the tables in the shared store, recording every message
 * box into m_boxes and answering it from m_answers. It also supplies helpers that create articles
 * through the article save, book purchases into stock through the cash book, and read table files
 * back after a flush.
 */
#include "KassenFixture.h"

#include "AUSGABE_.h"
#include "AppPaths.h"
#include "DbfRows.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenSave.h"
#include "StoreCashBook.h"

void KassenFixture::SetUp()
{
    store().openKassenTables();
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_boxes << request.title + " | " + request.text;
        // Each box takes the next queued answer in order, and once the queue is empty every
        // further box gets 0.
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
}

void KassenFixture::TearDown()
{
    // The hook captures this, so it is replaced with an empty one before the fixture goes away.
    MessageBoxes::setHook({});
}

ObjectDataStore &KassenFixture::store()
{
    return ObjectDataStore::instance();
}

QString KassenFixture::addArticle(const QString &designation, const QString &category, const QString &reorder,
                                  const QString &minimum, const QString &dealer)
{
    POSTEN_ article;
    article.bez = designation;
    article.kat = category;
    article.menge = QStringLiteral("25.00");
    article.suffix = QStringLiteral("kg");
    article.preis = QStringLiteral("12.50");
    article.nach = reorder;
    article.mindest = minimum;
    article.haendler = dealer;
    const Result<PostenSave::Saved> saved = PostenSave(ObjectDataStore::instance()).save(QString(), article);
    EXPECT_TRUE(saved);
    // A failed save has already failed the test through EXPECT_TRUE; callers then get an empty ID.
    return saved ? saved->id : QString();
}

void KassenFixture::buy(const QString &article, const QString &quantity, const QString &price)
{
    store().cashBook().increaseBestand(booking<AUSGABE_>(article, quantity, price));
}

QStringList KassenFixture::dbfRows(const QString &table, const QStringList &fields)
{
    // The flush puts the store's rows into the table file first; a failed flush fails the test but
    // the file is still read.
    EXPECT_TRUE(bool(store().flushDatabase()));
    return dbfRowsOf(AppPaths::instance().basePath() + table, fields);
}
