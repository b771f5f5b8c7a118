/*
 * Implements the HealthTest fixture. Each test gets a fresh data folder with Bella as the current
 * stock animal. Every message box is recorded in m_shown and answered from the front of m_answers.
 * Helpers add weighings and vets straight to the store and read data-folder tables back as text
 * rows.
 */
#include "HealthFixture.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"

#include "ADRESSE_.h"
#include "AppPaths.h"
#include "DbfRows.h"
#include "WAAGE_.h"

void HealthTest::SetUp()
{
    m_builder = std::make_unique<DataFolderBuilder>();
    // Requests are kept in the order they are shown. Answers are taken from the front of the
    // queue, and once it is empty every box is answered with 0.
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_shown.append(request);
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
    m_bella = m_builder->addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
    // An ASSERT in SetUp ends the test at once if Bella cannot be made the current animal.
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bella));
}

void HealthTest::TearDown()
{
    // Closing the folder must succeed; EXPECT reports a failure without breaking off the teardown.
    EXPECT_TRUE(m_builder->close());
}

QString HealthTest::addWeighing(const QString &animal, const QString &day, const QString &grams)
{
    WAAGE_ weighing;
    weighing.tid = animal;
    weighing.dateText = day;
    weighing.gramm = grams;
    // The store's id is returned trimmed so tests can compare it with ids read elsewhere.
    return store().husbandry().addWaage(weighing).trimmed();
}

QString HealthTest::addVet(const QString &shortName)
{
    ADRESSE_ vet;
    vet.bez = shortName;
    // Only the short name is set; every other address field keeps its default.
    return store().addresses().addArzt(vet).trimmed();
}

QStringList HealthTest::dbfRows(const QString &table, const QStringList &fields) const
{
    // Table names such as "ill.dbf" are taken relative to the data folder's base path.
    return dbfRowsOf(AppPaths::instance().basePath() + table, fields);
}

QStringList HealthTest::shownTexts() const
{
    QStringList texts;
    for (const MessageRequest &request : m_shown)
        texts.append(request.text);
    return texts;
}
