/*
 * Test fixtures for the litter tests. LitterTest records every message box in m_shown and answers
 * each from the m_answers queue, then builds a small herd through the store and the
 * DataFolderBuilder. Its helpers add young, reservations, take-backs, breeding entries and stock
 * animals, and read table rows and box titles back. writesOf counts the disk writes an action
 * makes, then puts the data folder and the current animal back so the action can run again.
 * BellaLitterTest fixes today's date, builds the herd, makes Bella current, and undoes the
 * reporter and clock in the reverse order.
 */
#include "LitterFixture.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "ADRESSE_.h"
#include "AppPaths.h"
#include "Clock.h"
#include "COLOR_.h"
#include "DbfRows.h"
#include "DiskFile.h"
#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "ZUCHTPAAR_.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

void LitterTest::SetUp()
{
    m_builder = std::make_unique<DataFolderBuilder>();
    // Each box request is kept in order and answered from the front of m_answers; once the queue
    // runs out, every further box gets 0.
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_shown.append(request);
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
}

void LitterTest::TearDown()
{
    EXPECT_TRUE(m_builder->close());
}

QString LitterTest::addYoung(const QString &litter, int number, const QString &sex, const QString &handOver,
                             const QString &buyer, const QString &death, const QString &cause, const QString &sid)
{
    JUNGTIER_ young;
    young.wid = litter;
    // The young's key is the litter key, "j" and the number: litter "W1" and number 3 give "W1j3",
    // which callers use as the young's ID.
    young.tid = litter + QStringLiteral("j") + QString::number(number);
    young.name = QStringLiteral("Junges %1").arg(number);
    young.sex = sex;
    young.handOverText = handOver;
    // An empty buyer leaves abnehmer unset; otherwise a buyer address named after it is added and
    // its returned ID stored on the young.
    if (!buyer.isEmpty()) {
        ADRESSE_ address;
        address.bez = buyer;
        young.abnehmer = store().addresses().addAbnehmer(address, true);
    }
    young.deathText = death;
    young.cause = cause;
    young.sid = sid;
    store().litters().addJungtier(young);
    return young.tid;
}

// Each call adds the buyer address again before storing a reserved reservation with the given
// payment.
void LitterTest::reserve(const QString &young, double payment, const QString &buyer)
{
    ADRESSE_ address;
    address.bez = buyer;
    RESERVIERUNG_ reservation;
    reservation.animal = young;
    reservation.buyer = store().addresses().addAbnehmer(address, true);
    reservation.reserved = true;
    reservation.payment = payment;
    store().sales().modReservierung(reservation);
}

void LitterTest::takeBack(const QString &young)
{
    RUECKNAHME_ back;
    back.animal = young;
    // The take-back date is fixed at 01.07.2025, so a young handed over later (young 11 on
    // 01.08.2025) still counts as handed over.
    back.backText = QStringLiteral("01.07.2025");
    store().sales().addRuecknahme(back);
}

QString LitterTest::addEntry(const QString &male, const QString &female, const QString &mated, const QString &litter)
{
    ZUCHTPAAR_ entry;
    entry.male = male;
    entry.female = female;
    entry.matedText = mated;
    entry.wurf = litter;
    return store().breeding().addZuchtpaar(entry);
}

void LitterTest::buildHerd()
{
    STAMMTIER_ bella;
    bella.name = QStringLiteral("Bella");
    bella.sex = QStringLiteral("weiblich");
    bella.status = QStringLiteral("1");
    bella.birthText = QStringLiteral("01.01.2024");
    // Bella goes through the stock store directly (status "1", born 01.01.2024, no colour), while
    // Bruno and Cleo come from the builder; all keys are trimmed with simplified() so they compare
    // equal to keys read back later.
    m_bella = store().stock().addStammtier(bella, COLOR_(), false).simplified();
    m_bruno = m_builder->addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"), QStringLiteral("Rex"),
                                      QStringLiteral("rot"))
                  .simplified();
    m_cleo = m_builder->addStammtier(QStringLiteral("Cleo"), QStringLiteral("weiblich")).simplified();

    // Entered out of date order: the tree sorts them.
    m_late = m_builder->addWurf(m_bella, m_bruno, QStringLiteral("01.03.2025")).simplified();
    m_early = m_builder->addWurf(m_bella, m_bruno, QStringLiteral("01.09.2024")).simplified();
    m_cleos = m_builder->addWurf(m_cleo, m_bruno, QStringLiteral("01.06.2025")).simplified();

    addYoung(m_late, 1, QStringLiteral("weiblich"));
    takeBack(addYoung(m_late, 2, QStringLiteral("männlich")));
    // Young 3 carries Cleo's ID as sid, which ties it to a stock animal; a later change of the
    // litter date then reaches Cleo's own row.
    addYoung(m_late, 3, QStringLiteral("weiblich"), {}, {}, {}, {}, m_cleo);
    // Young 4 to 6 are all reserved by Meier, with payments 0, 1111 and 50, so each payment case
    // is present.
    reserve(addYoung(m_late, 4, QStringLiteral("männlich")), 0, QStringLiteral("Meier"));
    reserve(addYoung(m_late, 5, QStringLiteral("weiblich")), 1111, QStringLiteral("Meier"));
    reserve(addYoung(m_late, 6, QStringLiteral("Kastrat")), 50, QStringLiteral("Meier"));
    addYoung(m_late, 7, QStringLiteral("männlich"), QStringLiteral("10.05.2025"), QStringLiteral("Schulz"));
    // Young 8 was handed over and then died; young 9 has a death text instead of a date; young 10
    // died on the litter date as a stillbirth.
    addYoung(m_late, 8, QStringLiteral("weiblich"), QStringLiteral("10.05.2025"), {}, QStringLiteral("20.06.2025"));
    addYoung(m_late, 9, QStringLiteral("weiblich"), {}, {}, QStringLiteral("unbekannt"), QStringLiteral("Krankheit"));
    addYoung(m_late, 10, QStringLiteral("männlich"), {}, {}, QStringLiteral("01.03.2025"),
             QStringLiteral("Totgeburt"));
    // Taken back, then handed over again: the later hand-over is what counts.
    takeBack(addYoung(m_late, 11, QStringLiteral("weiblich"), QStringLiteral("01.08.2025"), QStringLiteral("Schulz")));

    addYoung(m_early, 1, QStringLiteral("weiblich"));
    addYoung(m_early, 2, QStringLiteral("männlich"));
    addYoung(m_cleos, 1, QStringLiteral("männlich"));
}

