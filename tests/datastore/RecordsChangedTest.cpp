/*
 * Tests the store's recordsChanged signal. A ChangeRecorder collects the announced groups. Each
 * parameterised WriteCase prepares state in SetUp, performs one write and lists the groups it
 * expects. Announcements arrive only when the event loop runs, so each test first checks that
 * nothing came during the write and only then calls processEvents. Two further tests cover a
 * failed write, which is counted and not announced, and the current animal's copy, which is read
 * again before the Stamm group is announced.
 */
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreFixture.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "BECKEN_.h"
#include "DiskFile.h"
#include "StammListRow.h"

#include <QCoreApplication>

#include <functional>

namespace {

using Group = store::TableGroup;

// The groups the store announced, in order, from the moment of its making.
class ChangeRecorder
{
public:
    // Records only what is announced after construction.
    explicit ChangeRecorder(ObjectDataStore &store)
    {
        // Without this flush, announcements queued by SetUp or a case's prepare step would land in
        // groups and break the exact comparison.
        QCoreApplication::processEvents(); // what earlier steps wrote is announced before recording starts
        m_connection = QObject::connect(&store, &ObjectDataStore::recordsChanged,
                                        [this](Group group) { groups.append(group); });
    }
    // The lambda captures this, so it must not fire after the recorder is gone.
    ~ChangeRecorder() { QObject::disconnect(m_connection); }

    QList<Group> groups;

private:
    QMetaObject::Connection m_connection;
};

// A minimal female stock animal with status "0" for the cases to add.
STAMMTIER_ stockAnimal(const QString &name)
{
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = QStringLiteral("weiblich");
    animal.status = QStringLiteral("0");
    return animal;
}

// One parameter of the suite: name becomes the test name, prepare may be empty, and announced is
// compared in order and with its duplicates.
struct WriteCase
{
    const char *name;
    std::function<void(ObjectDataStore &)> prepare;
    std::function<void(ObjectDataStore &)> write;
    QList<Group> announced;
};

class RecordsChanged : public StoreTest, public ::testing::WithParamInterface<WriteCase>
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        store().openDatabase();
        // An empty std::function tests false, so cases without setup skip this step.
        if (GetParam().prepare)
            GetParam().prepare(store());
    }
};

} // namespace

