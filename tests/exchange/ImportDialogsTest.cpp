/*
 * Tests the import dialogs and the helpers they use. OriginDesignation::findFree is run over a
 * table of taken designations. BreederSelectDlg is driven to choose, create or decline an origin,
 * with message boxes answered through the MessageBoxes hook. StepByStepImportDlg is checked for
 * its step table, buttons and drawn pictures, and the built-in pictures are checked for their
 * sizes. BaseImportSave::originOf is checked mapping a breeder record into origin columns, and a
 * full save is checked taking the next free unknown designation.
 */
#include "BaseImportSave.h"
#include "BreederSelectDlg.h"
#include "DataFolderBuilder.h"
#include "HERKUNFT_.h"
#include "ImportPictures.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "OriginDesignation.h"
#include "StepByStepImportDlg.h"
#include "StoreAddresses.h"
#include "StoreStock.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A base designation, the column width it must fit, and the designations already taken. The
// expected result is null when the search should give up.
struct DesignationCase
{
    const char *name;
    QString base;
    int width;
    QStringList taken;
    QString expected; // null: gives up
};

class OriginDesignationTable : public testing::TestWithParam<DesignationCase>
{
};

TEST_P(OriginDesignationTable, FindsAFreeOneWithinTheColumn)
{
    // The lambda counts each lookup and checks that every candidate fits the width, so the test
    // also proves the search stays within MaxTries.
    const QSet<QString> taken(GetParam().taken.cbegin(), GetParam().taken.cend());
    int lookups = 0;
    const QString found = OriginDesignation::findFree(GetParam().base, GetParam().width, [&](const QString &bez) {
        ++lookups;
        EXPECT_LE(bez.size(), GetParam().width);
        return taken.contains(bez);
    });
    EXPECT_EQ(found, GetParam().expected);
    // QString compares a null string equal to an empty one, so this line is what tells "gave up"
    // apart from an empty result.
    EXPECT_EQ(found.isNull(), GetParam().expected.isNull());
    EXPECT_LE(lookups, OriginDesignation::MaxTries);
}

// Lists the candidates the table cases show. First comes the base with '1's appended up to the
// width. Then come the numbers 2 to 2999 written over the base's tail. With every one taken, the
// search has nothing left to return.
QStringList everyCandidate(const QString &base, int width)
{
    QStringList all;
    for (QString c = base; c.size() <= width; c += '1')
        all.append(c);
    for (int n = 2; n < 3000; ++n)
        all.append(base.left(width - QString::number(n).size()) + QString::number(n));
    return all;
}

// Worked case OnesUpToTheColumnThenNumbers: "ab", "ab1" and "ab11" are taken, and "ab111" would
// need 5 characters against width 4. Numbering therefore starts: "ab2" is taken, so "ab3" is
// found.
INSTANTIATE_TEST_SUITE_P(
    Names, OriginDesignationTable,
    testing::Values(DesignationCase{"Free", "Hof", 30, {}, "Hof"},
                    DesignationCase{"OnesAppended", "unbek.", 30, {"unbek.", "unbek.1"}, "unbek.11"},
                    DesignationCase{"CutToTheColumn", "Abcdef", 4, {}, "Abcd"},
                    DesignationCase{"FullColumnVariesANumber", "Abcd", 4, {"Abcd"}, "Abc2"},
                    DesignationCase{"OnesUpToTheColumnThenNumbers", "ab", 4, {"ab", "ab1", "ab11", "ab2"}, "ab3"},
                    DesignationCase{"NumbersGrowIntoTheName", "Abcd", 4, {"Abcd", "Abc2", "Abc3", "Abc4", "Abc5",
                                                                          "Abc6", "Abc7", "Abc8", "Abc9"}, "Ab10"},
                    DesignationCase{"GivesUp", "unbek.", 30, everyCandidate("unbek.", 30), QString()}),
    [](const testing::TestParamInfo<DesignationCase> &info) { return std::string(info.param.name); });

