/*
 * Tests the prediction frames: ColorWurfTheorie for colour codes, RasseWurfTheorie for breed
 * codes, and WurfTheorie, which holds a breed tree and a colour tree. Each test passes the
 * parents' codes and their name texts to setParents, then reads the frame's PredictionTree model
 * one column at a time. First-level rows are named results with a percentage. Opening a row, by a
 * click, by openResultColorTree or by openResultTypTree, replaces its placeholder child with
 * genotype rows and marks the row in the Open column. The static text helpers are called directly,
 * and the two delegates are painted into an image so their colours and size hints can be checked.
 */
#include "ColorBase.h"
#include "ColorWurfTheorie.h"
#include "GSPMainDelegate.h"
#include "GSPNameDelegate.h"
#include "PredictionTree.h"
#include "RasseWurfTheorie.h"
#include "WurfTheorie.h"

#include "DataFolderBuilder.h"
#include "ProgramSettings.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "QStringPrinter.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both codes are homozygous at every locus and end in a blank. Crossing either with itself gives a
// single row, which the tests use as their non-empty baseline.
const QString FramesWildBreed = QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst ");
const QString FramesWildColour = QStringLiteral("AA BB CC EE PP rnrn SS ");

// A fresh data folder with the German list: the name service reads its terms there.
class PredictionFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<DataFolderBuilder>();
        ProgramSettings::instance().writeInt(SettingId::Whichlist, 0);
    }
    // The test fails if the data folder cannot be closed after it.
    void TearDown() override { EXPECT_TRUE(m_folder->close()); }

    // Column texts of the first level, or of the children of a first-level row.
    static QStringList column(const PredictionTree &tree, int column, int parentRow = -1)
    {
        const QAbstractItemModel *model = tree.model();
        const QModelIndex parent = parentRow < 0 ? QModelIndex() : model->index(parentRow, 0);
        QStringList texts;
        for (int row = 0; row < model->rowCount(parent); ++row)
            texts.append(model->index(row, column, parent).data().toString());
        return texts;
    }
    // The tests expect "OPEN" once a row has been opened and an empty text otherwise.
    static QString openMark(const PredictionTree &tree, int row)
    {
        return tree.model()->index(row, PredictionTree::Open).data().toString();
    }

    std::unique_ptr<DataFolderBuilder> m_folder;
};

} // namespace

TEST_F(PredictionFramesTest, ASelfedHeterozygoteOpensIntoItsTwoGenotypesOnce)
{
    ColorWurfTheorie frame(nullptr);
    // Warning mode reports model inconsistencies, such as bad row insertions during opening, as
    // warnings and does not abort the test.
    QAbstractItemModelTester tester(frame.tree().model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    frame.resize(600, 400);
    frame.show();
    // The click below needs a laid-out, exposed view so that visualRect gives the real cell
    // position.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QString parent = "Aa BB CC EE PP rnrn SS";
    // The third argument holds both parents' name texts run together, here "Glatthaar, Goldagouti"
    // twice.
    frame.setParents(parent, parent, "Glatthaar, GoldagoutiGlatthaar, Goldagouti");
    const PredictionTree &tree = frame.tree();
    // Aa × Aa splits 3:1, so the two rows show 75 and 25 percent, each to three decimals.
    ASSERT_EQ(column(tree, PredictionTree::Percent), QStringList({"75.000", "25.000"}));
    EXPECT_EQ(column(tree, PredictionTree::Formula), QStringList({"", ""}));
    // The Logic text of a result row has one space-separated token for each of the seven loci in
    // the code.
    EXPECT_EQ(column(tree, PredictionTree::Logic)[0].split(' ').size(), 7);
    EXPECT_EQ(column(tree, PredictionTree::Name, 0), QStringList({"xxx"})) << "the placeholder before opening";

    // A real click on the row's name cell opens it.
    SpecialClickTreeView *view = tree.view();
    const QRect cell = view->visualRect(tree.model()->index(0, PredictionTree::Name));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    // The children's shares count against the whole litter, not against their row: AA 25 plus Aa
    // 50 add up to the row's 75.
    EXPECT_EQ(column(tree, PredictionTree::Formula, 0),
              QStringList({"AA BB CC EE PP rnrn SS", "Aa BB CC EE PP rnrn SS"})) << "generation order";
    EXPECT_EQ(column(tree, PredictionTree::Percent, 0), QStringList({"25.000", "50.000"}));
    EXPECT_EQ(column(tree, PredictionTree::Name, 0), QStringList({"", ""})) << "colour rows carry no marks";
    EXPECT_EQ(openMark(tree, 0), "OPEN");
    EXPECT_TRUE(view->isExpanded(tree.model()->index(0, 0)));

    // A second click and a direct openResultColorTree call must both leave the two children as
    // they are, so opening an already open row adds nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    frame.openResultColorTree(tree.model()->index(0, 0));
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(0, 0)), 2) << "a second click adds nothing";
    // Asking to open a genotype (child) index must not add grandchildren.
    frame.openResultColorTree(tree.model()->index(0, 0, tree.model()->index(0, 0)));
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(0, 0, tree.model()->index(0, 0))), 0)
        << "a genotype row does not open";
    EXPECT_EQ(openMark(tree, 1), "") << "the other row stays closed";
}

