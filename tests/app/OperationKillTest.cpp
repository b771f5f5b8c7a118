// Multi-row operations killed at every file step, their commit included: once
// the folder is opened again, every table, memo and index file is byte for
// byte as before the operation or as after it, never in between.
#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AUSGABE_.h"
#include "AppPaths.h"
#include "BESTAND_.h"
#include "ChildRun.h"
#include "DataFolderBuilder.h"
#include "DiskFile.h"
#include "ELTERN_.h"
#include "EINNAHME_.h"
#include "EachWriteFailing.h"
#include "Engine.h"
#include "KassenBuchung.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PedigreeAssignSave.h"
#include "RESERVIERUNG_.h"
#include "SaleHandOver.h"
#include "LitterSave.h"
#include "ForeignTakeOver.h"
#include "HERKUNFT_.h"
#include "OwnDataSave.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "StoreHusbandry.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "TableFiles.h"
#include "TierDeletion.h"
#include "ToldUser.h"
#include "WriteCheck.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <csignal>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Files = TableFiles;

// The table, memo and index files of the data folder, and whatever else begins with a dot.
Files killFolderFiles()
{
    return folderFiles(AppPaths::instance().basePath());
}

void killRestore(const Files &files)
{
    putFolderFiles(AppPaths::instance().basePath(), files);
}

