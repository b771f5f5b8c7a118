/*
 * Tests how foreign-bred animals are handled. The cases cover choosing parents across foreign and
 * stock animals, entering and reloading animals in OldieInDlg, taking one over into the stock
 * through ForeignAffairsDlg, merging duplicates in MultiOldieDlg, and escaping stored text in
 * cards and panes. Several tests read the dbf files directly instead of going through the store.
 * rowsOf and everyCellHolding close the folder first, read the files, and then reopen the database
 * so the test can keep using the store. Message boxes are hooked as in the address tests: "title |
 * text" is recorded in m_boxes and m_answer is returned. Take-overs and merges are checked by
 * searching every cell of every table for the old key, which must no longer appear anywhere.
 */
#include "AppPaths.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "ForeignAffairsDlg.h"
#include "ListTextKey.h"
#include "MessageBoxes.h"
#include "MultiOldieDlg.h"
#include "NameDialog.h"
#include "ObjectDataStore.h"
#include "OldieDataField.h"
#include "OldieInDlg.h"
#include "ParentChoice.h"
#include "STAMMTIER_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "WURF_.h"
#include "ZUCHTPAAR_.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Every "table:field" whose stored value is the key, over every table file of the folder.
QStringList cellsHolding(const QString &folder, const QString &key)
{
    // The script, run with python3 and the dbfread package, reads every .dbf file in the folder in
    // name order, with cp1252 encoding and missing memo files ignored. A field matches when it is
    // a string equal to the key after stripping spaces, so padded keys are found too. Each match
    // prints one "file:FIELD" line.
    const QString script = QStringLiteral(R"(
import sys, glob, os
from dbfread import DBF
for path in sorted(glob.glob(os.path.join(sys.argv[1], '*.dbf'))):
    for r in DBF(path, encoding='cp1252', ignore_missing_memofile=True).records:
        for f, v in r.items():
            if isinstance(v, str) and v.strip() == sys.argv[2]:
                print(os.path.basename(path) + ':' + f)
)");
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, folder, key});
    // The process gets up to 60 seconds. The exit-code check matters because a script that fails
    // before printing returns an empty list, which would otherwise pass as no cell holding the
    // key.
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // SkipEmptyParts drops the empty string after the last newline, so an output with no matches
    // becomes an empty list.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class ForeignBredTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title + " | " + request.text;
            return m_answer;
        });
    }
    void TearDown() override
    {
        MessageBoxes::setHook({});
        m_folder.close();
    }

    // Each row comes back as its fields joined by "|", in the order they were asked for, as the
    // expectations below show.
    QStringList rowsOf(const QString &table, const QStringList &fields)
    {
        m_folder.close();
        const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + table, fields);
        ObjectDataStore::instance().openDatabase();
        return rows;
    }
    QStringList everyCellHolding(const QString &key)
    {
        m_folder.close();
        const QStringList cells = cellsHolding(AppPaths::instance().basePath(), key);
        ObjectDataStore::instance().openDatabase();
        return cells;
    }
    // By default both parents are "n", and the key is returned trimmed so tests can compare it
    // directly.
    QString addForeign(const QString &name, const QString &sex, const QString &mother = "n",
                       const QString &father = "n")
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.mother = mother;
        animal.father = father;
        return ObjectDataStore::instance().foreign().addFremdtier(animal).trimmed();
    }

    DataFolderBuilder m_folder;
    QStringList m_boxes;
    int m_answer = 0;
};

} // namespace

TEST(ListTextKeyTest, TheKeyFollowsTheLastDash)
{
    // The key is the text after the last dash. "A-B, *K-L* - u7" gives u7 despite the earlier
    // dashes. Empty text, text with no dash, and a dash with nothing after it all give "n".
    const QList<std::pair<QString, QString>> cases{{"Name, *Clan* - u12", "u12"},
                                                   {"A-B, *K-L* - u7", "u7"},
                                                   {"", "n"},
                                                   {"Ohne Strich", "n"},
                                                   {"Name, *Clan* - ", "n"}};
    for (const auto &[text, key] : cases)
        EXPECT_EQ(keyOfListText(text), key) << text.toStdString();
}