// Message boxes are routed to a hook that records each request and answers from boxAnswers in
// order, or with 0 once it is empty. The destructor removes the hook so later tests get the normal
// boxes. The data folder member is built before the constructor body runs.
class BreederSelectDlgTest : public testing::Test
{
protected:
    BreederSelectDlgTest()
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request);
            return boxAnswers.isEmpty() ? 0 : boxAnswers.takeFirst();
        });
    }
    ~BreederSelectDlgTest() override { MessageBoxes::setHook({}); }

    // Stores an origin through the address store and returns its id trimmed, so it compares equal
    // to herkunftId().
    static QString addOrigin(const QString &bez, const QString &clan)
    {
        HERKUNFT_ origin;
        origin.bez = bez;
        origin.clan = clan;
        return ObjectDataStore::instance().addresses().addHerkunft(origin, false).trimmed();
    }

    DataFolderBuilder folder;
    QList<MessageRequest> boxes;
    QList<int> boxAnswers;
};

// A breeder record whose designation holds angle brackets, so the escaping check below has markup
// to escape.
IMPORTZUECHTER_ importedBreeder()
{
    return IMPORTZUECHTER_{"Hof <Sommer>", "Frau", "Sonnenhof", "Erika Sommer", "", "", ""};
}

TEST_F(BreederSelectDlgTest, AChosenDesignationGivesThatOriginEvenWhenAnotherHasTheKennelName)
{
    // Another origin carries the breeder's kennel name as its clan. Even so, the list starts on
    // the empty entry and the explicit choice wins.
    addOrigin("Anderer Hof", "Sonnenhof");
    const QString chosen = addOrigin("Berghof", "Bergland");
    BreederSelectDlg dialog(nullptr, importedBreeder(), QString::fromUtf8("Züchter des neuen Tiers"));
    auto *list = dialog.findChild<QComboBox *>();
    ASSERT_EQ(list->itemText(0), "");
    EXPECT_EQ(list->currentIndex(), 0);
    list->setCurrentText("Berghof");
    // dbClicked is called directly, in place of a double click on the list.
    dialog.dbClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.herkunftId(), chosen);
}

TEST_F(BreederSelectDlgTest, NoChoiceAsksAgainOrEndsWithoutABreeder)
{
    BreederSelectDlg dialog(nullptr, importedBreeder(), "x");
    boxAnswers = {0, 1}; // "&Nochmal", then "&Abbrechen"
    dialog.dbClicked();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, "Keine Auswahl");
    EXPECT_EQ(boxes[0].buttons, (QStringList{"&Nochmal", "&Abbrechen"}));
    // "&Nochmal" keeps the dialog open, so it has not been accepted yet.
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "still open";
    dialog.dbClicked();
    // The second press answers "&Abbrechen", which accepts with no origin.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.herkunftId().isEmpty());
}

TEST_F(BreederSelectDlgTest, NewGivesTheNewMarkAndClosingRejects)
{
    BreederSelectDlg create(nullptr, importedBreeder(), "x");
    create.newClicked();
    EXPECT_EQ(create.result(), QDialog::Accepted);
    // "nnn" is the mark herkunftId gives for a breeder to be created as a new origin.
    EXPECT_EQ(create.herkunftId(), "nnn");
    // Closing the shown window without a choice rejects and leaves the id empty.
    BreederSelectDlg closed(nullptr, importedBreeder(), "x");
    closed.show();
    closed.close();
    EXPECT_EQ(closed.result(), QDialog::Rejected);
    EXPECT_TRUE(closed.herkunftId().isEmpty());
}

TEST_F(BreederSelectDlgTest, ImportedTextsAreShownAsTextNotMarkup)
{
    BreederSelectDlg dialog(nullptr, importedBreeder(), "<i>Partner</i>");
    const QString table = dialog.findChild<QLabel *>("breeder")->text();
    EXPECT_TRUE(table.contains("<td>Hof &lt;Sommer&gt;</td>"));
    EXPECT_TRUE(table.contains("<b>Anschrift:</b></td><td>, </td>")) << "an empty address shows the comma alone";
    bool plainTitle = false;
    // Finds the title label by its full text. The test passes only if that label uses plain text,
    // so the caller's markup is shown literally.
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == "Vorgabewerte.....<i>Partner</i>")
            plainTitle = label->textFormat() == Qt::PlainText;
    }
    EXPECT_TRUE(plainTitle);
}

// The picture files named in a step row, in row order.
QStringList picturesOf(const QString &table)
{
    // Splitting at "<tr" gives one piece per row. In each row, the file name runs from just after
    // ":/quiek/icons/" (14 characters) to the next quote. Only the first picture of a row is
    // taken, and rows without one are left out.
    QStringList pictures;
    for (const QString &row : table.split("<tr")) {
        const qsizetype at = row.indexOf(":/quiek/icons/");
        if (at >= 0)
            pictures.append(row.mid(at + 14, row.indexOf('"', at) - at - 14));
    }
    return pictures;
}