TEST_F(PredictionFramesTest, TheYellowEnhancerMarkAnywhereInACodeOpensIntoTheSameGenotypes)
{
    // The +GV token is expected to be ignored wherever it stands, at the end, in the middle or at
    // the front, giving the same rows as the unmarked code.
    for (const char *marked : {"Aa BB CC EE PP rnrn SS +GV", "Aa BB +GV CC EE PP rnrn SS", "+GV Aa BB CC EE PP rnrn SS"}) {
        SCOPED_TRACE(marked);
        ColorWurfTheorie frame(nullptr);
        frame.setParents(marked, "Aa BB CC EE PP rnrn SS", "");
        const PredictionTree &tree = frame.tree();
        ASSERT_EQ(column(tree, PredictionTree::Percent), QStringList({"75.000", "25.000"}));
        // Both rows are opened without the frame ever being shown, so opening does not depend on a
        // visible view.
        frame.openResultColorTree(tree.model()->index(0, 0));
        frame.openResultColorTree(tree.model()->index(1, 0));
        EXPECT_EQ(column(tree, PredictionTree::Formula, 0),
                  QStringList({"AA BB CC EE PP rnrn SS", "Aa BB CC EE PP rnrn SS"}));
        EXPECT_EQ(column(tree, PredictionTree::Formula, 1), QStringList({"aa BB CC EE PP rnrn SS"}));
    }
}

TEST_F(PredictionFramesTest, AnEmptyColourCodeOfEitherParentLeavesBothTreesEmpty)
{
    WurfTheorie frame(1, nullptr);
    // Each pass first refills both trees from full codes, so the zero counts afterwards prove that
    // an empty code on either side empties both trees.
    for (const auto &[first, second] : {std::pair(QString(), FramesWildColour), std::pair(FramesWildColour, QString())}) {
        frame.setParents(FramesWildColour, FramesWildColour, FramesWildBreed, FramesWildBreed, "", "");
        ASSERT_GT(frame.breedTree().model()->rowCount(), 0);
        frame.setParents(first, second, FramesWildBreed, FramesWildBreed, "", "");
        EXPECT_EQ(frame.breedTree().model()->rowCount(), 0);
        EXPECT_EQ(frame.colourTree().model()->rowCount(), 0);
    }
    frame.setParents(FramesWildColour, FramesWildColour, FramesWildBreed, QString(), "", "");
    EXPECT_EQ(frame.breedTree().model()->rowCount(), 0) << "an empty breed code empties only the breed tree";
    EXPECT_EQ(frame.colourTree().model()->rowCount(), 1);

    // The frames of the predictor stand alone.
    RasseWurfTheorie breeds(nullptr);
    ColorWurfTheorie colours(nullptr);
    // The second breed code is empty, so the lone breed frame stays empty. The colour frame, given
    // both codes, shows its one row.
    breeds.setParents(FramesWildBreed, "", "");
    colours.setParents(FramesWildColour, FramesWildColour, "");
    EXPECT_EQ(breeds.tree().model()->rowCount(), 0);
    EXPECT_EQ(colours.tree().model()->rowCount(), 1);
}