TEST_F(ForeignBredTest, AStockParentIsKeptByItsKeyEvenWhenItsNameIsBorneTwice)
{
    m_folder.addStammtier("Anna", "weiblich");
    const QString second = m_folder.addStammtier("Anna", "weiblich").trimmed();
    const QString foreign = addForeign("Erna-Lu", "weiblich");
    // The kinds are given as Foreign first, then Stock, so the chooser starts on foreign animals.
    // Two entries mean "n" at index 0 plus Erna-Lu, whose name itself contains a dash.
    ParentChoice mother(nullptr, true, {ParentChoice::Foreign, ParentChoice::Stock});
    EXPECT_EQ(mother.key(), "n");
    ASSERT_EQ(mother.box()->count(), 2);
    mother.box()->setCurrentIndex(1);
    EXPECT_EQ(mother.key(), foreign);
    // nextKind switches to stock animals and resets the selection to index 0. There are three
    // entries: "n" and the two Annas, and index 2 picks the second Anna by her key.
    mother.nextKind();
    EXPECT_EQ(mother.kind(), ParentChoice::Stock);
    EXPECT_EQ(mother.box()->currentIndex(), 0);
    ASSERT_EQ(mother.box()->count(), 3);
    mother.box()->setCurrentIndex(2);
    EXPECT_EQ(mother.key(), second);
    // setKey selects the entry by key, so it lands on index 2 and not on the first Anna, which has
    // the same name.
    mother.setKey(second);
    EXPECT_EQ(mother.box()->currentIndex(), 2);
}

TEST_F(ForeignBredTest, ANewAnimalWithOnlyANameStoresItsSexUnknownParentsAndAnUnknownBreed)
{
    // Mode 1 with Frieda stores a female and mode 0 with Fritz stores a male, as the rows read
    // back show. Both new keys start with 'u'.
    for (const int mode : {1, 0}) {
        OldieInDlg entry(nullptr, mode, mode == 1 ? "Frieda" : "Fritz");
        entry.ok_pressed();
        ASSERT_EQ(entry.result(), QDialog::Accepted);
        EXPECT_TRUE(entry.tierId().startsWith('u'));
    }
    // With only a name given, both rows get "n" parents and an empty CLAN, CODE and GEB, and the
    // colour table gets "unbekannt" as breed with empty colour and codes.
    EXPECT_EQ(rowsOf("genealani.dbf", {"NAME", "SEX", "MID", "PID", "CLAN", "CODE", "GEB"}),
              QStringList({"Frieda|weiblich|n|n|||", "Fritz|männlich|n|n|||"}));
    EXPECT_EQ(rowsOf("frecolbas.dbf", {"RASSE", "FARBE", "FCODE", "ZCODE"}),
              QStringList({"unbekannt|||", "unbekannt|||"}));
}

TEST_F(ForeignBredTest, TheEditorsCutInputToTheColumnWidths)
{
    // A 40-character name is cut to 30, the width of its column; the studbook and awards fields
    // allow 50.
    OldieInDlg entry(nullptr, 1, QString(40, 'x'));
    EXPECT_EQ(entry.findChild<QLineEdit *>("name")->text().size(), 30);
    EXPECT_EQ(entry.findChild<QLineEdit *>("studbook")->maxLength(), 50);
    EXPECT_EQ(entry.findChild<QLineEdit *>("awards")->maxLength(), 50);
}

TEST_F(ForeignBredTest, ALoadedAnimalKeepsItsStockMotherAndForeignFatherWhenSavedUnchanged)
{
    const QString stockMother = m_folder.addStammtier("Mona", "weiblich").trimmed();
    const QString father = addForeign("Max-Otto", "männlich");
    const QString child = addForeign("Kind", "weiblich", stockMother, father);
    OldieInDlg entry(nullptr, 1, QString());
    // The child has a stock mother and a foreign father. Saving it unchanged must keep both keys,
    // each of which belongs to a different table.
    entry.loadAnimal(child);
    entry.ok_pressed();
    ASSERT_EQ(entry.result(), QDialog::Accepted);
    const FREMDTIER_ stored = ObjectDataStore::instance().foreign().getFremdtier(child);
    EXPECT_EQ(stored.mother.trimmed(), stockMother);
    EXPECT_EQ(stored.father.trimmed(), father);
}