// What a kill may leave that no reader needs: journals, kept old files, temporaries.
QStringList hiddenLeftovers()
{
    return QDir(AppPaths::instance().basePath()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

// As the program's start does: the store's open finishes what a kill left.
bool recoverAsTheStartDoes()
{
    ObjectDataStore::instance().openDatabase();
    return ObjectDataStore::instance().closeDatabase();
}

QStringList killDifferences(const Files &a, const Files &b)
{
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value())
            names << it.key();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            names << it.key();
    return names;
}

// One operation: what it needs in the folder, built through the store, and the operation itself.
struct KilledOperation
{
    const char *name;
    std::function<void(DataFolderBuilder &folder, QStringList &keys)> prepare;
    std::function<EachWriteAnswer(const QStringList &keys)> run;
};

LitterSave::Young killYoung(const QString &name, const QString &sex)
{
    LitterSave::Young young;
    young.record.name = name;
    young.record.sex = sex;
    young.colour.setUnbekannt();
    young.extras.birthWeight = QStringLiteral("80");
    return young;
}

QString killArticle(const QString &name)
{
    POSTEN_ article;
    article.bez = name;
    article.kat = QStringLiteral("Food");
    article.menge = QStringLiteral("10.00");
    article.preis = QStringLiteral("20.00");
    article.suffix = QStringLiteral("kg");
    const QString id = ObjectDataStore::instance().cashBook().addPosten(article).trimmed();
    BESTAND_ stock;
    stock.id = id;
    stock.menge = stock.wert = QStringLiteral("0.00");
    stock.suffix = article.suffix;
    stock.nach = QStringLiteral("0");
    stock.desc = QStringLiteral("");
    ObjectDataStore::instance().cashBook().addBestand(stock);
    return id;
}

AUSGABE_ killPurchase(const QString &article, const char *quantity, const char *price)
{
    AUSGABE_ booking;
    booking.posid = article;
    booking.menge = quantity;
    booking.preis = price;
    booking.suffix = QStringLiteral("kg");
    booking.datum = QStringLiteral("14.12.2026");
    booking.handler = booking.x3 = booking.desc = QStringLiteral("");
    return booking;
}

// An ancestor of an imported pedigree, of one breeder the folder does not know.
PedigreeAssignSave::Row killAncestor(const char *path, const char *name, const QString &id = QString())
{
    PedigreeAssignSave::Row row;
    row.path = QString::fromLatin1(path);
    row.ancestor.texts.fill(QStringLiteral(""));
    row.ancestor.texts[0] = row.path;
    row.ancestor.texts[1] = QString::fromLatin1(name);
    row.ancestor.texts[2] = QStringLiteral("01.02.2023");
    row.ancestor.texts[5] = QStringLiteral("rot");
    row.ancestor.texts[7] = QStringLiteral("Sheltie");
    row.breeder = {QStringLiteral("Sommer"), QStringLiteral("Frau"), QStringLiteral("Sonnenhof"),
                   QStringLiteral("Anna Sommer"), QStringLiteral("Weg 1"), QStringLiteral("12345 Dorf"), row.path};
    row.id = id;
    return row;
}

const KilledOperation killedOperations[] = {
    {"LitterWithFourYoung",
     [](DataFolderBuilder &folder, QStringList &keys) {
         keys << folder.addStammtier("Bella", "weiblich") << folder.addStammtier("Bruno", "männlich");
     },
     [](const QStringList &keys) {
         LitterSave::Input input;
         input.mother = keys[0];
         input.father = keys[1];
         input.dateText = QStringLiteral("01.06.2025");
         input.designation = QStringLiteral("A-Wurf");
         input.presentNumbers = input.addedNumbers = {"1", "2", "3", "4"};
         input.young["1"] = killYoung("Anton", "männlich");
         input.young["1"].record.abnehmer = QStringLiteral("Neukunde");
         input.young["2"] = killYoung("Berta", "weiblich");
         input.young["3"] = killYoung("Cäsar", "männlich");
         input.young["4"] = killYoung("Dora", "weiblich");
         return LitterSave(ObjectDataStore::instance()).create(input);
     }},
    {"SaleWithItsStock",
     [](DataFolderBuilder &, QStringList &keys) {
         keys << killArticle("Heu");
         KassenBuchung(ObjectDataStore::instance()).savePurchase(killPurchase(keys[0], "10.00", "40.00"));
     },
     [](const QStringList &keys) {
         EINNAHME_ sale;
         sale.posid = keys[0];
         sale.menge = QStringLiteral("3.00");
         sale.preis = QStringLiteral("15.00");
         sale.verbrauch = false;
         sale.datum = QStringLiteral("14.12.2026");
         return KassenBuchung(ObjectDataStore::instance()).saveIssue(sale);
     }},
    {"PurchaseUsedUpWithItsCounterBooking",
     [](DataFolderBuilder &, QStringList &keys) { keys << killArticle("Stroh"); },
     [](const QStringList &keys) {
         return KassenBuchung(ObjectDataStore::instance()).savePurchase(killPurchase(keys[0], "2.00", "9.00"), true);
     }},
    // The hand-over with its price, the animal's status, and the paid reservation it ends.
    {"HandOverWithPayment",
     [](DataFolderBuilder &folder, QStringList &keys) {
         ADRESSE_ buyer;
         buyer.bez = QStringLiteral("Meier");
         keys << folder.addStammtier("Bella", "weiblich").trimmed()
              << ObjectDataStore::instance().addresses().addAbnehmer(buyer, true).trimmed();
         RESERVIERUNG_ reservation;
         reservation.animal = keys[0];
         reservation.buyer = keys[1];
         reservation.reserved = true;
         reservation.payment = 1111;
         ObjectDataStore::instance().sales().addReservierung(reservation);
     },
     [](const QStringList &keys) {
         ABGABE_ handOver;
         handOver.id = keys[0];
         handOver.buyer = keys[1];
         handOver.dateText = QStringLiteral("14.12.2026");
         handOver.price = QStringLiteral("120");
         return SaleHandOver(ObjectDataStore::instance()).write(handOver, false);
     }},
    {"ForeignTakeOver",
     [](DataFolderBuilder &folder, QStringList &keys) { keys << folder.addFremdtier("Fremdling", "weiblich"); },
     [](const QStringList &keys) {
         return ForeignTakeOver(ObjectDataStore::instance()).takeOver(keys[0], QStringLiteral("Neue Stute"));
     }},
    {"PedigreeImportStep",
     [](DataFolderBuilder &folder, QStringList &keys) {
         keys << folder.addStammtier("Flocke", "weiblich") << folder.addFremdtier("Oma", "weiblich");
     },
     [](const QStringList &keys) {
         // Two new ancestors of a new breeder, the mother a child of one the folder holds; and Flocke's parents.
         QList<PedigreeAssignSave::Row> rows{killAncestor("m", "Mia"), killAncestor("mm", "Oma", keys[1].trimmed()),
                                             killAncestor("v", "Max")};
         const Result<PedigreeAssignSave::Linked> outcome =
             PedigreeAssignSave(ObjectDataStore::instance(), [](const QString &) { return false; })
                 .run(rows, keys[0].trimmed());
         return outcome && outcome->kept.isEmpty() && outcome->refused.isEmpty();
     }},
    // The own data: the breeding name, the own breeding's contacts and the owner lines, pending in the folder until kept.
    {"OwnDataWithTheOwnerLines",
     [](DataFolderBuilder &, QStringList &) {
         HERKUNFT_ own;
         own.id = ObjectDataStore::instance().addresses().getHerkunftIdByName(QStringLiteral("my breeding"));
         own.bez = QStringLiteral("my breeding");
         own.ort = QStringLiteral("Altdorf");
         ObjectDataStore::instance().addresses().modHerkunft(own);
     },
     [](const QStringList &) {
         OwnDataSave::Input input;
         input.owner = {QStringLiteral("Eva Berg"), QStringLiteral("Weg 2"), QStringLiteral("97070 Würzburg"),
                        QStringLiteral("Franken")};
         input.breedingName = QStringLiteral("vom Bergland");
         input.contacts.ort = QStringLiteral("97070 Würzburg");
         input.contacts.telp = QStringLiteral("0999");
         return OwnDataSave(ObjectDataStore::instance()).save(input);
     }},
    // The main window's delete: the animal with what depends on it and its foreign-bred ancestors.
    {"DeletionWithForeignBredAncestors",
     [](DataFolderBuilder &folder, QStringList &keys) {
         keys << folder.addStammtier("Bella", "weiblich").trimmed() << folder.addFremdtier("Mutter", "weiblich").trimmed()
              << folder.addFremdtier("Vater", "männlich").trimmed();
         ObjectDataStore::instance().pedigree().addEltern({keys[0], keys[1], keys[2]});
         ObjectDataStore::instance().husbandry().setBemerkung(keys[0], QStringLiteral("Bemerkung"));
     },
     [](const QStringList &keys) {
         return TierDeletion(ObjectDataStore::instance()).remove({keys[0], false, {}, {}, false}, {keys[1], keys[2]});
     }},
};

class OperationKill : public ::testing::TestWithParam<KilledOperation>
{
};

} // namespace