QStringList LitterTest::titles() const
{
    QStringList list;
    for (const MessageRequest &request : m_shown)
        list.append(request.title);
    return list;
}

QStringList LitterTest::dbfRows(const QString &table, const QStringList &fields) const
{
    // The table name is appended straight to the base path, so it must name a file such as
    // "litter.dbf" inside the data folder.
    return dbfRowsOf(AppPaths::instance().basePath() + table, fields);
}

QString LitterTest::addStock(const QString &name, const QString &sex, const QString &status)
{
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = sex;
    animal.status = status;
    animal.birthText = "01.01.2024";
    return store().stock().addStammtier(animal, COLOR_(), false).simplified();
}

namespace {
void copyFolder(const QString &from, const QString &to)
{
    // The target is emptied before copying, so files the action created are gone after a restore
    // as well as changed ones reverted.
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // A file's relative path is what follows the source folder: from "/d" and file
        // "/d/a/x.dbf" the target becomes to + "/a/x.dbf".
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // As an ASSERT inside a void helper, a failed copy ends only copyFolder and names the
        // target, and the test goes on.
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}
} // namespace

int LitterTest::writesOf(const std::function<void()> &action)
{
    QString folder = AppPaths::instance().basePath();
    // Without the trailing slash, "/x/data/" gives the sibling "/x/data-kept" instead of a folder
    // inside the data folder itself.
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString kept = folder + QStringLiteral("-kept");
    // The current animal is read before the action, because the database is closed and reopened
    // afterwards and must be pointed at it again.
    const QString current = store().stock().getCurrentStammtier().id;
    copyFolder(folder, kept);
    int writes = 0;
    // Both "write" and "pending" steps count as writes, so the total matches what failWriteAfter
    // counts in the failure tests.
    xbase::DiskFile::setStepHook([&](const char *step) { writes += qstrcmp(step, "write") == 0 || qstrcmp(step, "pending") == 0; });
    action();
    xbase::DiskFile::setStepHook(nullptr);
    // The database is closed before the folder is copied back and reopened afterwards, so the
    // restored files are what the store reads next.
    EXPECT_TRUE(store().closeDatabase());
    copyFolder(kept, folder);
    store().openDatabase();
    EXPECT_TRUE(store().stock().loadCurrentStammtier(current));
    return writes;
}

std::vector<FailedWrite> failedWrites()
{
    // Six cases: the first, a middle and the last write of a save, each for a new and for an
    // edited litter.
    return {{"NewFirst", true, FailedWrite::First},      {"NewMiddle", true, FailedWrite::Middle},
            {"NewLast", true, FailedWrite::Last},        {"EditedFirst", false, FailedWrite::First},
            {"EditedMiddle", false, FailedWrite::Middle}, {"EditedLast", false, FailedWrite::Last}};
}

std::string failedWriteName(const ::testing::TestParamInfo<FailedWrite> &info)
{
    // The case name becomes the test name suffix, such as "NewMiddle".
    return info.param.name;
}

void BellaLitterTest::SetUp()
{
    LitterTest::SetUp();
    // Today is fixed at 10.06.2025, so the herd's dates before and after it (deaths, hand-overs,
    // take-backs) fall on a known side.
    Clock::setToday(QDate(2025, 6, 10));
    buildHerd();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bella));
}

void BellaLitterTest::TearDown()
{
    // The reporter is unset before the base TearDown closes the builder, so failures while closing
    // raise no boxes through this fixture's StoreBoxes.
    store().setReporter(nullptr);
    Clock::reset();
    LitterTest::TearDown();
}