// Each group a write touched is announced once, and only after the write is over.
TEST_P(RecordsChanged, AfterASuccessfulWriteOncePerGroup)
{
    // Created after SetUp, so only the write's own announcements are counted.
    ChangeRecorder recorder(store());
    GetParam().write(store());
    // An empty list right after the write shows that announcing waits for the event loop.
    EXPECT_TRUE(recorder.groups.isEmpty()) << "announced while the operation may still run";
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.groups, GetParam().announced);
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Writes, RecordsChanged,
    ::testing::Values(
        WriteCase{"AppendedOrigin", {},
                  [](ObjectDataStore &s) {
                      HERKUNFT_ origin;
                      origin.bez = QStringLiteral("Abel");
                      s.addresses().addHerkunft(origin, true);
                  },
                  // the counter of the new key lives in the info table
                  {Group::Herkunft, Group::Info}},
        WriteCase{"ChangedStockAnimal",
                  [](ObjectDataStore &s) { s.stock().loadCurrentStammtier(s.stock().addStammtier(stockAnimal("Anna"), {}, true)); },
                  [](ObjectDataStore &s) {
                      STAMMTIER_ animal = s.stock().getCurrentStammtier();
                      animal.code = QStringLiteral("A-1");
                      s.stock().modStammtier(animal, s.stock().getCurrentStammColor());
                  },
                  {Group::Stamm}},
        WriteCase{"ManyRowsOfOneGroup", {},
                  [](ObjectDataStore &s) {
                      // Three adds still give Stamm and Info once each, because a burst announces
                      // each group only once.
                      for (const char *name : {"Anna", "Berta", "Cora"})
                          s.stock().addStammtier(stockAnimal(name), {}, false);
                  },
                  {Group::Stamm, Group::Info}},
        WriteCase{"DeletedAndPackedCage",
                  [](ObjectDataStore &s) {
                      BECKEN_ cage;
                      cage.bez = QStringLiteral("Stall 1");
                      // The cage key is kept in the info table under "CAGE" so that the write step
                      // can find it. The Info announcement this causes is flushed before recording
                      // starts.
                      s.info().setInfo(QStringLiteral("CAGE"), s.cages().addBecken(cage));
                  },
                  [](ObjectDataStore &s) { s.cages().delBecken(s.info().getInfo(QStringLiteral("CAGE"))); },
                  {Group::Becken}},
        WriteCase{"ReadsOnly", {},
                  [](ObjectDataStore &s) {
                      // Reads only, so the expected list is empty.
                      s.stockNames().getStammListRows();
                      s.addresses().getHerkunftNames();
                  },
                  {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A write that does not reach the file announces nothing and is counted for the windows.
TEST_F(StoreTest, AFailedWriteIsCountedAndNotAnnounced)
{
    store().openDatabase();
    const QString id = store().stock().addStammtier(stockAnimal("Anna"), {}, true);
    store().stock().loadCurrentStammtier(id);
    STAMMTIER_ animal = store().stock().getCurrentStammtier();
    animal.code = QStringLiteral("A-1");
    ChangeRecorder recorder(store());
    // Taken after the setup writes, so any increase comes from the failing save.
    const quint64 failedBefore = store().failedWrites();

    // The injected failure is armed around this one save only and turned off before anything else
    // is written.
    xbase::DiskFile::failWriteAfter(1);
    store().stock().modStammtier(animal, store().stock().getCurrentStammColor());
    xbase::DiskFile::failWriteAfter(0);
    QCoreApplication::processEvents();

    // The failed save must not announce its group.
    EXPECT_FALSE(recorder.groups.contains(Group::Stamm));
    EXPECT_GT(store().failedWrites(), failedBefore);
    // Exactly one warning is reported for the failure.
    EXPECT_EQ(m_reporter.warnings.size(), 1) << m_reporter.warnings.join('\n').toStdString();

    // The next write that succeeds is announced and leaves the count alone.
    const quint64 failedAfter = store().failedWrites();
    store().stock().modStammtier(animal, store().stock().getCurrentStammColor());
    QCoreApplication::processEvents();
    // The list holds Stamm alone, so the failed write announced nothing at all.
    EXPECT_EQ(recorder.groups, QList<Group>{Group::Stamm});
    EXPECT_EQ(store().failedWrites(), failedAfter);
}

// Readers of the current animal's copy meet what the tables hold once a burst
// is announced, also after writes that bypass the copy.
TEST_F(StoreTest, TheCurrentAnimalIsReadAgainBeforeTheStockGroupIsAnnounced)
{
    store().openDatabase();
    const QString anna = store().stock().addStammtier(stockAnimal("Anna"), {}, true);
    const QString berta = store().stock().addStammtier(stockAnimal("Berta"), {}, false);
    store().stock().loadCurrentStammtier(anna);
    // Flushes the adds' announcements before the slot below is connected.
    QCoreApplication::processEvents();
    QString cageSeen;
    // The slot reads the copy at announcement time, which shows whether it was refreshed first.
    const auto connection = QObject::connect(&store(), &ObjectDataStore::recordsChanged, [&](Group group) {
        if (group == Group::Stamm)
            cageSeen = store().stock().getCurrentStammtier().becken.trimmed();
    });

    // A direct field write goes around the current animal's copy.
    store().stock().setStammField(anna, QStringLiteral("7"), 14); // the cage column
    // Until the announcement, the copy still holds the old empty cage.
    EXPECT_EQ(store().stock().getCurrentStammtier().becken.trimmed(), "");
    QCoreApplication::processEvents();
    // "7" shows that the copy was read again before the Stamm group was announced.
    EXPECT_EQ(cageSeen, "7");

    // The other animal's save also rewrites the copy; the announcement puts the current one back.
    STAMMTIER_ other = store().stock().getStammtier(berta);
    other.name = QStringLiteral("Bertha");
    store().stock().modStammtier(other, store().stock().getStammColor(berta, false));
    QCoreApplication::processEvents();
    // Saving Berta rewrote the copy, and the announcement restores Anna as the current animal.
    EXPECT_EQ(store().stock().getCurrentStammtier().id.trimmed(), anna.trimmed());
    EXPECT_EQ(store().stock().getCurrentStammtier().name, "Anna");
    // The slot captures locals by reference, so it is disconnected before they go out of scope.
    QObject::disconnect(connection);
}