TEST(StepByStepImportDlg, TheFirstStepIsHighlightedAndCannotBeSkipped)
{
    // Which of the six steps belong to this import; a false step shows resno_pic whatever the
    // current step.
    const QList<bool> steps{true, true, false, true, true, false};
    StepByStepImportDlg dialog(nullptr, steps, 0);
    // The jump button is hidden on step 0, yet jump_pressed is called directly below and still
    // marks the step skipped.
    EXPECT_FALSE(dialog.findChild<QPushButton *>("jump")->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.findChild<QPushButton *>("run")->text(), "STAMMDATEN importieren");
    const QString table = dialog.findChild<QLabel *>("steps")->text();
    EXPECT_TRUE(table.contains("<tr bgcolor=#FFB18C>"));
    EXPECT_EQ(picturesOf(table), (QStringList{"hourglass_mini.xpm", "waiting_mini.xpm", "resno_pic.xpm",
                                              "waiting_mini.xpm", "waiting_mini.xpm", "resno_pic.xpm"}));
    dialog.jump_pressed();
    EXPECT_TRUE(dialog.skipped());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(StepByStepImportDlg, ALaterStepShowsWhatIsDoneAndWhatIsNotPartOfTheImport)
{
    const QList<bool> steps{true, true, false, true, true, false};
    StepByStepImportDlg dialog(nullptr, steps, 3);
    EXPECT_TRUE(dialog.findChild<QPushButton *>("jump")->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.findChild<QPushButton *>("run")->text(), "KRANKENBLATT importieren");
    const QString table = dialog.findChild<QLabel *>("steps")->text();
    // For current step 3, steps 0 and 1 show as done, step 2 is not part of the import, step 3 is
    // current, step 4 waits and step 5 is not part of it.
    EXPECT_EQ(picturesOf(table), (QStringList{"solution_pic_mini.xpm", "solution_pic_mini.xpm", "resno_pic.xpm",
                                              "hourglass_mini.xpm", "waiting_mini.xpm", "resno_pic.xpm"}));
    // Once the current step is not the first, no row keeps the highlight colour.
    EXPECT_TRUE(table.contains("<tr bgcolor=white><td >"));
    EXPECT_FALSE(table.contains("#FFB18C"));
    EXPECT_TRUE(table.contains(QString::fromUtf8("<td><font size=+2><b>Krankenblatt</b></font></td>")));
    EXPECT_TRUE(table.contains(QString::fromUtf8("<td>Würfe ...Zuchtpartner"))) << "not part: normal type";
    dialog.ok_pressed();
    EXPECT_FALSE(dialog.skipped());
    for (const QString &picture : picturesOf(table))
        EXPECT_EQ(QImage(ImportPictures::folder() + picture).size(), QSize(16, 16)) << picture.toStdString();
    // A current step past the last one falls back to the first step's button text.
    EXPECT_EQ(StepByStepImportDlg(nullptr, steps, 9).findChild<QPushButton *>("run")->text(),
              "STAMMDATEN importieren");
}

// The rich text finds the built-in pictures: the done steps' green is drawn.
TEST(StepByStepImportDlg, TheStepListDrawsItsPictures)
{
    // All six steps are part of the import and step 3 is current, so the steps before it are drawn
    // as done.
    StepByStepImportDlg dialog(nullptr, {true, true, true, true, true, true}, 3);
    QLabel *steps = dialog.findChild<QLabel *>("steps");
    // Sizing the label to its hint lays out the rich text before it is rendered off screen.
    steps->resize(steps->sizeHint());
    QImage image(steps->size(), QImage::Format_RGB32);
    // The white fill means only pixels the label draws can match the green.
    image.fill(Qt::white);
    steps->render(&image);
    int green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            green += image.pixelColor(x, y) == QColor("#2E9E3E") ? 1 : 0;
    }
    EXPECT_GT(green, 2 * 60) << "two done pictures of 16 x 16";
}