TEST_F(ForeignBredTest, TakingOverLeavesNoReferenceToTheForeignKeyAndCarriesParentsColourAndPhoto)
{
    const QString stockMother = m_folder.addStammtier("Mona", "weiblich").trimmed();
    const QString father = addForeign("Max", "männlich");
    const QString taken = addForeign("Bella", "weiblich", stockMother, father);
    COLOR_ colour;
    colour.rasse = "Rosette";
    colour.farbe = "schwarz";
    colour.fcode = "aa";
    ObjectDataStore::instance().foreign().addFremdtierColor(taken, colour);
    // A 40×30 image saved under the picture path gives the take-over a real photo file to carry
    // over.
    QImage(40, 30, QImage::Format_RGB32).save(AppPaths::instance().picturePath("bella.png"));
    FREMDTIERDATEN_ dates;
    dates.id = taken;
    dates.file = "bella.png";
    ObjectDataStore::instance().foreign().addFremdtierDaten(dates);
    // Every kind of row that names an animal.
    addForeign("Tochter", "weiblich", taken, father);
    const QString son = m_folder.addStammtier("Sohn", "männlich").trimmed();
    ObjectDataStore::instance().pedigree().addEltern(ELTERN_{son, taken, "n"});
    const QString male = m_folder.addStammtier("Bock", "männlich").trimmed();
    // The litter puts taken in litter.dbf MID, the breeding pair in stazu.dbf WID, and the guest
    // in notani.dbf MID. Each of these must carry the new stock ID after the take-over.
    m_folder.addWurf(taken, male, "01.03.2020");
    ZUCHTPAAR_ pair;
    pair.male = male;
    pair.female = taken;
    ObjectDataStore::instance().breeding().addZuchtpaar(pair);
    FREMDTIER_ guest;
    guest.name = "Gast";
    guest.sex = "weiblich";
    guest.mother = taken;
    ObjectDataStore::instance().foreign().addNottier(guest);

    ForeignAffairsDlg manager(nullptr);
    manager.show();
    int row = -1;
    // The default list shows females, here Bella and Tochter, so the row is found by comparing its
    // Key column rather than by position.
    for (int i = 0; i < manager.model()->rowCount(); ++i)
        if (manager.model()->item(i, ForeignAffairsDlg::Key)->text() == taken)
            row = i;
    ASSERT_GE(row, 0);
    manager.indexLeftClicked(manager.model()->index(row, 0));
    manager.addToStamm();
    // After the take-over no animal is current and a "Beendet..." box is shown. Once pending
    // events run, the list shows only Tochter and the pane no longer shows Bella.
    EXPECT_TRUE(manager.currentKey().isEmpty());
    EXPECT_TRUE(m_boxes.last().startsWith("Beendet..."));
    QCoreApplication::processEvents();
    ASSERT_EQ(manager.model()->rowCount(), 1) << "the list shows what the store holds";
    EXPECT_EQ(manager.model()->item(0, ForeignAffairsDlg::Name)->text(), "Tochter");
    EXPECT_FALSE(manager.pane()->toPlainText().contains("Bella")) << "the pane shows no animal";

    // No cell in any table may still hold the old foreign key; the new stock animal is found by
    // its name, Bella.
    EXPECT_EQ(everyCellHolding(taken), QStringList());
    const QString newId = ObjectDataStore::instance().stockNames().getStammIdByName("Bella").trimmed();
    ASSERT_FALSE(newId.isEmpty());
    const ELTERN_ parents = ObjectDataStore::instance().pedigree().getEltern(newId);
    // The stock mother keeps her stock key and the father keeps his foreign key; only the taken
    // animal's own key changes.
    EXPECT_EQ(parents.mother, stockMother);
    EXPECT_EQ(parents.father, father);
    EXPECT_EQ(ObjectDataStore::instance().stock().getStammColor(newId, false).rasse, "Rosette");
    EXPECT_EQ(ObjectDataStore::instance().pedigree().getEltern(son).mother, newId);
    EXPECT_TRUE(ObjectDataStore::instance().stock().getStammPicturePath(newId).endsWith("bella.png"));
    EXPECT_TRUE(rowsOf("npho.dbf", {"ID", "P1"}).contains(newId + "|bella.png"));
    EXPECT_TRUE(rowsOf("litter.dbf", {"MID"}).contains(newId));
    EXPECT_TRUE(rowsOf("stazu.dbf", {"WID"}).contains(newId));
    EXPECT_TRUE(rowsOf("notani.dbf", {"MID"}).contains(newId));
}