// What a kill at a step leaves is the folder as the step finds it: the
// operation runs once, the folder's files are taken at every step that
// reaches a file, and each such state, put into a folder of its own, is opened
// there. A few real kills of a child process show the same.
TEST_P(OperationKill, LeavesTheFolderAsBeforeOrAfterAtEveryStep)
{
    const KilledOperation &operation = GetParam();
    MessageBoxes::setHook([](const MessageRequest &) { return 0; });
    QStringList keys;
    DataFolderBuilder folder;
    operation.prepare(folder, keys);
    ASSERT_TRUE(folder.close());
    const Files before = killFolderFiles();

    ObjectDataStore::instance().openDatabase();
    QList<Files> atSteps;
    int pending = 0;
    xbase::DiskFile::setStepHook([&](const char *step) {
        if (std::strcmp(step, "pending") == 0)
            ++pending;
        else
            atSteps.append(killFolderFiles());
    });
    const bool ran = operation.run(keys).done;
    xbase::DiskFile::setStepHook({});
    ASSERT_TRUE(ran);
    ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
    const Files after = killFolderFiles();
    ASSERT_NE(after, before);
    ASSERT_GT(atSteps.size(), 5);
    ASSERT_GT(pending, 0);

    int seenBefore = 0;
    for (qsizetype step = 0; step < atSteps.size(); ++step) {
        killRestore(atSteps[step]);
        ASSERT_TRUE(recoverAsTheStartDoes()) << "step " << step + 1;
        EXPECT_EQ(hiddenLeftovers(), QStringList()) << operation.name << ", killed at step " << step + 1;
        const Files now = killFolderFiles();
        EXPECT_TRUE(now == before || now == after)
            << operation.name << ", killed at step " << step + 1 << " of " << atSteps.size() << ": "
            << qPrintable(killDifferences(before, now).join(' ')) << " / "
            << qPrintable(killDifferences(after, now).join(' '));
        seenBefore += now == before;
    }
    EXPECT_GT(seenBefore, 0);

    // Real kills: at the first and the last step that reach a file, and at a write kept in memory.
    const auto killedAt = [&](bool inMemory, qsizetype killAt) {
        killRestore(before);
        const ChildRun run = ChildRun::run([&](int) {
            ObjectDataStore::instance().openDatabase();
            qsizetype steps = 0;
            xbase::DiskFile::setStepHook([&](const char *step) {
                if ((std::strcmp(step, "pending") == 0) == inMemory && ++steps == killAt)
                    ::raise(SIGKILL);
            });
            ::_exit(operation.run(keys).done ? 0 : 3);
        });
        EXPECT_TRUE(run.killed()) << "status " << run.status;
        EXPECT_TRUE(recoverAsTheStartDoes());
        EXPECT_EQ(hiddenLeftovers(), QStringList()) << operation.name << ", killed in a child at " << killAt;
        const Files now = killFolderFiles();
        EXPECT_TRUE(now == before || now == after) << operation.name << ", killed in a child at " << killAt;
    };
    killedAt(false, 1);
    killedAt(false, atSteps.size());
    killedAt(true, pending);
    MessageBoxes::setHook({});
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationKill, ::testing::ValuesIn(killedOperations),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// A disk that went away during a change and stays away: whichever write of
// the operation is the first to fail, the user hears what it left (the tables
// as before, or a take-back the next start must finish), no later save of this
// run changes the folder, and the next start puts it back as it was.
TEST_P(OperationKill, ADiskThatStaysAwayLeavesTheFolderAsBeforeForTheNextStart)
{
    const KilledOperation &operation = GetParam();
    ToldUser told;
    QStringList keys;
    DataFolderBuilder folder;
    operation.prepare(folder, keys);
    const QString witness = folder.addStammtier("Zeuge", "männlich").trimmed();
    ASSERT_TRUE(folder.close());
    const Files before = killFolderFiles();
    const QString base = AppPaths::instance().basePath();
    ObjectDataStore &store = ObjectDataStore::instance();
    auto laterSave = [&] {
        const WriteCheck check(store);
        store.husbandry().setBemerkung(witness, QStringLiteral("danach"));
        return check.ok();
    };

    bool saved = false;
    int strandedRuns = 0;
    for (int first = 1; first < 500 && !saved; ++first) {
        SCOPED_TRACE(first);
        killRestore(before);
        store.openDatabase();
        told.messages.clear();
        xbase::DiskFile::failEveryWriteFrom(first);
        saved = operation.run(keys).done;
        if (saved) {
            xbase::DiskFile::failEveryWriteFrom(0);
            EXPECT_TRUE(told.messages.isEmpty()) << qPrintable(told.messages.join('\n'));
            ASSERT_TRUE(store.closeDatabase());
            break;
        }
        const bool stranded = xbase::FileTransaction::stranded(base);
        strandedRuns += stranded;
        ASSERT_EQ(told.messages.size(), 1) << qPrintable(told.messages.join('\n'));
        EXPECT_EQ(told.messages[0].contains(QStringLiteral("nicht zurückgenommen werden")), stranded)
            << qPrintable(told.messages[0]);
        EXPECT_FALSE(laterSave()) << "the disk is still away";
        xbase::DiskFile::failEveryWriteFrom(0);
        if (stranded) {
            const Files left = killFolderFiles();
            told.messages.clear();
            EXPECT_FALSE(laterSave()) << "a save after a failed take-back";
            ASSERT_EQ(told.messages.size(), 1) << qPrintable(told.messages.join('\n'));
            EXPECT_TRUE(told.messages[0].contains(QStringLiteral("starten Sie es neu"))) << qPrintable(told.messages[0]);
            EXPECT_EQ(killFolderFiles(), left) << "nothing is written after a failed take-back";
        }
        ASSERT_TRUE(store.closeDatabase());
        ASSERT_TRUE(recoverAsTheStartDoes());
        EXPECT_FALSE(xbase::FileTransaction::stranded(base));
        const Files now = killFolderFiles();
        EXPECT_TRUE(now == before) << operation.name << ", the disk away from write " << first << ": "
                                   << qPrintable(killDifferences(before, now).join(' '));
    }
    EXPECT_TRUE(saved) << "the operation never got through";
    EXPECT_GT(strandedRuns, 0) << "no run left a take-back to the next start";
}

} // namespace