TEST(ImportPictures, TheStepButtonsPicturesAreBuiltIn)
{
    // Each built-in step picture with the size it must load at; the waiting picture is the larger
    // one.
    const QList<std::pair<QString, QSize>> pictures{{ImportPictures::StepDone, {32, 32}},
                                                    {ImportPictures::StepCurrent, {32, 32}},
                                                    {ImportPictures::StepWaiting, {40, 40}},
                                                    {ImportPictures::Import, {32, 32}}};
    for (const auto &[file, size] : pictures)
        EXPECT_EQ(QImage(ImportPictures::folder() + file).size(), size) << file.toStdString();
}

} // namespace

namespace {

struct OriginCase
{
    const char *name;
    IMPORTZUECHTER_ breeder;
    // Only these eight columns are compared; other HERKUNFT_ fields are not checked.
    HERKUNFT_ expected; // the columns the import fills
};

class ImportedOrigin : public testing::TestWithParam<OriginCase>
{
};

TEST_P(ImportedOrigin, TakesItsColumnsFromTheBreederRecord)
{
    // "unbek." is the fallback designation, used when the record gives neither a designation nor
    // any name.
    const HERKUNFT_ origin = BaseImportSave::originOf(GetParam().breeder, "unbek.");
    const HERKUNFT_ &e = GetParam().expected;
    EXPECT_EQ((QStringList{origin.bez, origin.anrede, origin.vorname, origin.nachname, origin.strasse, origin.plz,
                           origin.ort, origin.clan}),
              (QStringList{e.bez, e.anrede, e.vorname, e.nachname, e.strasse, e.plz, e.ort, e.clan}));
}

// Fills the eight columns in the same order the test compares them.
HERKUNFT_ originColumns(const QStringList &c)
{
    HERKUNFT_ origin;
    origin.bez = c[0];
    origin.anrede = c[1];
    origin.vorname = c[2];
    origin.nachname = c[3];
    origin.strasse = c[4];
    origin.plz = c[5];
    origin.ort = c[6];
    origin.clan = c[7];
    return origin;
}

// The cases show how the record is split. A full name splits at its first space into first and
// last name. "12345 Bad Au" splits into postcode and town, and the kennel name goes to the clan.
// Without a designation the name takes its place. A blank name with a kennel name gives the kennel
// name as both designation and clan. A one-word name fills neither name column.
INSTANTIATE_TEST_SUITE_P(
    Breeders, ImportedOrigin,
    testing::Values(
        OriginCase{"Everything", {"Hof", "Frau", "Sonnenhof", "Erika von Sommer", "Weg 1", "12345 Bad Au", ""},
                   originColumns({"Hof", "Frau", "Erika", "von Sommer", "Weg 1", "12345", "Bad Au", "Sonnenhof"})},
        OriginCase{"NameStandsInForTheDesignation", {"", "", "", "Erika Sommer", "", "Ahausen", ""},
                   originColumns({"Erika Sommer", "", "Erika", "Sommer", "", "", "", ""})},
        OriginCase{"KennelNameWhenTheNameIsBlank", {"", "", "Sonnenhof", " ", "", "", ""},
                   originColumns({"Sonnenhof", "", "", "", "", "", "", "Sonnenhof"})},
        OriginCase{"UnknownWithoutAnyName", {"", "", "", "", "", "", ""},
                   originColumns({"unbek.", "", "", "", "", "", "", ""})},
        OriginCase{"OneWordName", {"X", "", "", "Otto", "", "", ""},
                   originColumns({"X", "", "", "", "", "", "", ""})}),
    [](const testing::TestParamInfo<OriginCase> &info) { return std::string(info.param.name); });

TEST_F(BreederSelectDlgTest, ABreederWithoutNamesBecomesTheNextFreeUnknownOrigin)
{
    // With "unbek." and "unbek.1" taken, appending ones gives "unbek.11", as in the OnesAppended
    // case.
    addOrigin("unbek.", "");
    addOrigin("unbek.1", "");
    BaseImportSave::Request request;
    request.newOrigin = true;
    request.animal.name = "Flocke";
    const Result<BaseImportSave::Imported> outcome = BaseImportSave(ObjectDataStore::instance()).run(request);
    // run returns a Result, so a failure stops the test here before outcome is dereferenced.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(ObjectDataStore::instance().addresses().getHerkunftName(outcome->originId), "unbek.11");
    // The new animal's stamm row points to the origin the save created.
    EXPECT_EQ(ObjectDataStore::instance().stock().getStammtier(outcome->animalId).herkunft, outcome->originId);
}

} // namespace
