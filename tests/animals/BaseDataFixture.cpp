/*
 * Builds on the animals fixture with a fixed clock and one known origin, and adds helpers that
 * create stock animals, litters and a young taken over as a stock animal. Other helpers drive the
 * base-data page. saveWithEachWriteFailing makes the page's save fail at its first write, then its
 * second, and so on. After each failed trial it checks that the files are byte for byte unchanged
 * and that exactly one warning was shown. It stops when a save gets through without a failing
 * write.
 */
#include "BaseDataFixture.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "Clock.h"
#include "DiskFile.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "STAMMEXTRA_.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "WURF_.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>

void BaseDataTest::SetUp()
{
    AnimalsTest::SetUp();
    // The saves stamp this fixed time as the last new or changed time, so tests can compare it
    // exactly.
    Clock::setNow(QDateTime(QDate(2022, 3, 15), QTime(10, 20, 30)));
    HERKUNFT_ origin;
    origin.bez = "Sonnenhof";
    origin.clan = "vom Sonnenhof";
    // m_origin is the known origin that every stock animal added here comes from, and that tests
    // pass as an existing origin.
    m_origin = store().addresses().addHerkunft(origin, false);
}

QString BaseDataTest::addAnimal(const QString &name, const QString &sex, const QString &status)
{
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = sex;
    animal.birthText = "01.02.2020";
    animal.status = status;
    animal.herkunft = m_origin;
    animal.code = "ZB-7";
    COLOR_ colour;
    colour.farbe = "Schwarz";
    colour.rasse = "Glatthaar";
    colour.zeichnung = "";
    colour.fcode = "Aa BB CC EE PP rnrn SS";
    colour.rcode = "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst";
    colour.zcode = "d.e.";
    const QString key = store().stock().addStammtier(animal, colour, false);
    STAMMEXTRA_ extra;
    extra.id = key;
    extra.skin = "SkSk BdBd";
    extra.chip = "276098100123456";
    store().stock().addStammExtra(extra);
    return key;
}

QString BaseDataTest::addLitter(const QString &mother, const QString &father, const QString &day)
{
    WURF_ litter;
    litter.mother = mother;
    litter.father = father;
    litter.dateText = day;
    const QString id = store().litters().addWurf(litter);
    // A null key is passed back unchanged, so callers can still tell a failed add from a key.
    return id.isNull() ? id : id.trimmed();
}

QString BaseDataTest::addTakenOverYoung(QString &young)
{
    const QString mother = addAnimal("Lotte", "weiblich", "1");
    const QString litter = addLitter(mother, "n", "01.02.2020");
    JUNGTIER_ record;
    record.clear();
    record.wid = litter;
    // This young's key is the litter key plus "j1", not one made by AnimalKey::young.
    record.tid = litter + "j1";
    record.name = "Kleine";
    record.sex = "weiblich";
    record.birthText = "01.02.2020";
    store().litters().addJungtier(record);
    young = record.tid;
    STAMMTIER_ animal;
    animal.name = "Kleine";
    animal.sex = "weiblich";
    animal.birthText = "01.02.2020";
    animal.status = "0";
    animal.wid = young;
    // The stock animal's wid is the young's key, which is what links it to the young it came from.
    return store().stock().addStammtier(animal, COLOR_(), false);
}

MausData &BaseDataTest::openPage(const QString &key)
{
    EXPECT_TRUE(store().stock().loadCurrentStammtier(key));
    m_page = std::make_unique<MausData>(nullptr);
    m_page->resize(900, 700);
    m_page->show();
    m_page->openKunden(key);
    return *m_page;
}

void BaseDataTest::reopenStore()
{
    // Closing must succeed, or the reopened store would not be read afresh from the files.
    ASSERT_TRUE(store().closeDatabase());
    store().resetCodeBase();
    store().openDatabase();
}

void BaseDataTest::pickSex(const QString &text)
{
    QComboBox *sex = combo("sex");
    sex->setCurrentText(text);
    // setCurrentText emits no textActivated, so the signal is sent by hand, as a user's pick from
    // the list would send it.
    emit sex->textActivated(text);
}

void BaseDataTest::clickSave()
{
    // Every button whose text is &Speichern is clicked, not just the first one found.
    for (QPushButton *button : m_page->findChildren<QPushButton *>())
        if (button->text() == "&Speichern")
            button->click();
}

std::map<QString, QByteArray> BaseDataTest::folderBytes() const
{
    std::map<QString, QByteArray> files;
    // The keys are full file paths, subfolders included. Files that cannot be opened are left out
    // of the snapshot.
    QDirIterator it(folder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files[file.fileName()] = file.readAll();
    }
    return files;
}

int BaseDataTest::saveWithEachWriteFailing(const std::function<void()> &kept)
{
    // In trial nth the nth write fails, as the trace says. For example, a save with 4 writes fails
    // in trials 1 to 4 and goes through in trial 5, which returns 4.
    for (int nth = 1; nth < 100; ++nth) {
        SCOPED_TRACE(testing::Message() << "write " << nth << " failing");
        m_reporter.warnings.clear();
        const auto before = folderBytes();
        xbase::DiskFile::failWriteAfter(nth);
        clickSave();
        // Failures are switched off (0) before events run, so nothing after the save is made to
        // fail.
        xbase::DiskFile::failWriteAfter(0);
        QCoreApplication::processEvents();
        // A page that is no longer editing has saved. That save must have shown no warning, and
        // the writes it needed are nth-1.
        if (!m_page->isEditing()) {
            EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
            return nth - 1;
        }
        // kept checks what the caller expects to have survived the failed save.
        kept();
        EXPECT_EQ(m_reporter.warnings.size(), 1) << m_reporter.warnings.join('\n').toStdString();
        EXPECT_TRUE(folderBytes() == before) << "the files as before the save";
        // Stopping at the first failing trial keeps one fault from being reported again in each
        // later trial.
        if (testing::Test::HasFailure())
            return nth;
    }
    // No save finished within 99 trials.
    ADD_FAILURE() << "no save got through its writes";
    return 0;
}