// Qt's warnings while a test runs, such as one about a second layout put on a widget.
static QStringList g_warnings;

TEST_F(PredictionFramesTest, ThePairFrameShowsBothTreesBelowTheirHeadingsWithoutLayoutWarnings)
{
    // The message handler must be a plain function pointer, so the lambda cannot capture anything
    // and records into this static list instead.
    g_warnings.clear();
    // The previous handler is kept so it can be restored afterwards. Without that, later tests
    // would keep writing into g_warnings.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // The offscreen platform's own notes are no concern of the frame.
        if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("propagateSizeHints")))
            g_warnings.append(text);
    });
    {
        // The frame lives in this block, so any warnings raised while it is destroyed are still
        // caught before the old handler returns.
        WurfTheorie frame(1, nullptr);
        frame.resize(800, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.setParents(FramesWildColour, FramesWildColour, FramesWildBreed, FramesWildBreed, "", "");
        for (const PredictionTree *tree : {&frame.breedTree(), &frame.colourTree()}) {
            SpecialClickTreeView *view = tree->view();
            ASSERT_EQ(tree->model()->rowCount(), 1);
            EXPECT_TRUE(view->isVisible());
            // The view's rectangle in frame coordinates, used to check that the tree lies fully
            // inside the frame.
            const QRect inFrame(view->mapTo(&frame, QPoint(0, 0)), view->size());
            EXPECT_TRUE(frame.rect().contains(inFrame)) << "the tree lies inside the frame";
            EXPECT_GT(view->height(), 150) << "the tree takes the room below its heading";
            EXPECT_TRUE(view->visualRect(tree->model()->index(0, PredictionTree::Name)).isValid());
            // The heading label is looked up two widget levels above the view, in the widget that
            // holds both the heading row and the tree.
            const auto *heading = view->parentWidget()->parentWidget()->findChild<QLabel *>();
            ASSERT_TRUE(heading);
            EXPECT_LT(heading->mapTo(&frame, QPoint(0, 0)).y(), inFrame.top()) << "the heading row stands above";
        }
        // The breed tree's top edge must lie above the colour tree's top edge.
        EXPECT_LT(frame.breedTree().view()->mapTo(&frame, QPoint(0, 0)).y(),
                  frame.colourTree().view()->mapTo(&frame, QPoint(0, 0)).y()) << "breeds on top";
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_warnings, QStringList());
}

TEST_F(PredictionFramesTest, AnOpenAlleleGivesTheUndefinedRowFirstUntilTheColoursAreSorted)
{
    // B- leaves one allele open. Crossed with Bb, this gives a 25 % row named "undefinierte
    // Farbe(n)" that comes first, has an empty Logic text and cannot be opened.
    const QString open = "AA B- CC EE PP rnrn SS";
    const QString carrier = "AA Bb CC EE PP rnrn SS";
    ColorWurfTheorie alone(nullptr);
    alone.setParents(open, carrier, "");
    const PredictionTree &tree = alone.tree();
    ASSERT_EQ(column(tree, PredictionTree::Name).value(0), "undefinierte Farbe(n)");
    EXPECT_EQ(column(tree, PredictionTree::Percent), QStringList({"25.000", "75.000"})) << "the engine's order";
    EXPECT_EQ(column(tree, PredictionTree::Logic).value(0), "");
    alone.openResultColorTree(tree.model()->index(0, 1));
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(0, 0)), 0) << "the undefined row does not open";
    EXPECT_EQ(openMark(tree, 0), "");

    WurfTheorie pair(1, nullptr);
    // Without breed codes the pair frame keeps the engine's order. With breed codes the colours
    // are sorted, so the 75 % row comes first and the undefined row second.
    pair.setParents(open, carrier, "", "", "", "");
    EXPECT_EQ(column(pair.colourTree(), PredictionTree::Percent), QStringList({"25.000", "75.000"}))
        << "without breed codes the colours keep the engine's order";
    pair.setParents(open, carrier, FramesWildBreed, FramesWildBreed, "", "");
    EXPECT_EQ(column(pair.colourTree(), PredictionTree::Percent), QStringList({"75.000", "25.000"}));
    EXPECT_EQ(column(pair.colourTree(), PredictionTree::Name).value(1), "undefinierte Farbe(n)");

    ColorWurfTheorie closed(nullptr);
    closed.setParents(FramesWildColour, FramesWildColour, "");
    EXPECT_EQ(column(closed.tree(), PredictionTree::Name), QStringList({"Goldagouti"})) << "no undefined row";
}