// The columns as the table's description names them: CLAN the breeder, CODE the
// owner, T3 the awards (T2 unused). The take-over keeps breeder and awards.
TEST_F(ForeignBredTest, TakingOverKeepsTheBreederAsOriginAndTheAwardsAsTheAwardText)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HERKUNFT_ breeder;
    breeder.bez = "Zucht Ost";
    breeder.clan = "vom Osthang";
    const QString breederId = store.addresses().addHerkunft(breeder, false).trimmed();
    HERKUNFT_ owner;
    owner.bez = "Halter West";
    owner.clan = "vom Westhang";
    const QString ownerId = store.addresses().addHerkunft(owner, false).trimmed();
    FREMDTIER_ animal;
    animal.name = "Fremde";
    animal.sex = "weiblich";
    animal.clan = breederId;
    animal.code = ownerId;
    const QString key = store.foreign().addFremdtier(animal).trimmed();
    FREMDTIERDATEN_ dates;
    dates.id = key;
    dates.t3 = "Bundessiegerin 2020";
    store.foreign().addFremdtierDaten(dates);
    // Before the take-over, the raw rows confirm where the breeder, the owner and the awards are
    // stored, with T2 left empty.
    EXPECT_EQ(rowsOf("genealani.dbf", {"ID", "CLAN", "CODE"}), QStringList{key + "|" + breederId + "|" + ownerId});
    EXPECT_EQ(rowsOf("oldiedates.dbf", {"OLDIE", "T2", "T3"}), QStringList{key + "||Bundessiegerin 2020"});

    ForeignAffairsDlg manager(nullptr);
    ASSERT_EQ(manager.model()->rowCount(), 1);
    manager.indexLeftClicked(manager.model()->index(0, 0));
    manager.addToStamm();
    ASSERT_TRUE(m_boxes.last().startsWith("Beendet...")) << m_boxes.join('\n').toStdString();
    const QString newId = store.stockNames().getStammIdByName("Fremde").trimmed();
    ASSERT_FALSE(newId.isEmpty());
    // In the stock, the breeder's key becomes HERKUNFT and the breeder's clan text becomes CLAN,
    // and originanim.dbf links the new ID to the breeder.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "HERKUNFT", "CLAN"}),
              QStringList{newId + "|" + breederId + "|vom Osthang"});
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "ID"}), QStringList{newId + "|" + breederId});
    // The awards text is stored in shf.dbf under awardTextKey(newId), not under the new ID itself,
    // and the store reads it back through that same key.
    EXPECT_EQ(rowsOf("shf.dbf", {"TID", "KOMMENT"}),
              QStringList{ObjectDataStore::awardTextKey(newId) + "|Bundessiegerin 2020"});
    EXPECT_EQ(store.husbandry().getTrophyKomment(ObjectDataStore::awardTextKey(newId)), "Bundessiegerin 2020");
}

TEST_F(ForeignBredTest, ANameBorneByAStockAnimalNeedsANewOneAndClosingTheNameDialogStops)
{
    m_folder.addStammtier("Bob", "männlich");
    const QString foreign = addForeign("Bob", "männlich");
    ForeignAffairsDlg manager(nullptr);
    // changeSex(1) switches the list to males, so the only row is the foreign Bob.
    manager.changeSex(1);
    ASSERT_EQ(manager.model()->rowCount(), 1);
    manager.indexLeftClicked(manager.model()->index(0, 0));
    // The name clash opens NameDialog modally. The timer rejects it inside its own loop, after
    // which the take-over must stop with a "Namenskonflikt!" box and the foreign animal must still
    // exist.
    QTimer::singleShot(0, [] {
        auto *ask = qobject_cast<NameDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(ask, nullptr);
        ask->reject();
    });
    manager.addToStamm();
    EXPECT_TRUE(m_boxes.last().startsWith("Namenskonflikt!"));
    EXPECT_TRUE(ObjectDataStore::instance().foreign().hasFremdtierId(foreign));
}

TEST_F(ForeignBredTest, TheNameDialogProposesTheTakenNameWithATwo)
{
    m_folder.addStammtier("Bob", "männlich");
    NameDialog ask(nullptr, "Bob");
    // Pressing OK with a name that is already taken refuses it and proposes "Bob2", the name with
    // a 2 appended; the proposed name is then accepted.
    ask.ok_pressed();
    EXPECT_EQ(ask.result(), QDialog::Rejected);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().contains("<b>\"Bob2\"</b>")) << m_boxes.first().toStdString();
    ask.findChild<QLineEdit *>("name")->setText("Bob2");
    ask.ok_pressed();
    EXPECT_EQ(ask.result(), QDialog::Accepted);
}

