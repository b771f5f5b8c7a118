/*
 * Builds on the litter test setup with a fixed clock, a stored breeding pair and helpers that add
 * mating entries, make an animal current, act on the next modal dialog and list the titles of
 * recorded messages. buildPair stores the three animals and only then refreshes the male and
 * female name lists, so pages built after it can find them.
 */
#include "MatingFixture.h"
#include "StoreBreeding.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "COLOR_.h"
#include "Clock.h"
#include "STAMMTIER_.h"
#include "ZUCHTPAAR_.h"

#include <QApplication>
#include <QTimer>

void MatingTest::SetUp()
{
    LitterTest::SetUp();
    // Today is fixed to 01.06.2008 after the base setup, so results that depend on the date are
    // the same on every run.
    Clock::setToday(QDate(2008, 6, 1));
}

void MatingTest::buildPair()
{
    STAMMTIER_ dora;
    dora.name = QStringLiteral("Dora");
    dora.sex = QStringLiteral("weiblich");
    dora.status = QStringLiteral("1");
    dora.birthText = QStringLiteral("01.01.2007");
    // Dora is stored directly with a default colour, while Max and Fritz come from the builder;
    // each returned key is simplified before it is kept.
    m_dora = store().stock().addStammtier(dora, COLOR_(), false).simplified();
    m_max = m_builder->addStammtier(QStringLiteral("Max"), QStringLiteral("männlich")).simplified();
    m_fritz = m_builder->addFremdtier(QStringLiteral("Fritz"), QStringLiteral("männlich")).simplified();
    // The name lists are refreshed only here, once all three animals exist.
    store().stockNames().reloadMaennchenLists();
    store().stockNames().reloadWeibchenLists();
}

QString MatingTest::addPairing(const QString &male, const QString &female, const QString &together,
                               const QString &mated, const QString &litter, const QString &remark)
{
    ZUCHTPAAR_ entry;
    entry.male = male;
    entry.female = female;
    entry.togetherText = together;
    entry.matedText = mated;
    entry.wurf = litter;
    entry.remark = remark;
    // Empty date texts stand for no date; the new entry's key is returned simplified.
    return store().breeding().addZuchtpaar(entry).simplified();
}

void MatingTest::makeCurrent(const QString &animal) { ASSERT_TRUE(store().stock().loadCurrentStammtier(animal)); }

void MatingTest::onNextDialog(std::function<void(QDialog *)> handle)
{
    // A zero-delay single shot runs only when control reaches an event loop, such as the one a
    // modal dialog opened by the code under test runs. The lambda holds its own copy of handle.
    QTimer::singleShot(0, [handle] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // ASSERT_NE returns only from the lambda, so handle is skipped while the test itself
        // carries on.
        ASSERT_NE(dialog, nullptr) << "no dialog open";
        handle(dialog);
    });
}

QStringList MatingTest::titles() const
{
    QStringList t;
    // Titles come out in the order the requests were recorded in m_shown.
    for (const MessageRequest &r : m_shown)
        t.append(r.title);
    return t;
}