TEST_F(PredictionFramesTest, BlackRedPairsAreRenamedWhenBothParentsSaySo)
{
    // Each entry gives the parents' texts run together and the name expected for the black-red
    // row. Only texts where both halves name Brindle or Japaner rename it; a lone mention, or the
    // three-word Brindle text, keeps Schwarz-Rot.
    const QString blackRed = "aa BB CC e[p]e[p] PP rnrn SS";
    const std::pair<const char *, const char *> cases[] = {
        {"", "Schwarz-Rot"},
        {"Brindle", "Schwarz-Rot"},
        {"Glatthaar BrindleGlatthaar Brindle", "Brindle"},
        {"Brindle Brindle Brindle", "Schwarz-Rot"},
        {"JapanerJapaner", "Japaner"},
        {"Japaner", "Schwarz-Rot"},
    };
    // One frame serves all cases, so each setParents call must replace the rows left by the
    // previous case.
    ColorWurfTheorie frame(nullptr);
    for (const auto &[texts, name] : cases) {
        frame.setParents(blackRed, blackRed, texts);
        EXPECT_EQ(column(frame.tree(), PredictionTree::Name), QStringList({name})) << texts;
    }
}

TEST_F(PredictionFramesTest, BreedNamesFollowWhatTheParentsAreCalled)
{
    const struct
    {
        const char *name;
        const char *texts;
        const char *shown;
    } cases[] = {
        {"Mohair", "", "Mohair"},
        {"Mohair", "Alpaka, SchwarzMohair, Schwarz", "Alpaka"},
        {"Mohair Satin", "Mohair AT", "Alpaka Satin"},
        {"Mohair", "Mohair at", "Mohair"},
        {"Lunkarya-Angora", "", "Lunkarya-Angora"},
        {"Lunkarya-Angora", "Peruaner", "Lunkarya-Peruaner"},
        {"Engl. Crested", "", "Crested"},
        {"* Rex Crested *", "", "* Rex Crested *"},
        {"Crested", "", "Crested"},
    };
    // As the cases show, the texts can turn Mohair into Alpaka, including through the AT mark
    // written in upper case only, and Lunkarya-Angora into Lunkarya-Peruaner. A leading "Engl." is
    // dropped, and a name in stars stays unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(PredictionTree::renamedBreed(c.name, c.texts), QString(c.shown)) << c.name << " / " << c.texts;

    // The frame names its rows through the same renamings.
    const QString crested = "ChCh FzFz LL lulu MM rhrh RxRx SnSn StSt";
    RasseWurfTheorie frame(nullptr);
    frame.setParents(crested, crested, "");
    // The code text in column 3 is named by ColorBase directly, which confirms that the engine's
    // own name still contains more than "Crested" before the frame renames it.
    const QString engine = ColorBase::instance().breedName(frame.tree().model()->index(0, 3).data().toString());
    ASSERT_TRUE(engine.contains(" Crested")) << engine.toStdString();
    EXPECT_EQ(column(frame.tree(), PredictionTree::Name), QStringList({"Crested"}));
}