TEST_F(ForeignBredTest, MergingRedirectsEveryReferenceAndCutsASelfParentWithAWarning)
{
    const QString stays = addForeign("Bob", "männlich");
    // The padded " Bob " still counts as a duplicate of Bob, so the merge dialog lists two rows.
    const QString duplicate = addForeign(" Bob ", "männlich");
    // The remaining animal named the duplicate as its father: it would become its own.
    FREMDTIER_ own = ObjectDataStore::instance().foreign().getFremdtier(stays);
    own.father = duplicate;
    ObjectDataStore::instance().pedigree().setFremdtierEltern(stays, own);
    // A foreign child, a stock grandchild and a litter each name the duplicate as father, and each
    // must point to stays after the merge.
    const QString child = addForeign("Kind", "weiblich", "n", duplicate);
    const QString stockChild = m_folder.addStammtier("Enkel", "männlich").trimmed();
    ObjectDataStore::instance().pedigree().addEltern(ELTERN_{stockChild, "n", duplicate});
    m_folder.addWurf(m_folder.addStammtier("Mutter", "weiblich").trimmed(), duplicate, "02.02.2021");

    MultiOldieDlg merge(nullptr, stays);
    ASSERT_EQ(merge.model()->rowCount(), 2);
    // Calling reduce with nothing marked only shows the "Oups..." box.
    merge.reduce();
    EXPECT_TRUE(m_boxes.last().startsWith("Oups...")); // nothing marked yet
    merge.view()->setCurrentIndex(merge.model()->index(0, 0));
    merge.popTheContextMenu({});
    // markAll checks every row except row 0, the animal that stays, as the check states below
    // show.
    merge.markAll();
    EXPECT_EQ(merge.model()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(merge.model()->item(1)->checkState(), Qt::Checked);
    merge.reduce();
    EXPECT_EQ(merge.result(), QDialog::Accepted);
    ASSERT_GE(m_boxes.size(), 2);
    // Two boxes come last: the self-parent warning, then the message that a surplus record was
    // deleted.
    EXPECT_TRUE(m_boxes.at(m_boxes.size() - 2).startsWith("Eigener Elternteil")) << m_boxes.join("\n").toStdString();
    EXPECT_TRUE(m_boxes.last().contains("Es wurde ein überzähliger Datensatz gelöscht!"));

    EXPECT_EQ(everyCellHolding(duplicate), QStringList());
    EXPECT_EQ(ObjectDataStore::instance().foreign().getFremdtier(child).father.trimmed(), stays);
    // The father of stays, which would have pointed to stays itself, is cut to "n".
    EXPECT_EQ(ObjectDataStore::instance().foreign().getFremdtier(stays).father.trimmed(), "n");
    EXPECT_EQ(ObjectDataStore::instance().pedigree().getEltern(stockChild).father, stays);
    EXPECT_TRUE(rowsOf("litter.dbf", {"PID"}).contains(stays));
}

TEST_F(ForeignBredTest, CardsAndThePaneEscapeStoredValues)
{
    const QString key = addForeign("<b>Bo</b> & Co", "männlich");
    // cardText and paneText take only a key and read the name from the store; any markup in the
    // name must come out as entities.
    const QString card = OldieDataField::cardText(key);
    EXPECT_TRUE(card.contains("&lt;b&gt;Bo&lt;/b&gt; &amp; Co"));
    EXPECT_FALSE(card.contains("<b>Bo</b>"));
    const QString pane = ForeignAffairsDlg::paneText(key);
    EXPECT_TRUE(pane.contains("&lt;b&gt;Bo&lt;/b&gt; &amp; Co"));
    EXPECT_FALSE(pane.contains("<b>Bo</b>"));
    // A field opened with an empty key shows "Kein Tier ausgewählt...".
    OldieDataField empty(nullptr, QString(), false);
    EXPECT_TRUE(empty.text().contains("Kein Tier ausgewählt..."));
}

TEST_F(ForeignBredTest, TheMaleListHoldsEveryAnimalThatIsNotFemale)
{
    addForeign("Frau", "weiblich");
    addForeign("Herr", "männlich");
    addForeign("Kastrat", "Kastrat");
    addForeign("Ohne", "");
    ForeignAffairsDlg manager(nullptr);
    // Only Frau is female. After changeSex(1) the list holds the other three, so a castrate and an
    // animal with no sex both count as male.
    EXPECT_EQ(manager.model()->rowCount(), 1);
    manager.changeSex(1);
    EXPECT_EQ(manager.model()->rowCount(), 3);
    // modEntry with no row selected asks "Welches Tier?".
    manager.modEntry();
    EXPECT_TRUE(m_boxes.last().startsWith("Welches Tier?"));
}