TEST_F(PredictionFramesTest, BreedsSharingACodeAreNamedAsTheParentsAre)
{
    const QString alpaka = "ChCh FzFz ll lulu mm RhRh rxrx SnSn stst";
    const QString lunkarya = "ChCh FzFz ll LuLu mm RhRh RxRx SnSn stst";
    const QString satinLunkarya = "ChCh FzFz ll LuLu mm RhRh RxRx snsn stst";
    const struct
    {
        const QString &code;
        const char *texts;
        const char *shown;
    } cases[] = {
        {alpaka, "Mohair, RotMohair, Rot", "Mohair"},
        {alpaka, "Alpaka, RotAlpaka, Rot", "Alpaka"},
        {alpaka, "Mohair, RotAlpaka, Rot", "Alpaka"},
        {alpaka, "", "Alpaka"},
        {lunkarya, "Lunkarya-Angora, SchwarzLunkarya-Angora, Rot", "Lunkarya-Angora"},
        {lunkarya, "Lunkarya, SchwarzLunkarya, Rot", "Lunkarya"},
        {lunkarya, "Lunkarya-Angora, SchwarzPeruaner, Rot", "Lunkarya-Peruaner"},
        {satinLunkarya, "Lunkarya-Angora Satin, RotLunkarya-Angora Satin, Rot", "Lunkarya-Angora Satin"},
    };
    // Alpaka and Mohair share one code. The row reads Mohair only when both parents say Mohair;
    // mixed texts or no texts give Alpaka. A Peruaner half turns Lunkarya-Angora into
    // Lunkarya-Peruaner.
    RasseWurfTheorie frame(nullptr);
    for (const auto &c : cases) {
        frame.setParents(c.code, c.code, c.texts);
        EXPECT_EQ(column(frame.tree(), PredictionTree::Name), QStringList({c.shown})) << c.texts;
    }
}

TEST_F(PredictionFramesTest, BreedGenotypesSortByTheirShareHighestFirst)
{
    // Selfing a parent heterozygous at Ch and Fz gives a 9/16 = 56.25 % top row. Its genotypes are
    // Chch Fzfz 1/4, ChCh Fzfz and Chch FzFz 1/8 each, and ChCh FzFz 1/16, sorted largest first.
    const QString parent = "Chch Fzfz LL lulu MM rhrh RxRx SnSn stst";
    RasseWurfTheorie frame(nullptr);
    frame.setParents(parent, parent, "");
    const PredictionTree &tree = frame.tree();
    ASSERT_EQ(column(tree, PredictionTree::Percent).value(0), "56.250");
    frame.openResultTypTree(tree.model()->index(0, 0));
    EXPECT_EQ(column(tree, PredictionTree::Percent, 0), QStringList({"25.000", "12.500", "12.500", "6.250"}));
    EXPECT_EQ(column(tree, PredictionTree::Formula, 0).value(0), "Chch Fzfz LL lulu MM rhrh RxRx SnSn stst");
    // The Name column of a genotype row holds its carrier marks, here one mark for each of the two
    // heterozygous loci.
    EXPECT_EQ(column(tree, PredictionTree::Name, 0).value(0), "ChT TdT ");
    EXPECT_EQ(column(tree, PredictionTree::Formula, 0).value(3), "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst");
}

TEST_F(PredictionFramesTest, AParentWithTooFewTokensOpensIntoNoRowsButIsMarkedOpen)
{
    ColorWurfTheorie frame(nullptr);
    PredictionTree &tree = frame.tree();
    frame.setParents(FramesWildColour, FramesWildColour, "");
    ASSERT_EQ(tree.model()->rowCount(), 1);
    // A class code of fewer numbers than loci, as a caller could pass it.
    frame.goOnOpenSimpleColorTree({0, 0, 0}, tree.model()->item(0, 0), 100, false);
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(0, 0)), 1) << "only the placeholder";
    EXPECT_EQ(openMark(tree, 0), "OPEN");
}

TEST(PredictionTreeTexts, CarrierMarksAndPercentages)
{
    // Homozygous codes give no marks. Heterozygous Rxrx gives MT, AT, TT or RT depending on the
    // other loci: ll mm StSt, ll mm RhRh, ll mm alone, or LL MM.
    const std::pair<const char *, const char *> marks[] = {
        {"ChCh FzFz LL lulu MM rhrh RxRx SnSn stst", ""},
        {"Chch Fzfz LL Lulu MM rhrh RxRx Snsn stst", "ChT TdT GT ST"},
        {"ChCh FzFz ll lulu mm rhrh Rxrx SnSn StSt", "MT "},
        {"ChCh FzFz ll lulu mm RhRh Rxrx SnSn stst", "AT "},
        {"ChCh FzFz ll lulu mm rhrh Rxrx SnSn stst", "TT "},
        {"ChCh FzFz LL lulu MM rhrh Rxrx SnSn stst", "RT "},
    };
    for (const auto &[genotype, expected] : marks)
        EXPECT_EQ(PredictionTree::carrierMarks(genotype), QString(expected)) << genotype;
    // A code of a single locus is also accepted.
    EXPECT_EQ(WurfTheorie::carrierMarks("Chch"), "ChT ");
    // 100/256 = 0.390625, which is rounded to three decimals as 0.391.
    EXPECT_EQ(PredictionTree::percentText(100.0 / 256), "0.391");
    EXPECT_EQ(PredictionTree::percentText(25), "25.000");
    EXPECT_EQ(PredictionTree::percentText(12.5), "12.500");
}

TEST(PredictionDelegates, SelectionIsRedOnBlackAtBothLevelsAndAnEmptyShareIsTaller)
{
    // A model with a first-level share holding one genotype child, plus a second first-level row
    // whose share text is empty.
    QStandardItemModel model;
    auto *top = new QStandardItem("50.000");
    top->appendRow(new QStandardItem("25.000"));
    model.appendRow(top);
    model.appendRow(new QStandardItem(""));
    GSPMainDelegate shares(nullptr);
    GSPNameDelegate name(nullptr);
    const QModelIndex first = model.index(0, 0);
    const QModelIndex child = model.index(0, 0, first);

    // Paints one cell into a white 120×20 image and samples pixel (118, 1) near the right edge,
    // which shows the background rather than the text.
    const auto colourAt = [](const QAbstractItemDelegate &delegate, const QModelIndex &index, bool selected) {
        QImage image(120, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        delegate.paint(&painter, option, index);
        painter.end();
        return QColor(image.pixel(118, 1));
    };
    for (const QAbstractItemDelegate *delegate : {static_cast<QAbstractItemDelegate *>(&shares),
                                                  static_cast<QAbstractItemDelegate *>(&name)}) {
        EXPECT_EQ(colourAt(*delegate, child, true), QColor(Qt::black));
        EXPECT_EQ(colourAt(*delegate, first, true), QColor(Qt::black));
        // Unselected first-level rows are painted with a light band. Unselected genotype rows stay
        // white.
        EXPECT_EQ(colourAt(*delegate, first, false), QColor(223, 239, 255));
        EXPECT_EQ(colourAt(*delegate, child, false), QColor(Qt::white)) << "genotype rows have no band";
    }

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 80, 18);
    // A filled share takes the option's size. An empty share is 10 pixels taller in the share
    // delegate, but not in the name delegate.
    EXPECT_EQ(shares.sizeHint(option, first), QSize(80, 18));
    EXPECT_EQ(shares.sizeHint(option, model.index(1, 0)), QSize(80, 28));
    EXPECT_EQ(name.sizeHint(option, model.index(1, 0)), QSize(80, 18));
    // Even a default option with an empty rectangle gives a positive height, so the row has room
    // to be clicked.
    EXPECT_GT(name.sizeHint(QStyleOptionViewItem(), first).height(), 0) << "a row a view measures can be clicked";
}
