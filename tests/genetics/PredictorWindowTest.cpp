/*
 * Tests the predictor window TryWidget. Parent fields are found by object name; the calculate
 * button fills the breed and colour result frames; a stock combo loads a stored animal; and the
 * window saves and reads .fmi input files. The fixture replaces message boxes and file dialogs
 * with hooks. Every box is recorded in m_boxes and answered with 0, and every dialog request is
 * recorded and answered with the current m_path, so a test chooses file names by setting m_path
 * before calling saveAs or openInput. The window is built on first use and destroyed before the
 * hooks are cleared.
 */
#include "TryWidget.h"

#include "AGenLineEdit.h"
#include "ColorWurfTheorie.h"
#include "RasseWurfTheorie.h"

#include "AppPaths.h"
#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMEXTRA_.h"
#include "SpecialItemModel.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TestEnvironment.h"
#include "QStringPrinter.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The values the window's code fields start with, each ending in a blank.
const QString WindowWildBreed = QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst ");
const QString WindowWildColour = QStringLiteral("AA BB CC EE PP rnrn SS ");

// An unreadable file gives an empty array, which the tests take to mean nothing was written.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing ASSERT here only returns from this helper; the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The predictor over a fresh data folder; boxes are recorded and file dialogs
// answered with m_path.
class PredictorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<DataFolderBuilder>();
        ProgramSettings::instance().writeInt(SettingId::Whichlist, 0);
        // 0 is returned as the pressed button, so no box ever blocks a test.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request);
            return 0;
        });
        FileDialogs::setHook([this](const FileRequest &request) {
            m_requests.append(request);
            return m_path;
        });
        // The dialog hook reads m_path at call time, so any later change a test makes takes
        // effect.
        m_path = testenv::home() + "/paar";
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the data folder still exist. The hooks are
        // then reset so that later tests do not call into this fixture.
        m_window.reset();
        MessageBoxes::setHook({});
        FileDialogs::setHook({});
        EXPECT_TRUE(m_folder->close());
    }

    TryWidget &window()
    {
        // Built lazily, so a test can change the stock before the window reads it, as the
        // stock-animal test does.
        if (!m_window)
            m_window = std::make_unique<TryWidget>(nullptr);
        return *m_window;
    }
    QLineEdit *edit(const QString &name) { return window().findChild<QLineEdit *>(name); }
    QString field(const QString &name) { return edit(name)->text(); }
    void setField(const QString &name, const QString &text)
    {
        // QLineEdit::setText is not virtual, so the cast makes gene fields use AGenLineEdit's
        // setText.
        if (auto *gene = qobject_cast<AGenLineEdit *>(edit(name)))
            gene->setText(text);
        else
            edit(name)->setText(text);
    }
    void pressCalculate() { window().findChild<QPushButton *>("calculate")->click(); }
    int breedRows() { return window().breedResults()->tree().model()->rowCount(); }
    int colourRows() { return window().colourResults()->tree().model()->rowCount(); }
    // The order is text, breed, colour and hairless of parent 1, then the same four of parent 2.
    // The file tests address fields by these indices 0 to 7.
    QStringList allFields()
    {
        QStringList fields;
        for (const char *parent : {"parent1", "parent2"}) {
            for (const char *name : {"Text", "Breed", "Colour", "Hairless"})
                fields.append(field(QString(parent) + name));
        }
        return fields;
    }

    std::unique_ptr<DataFolderBuilder> m_folder;
    std::unique_ptr<TryWidget> m_window;
    QList<MessageRequest> m_boxes;
    QList<FileRequest> m_requests;
    QString m_path;
};

} // namespace

TEST_F(PredictorWindowTest, TheStartValuesCalculateWithoutAnyMessage)
{
    EXPECT_EQ(window().windowTitle(), "Quiekbuch II-Farborakel");
    EXPECT_EQ(allFields(), QStringList({"Glatthaar, Goldagouti", WindowWildBreed, WindowWildColour, "SkSk BdBd",
                                        "Glatthaar, Goldagouti", WindowWildBreed, WindowWildColour, "SkSk BdBd"}));
    EXPECT_EQ(breedRows(), 0);
    EXPECT_EQ(colourRows(), 0);
    // As the default button, calculate is triggered by Return in the window.
    EXPECT_TRUE(window().findChild<QPushButton *>("calculate")->isDefault());
    pressCalculate();
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(breedRows(), 1);
    EXPECT_EQ(colourRows(), 1);
    // Column 0 holds the percentage and column 1 the name.
    EXPECT_EQ(window().colourResults()->tree().model()->index(0, 1).data().toString(), "Goldagouti");
    EXPECT_EQ(window().colourResults()->tree().model()->index(0, 0).data().toString(), "100.000");
}

TEST_F(PredictorWindowTest, SelfedHeterozygotesGiveThreeToOneInTheColourFrame)
{
    setField("parent1Colour", "Aa BB CC EE PP rnrn SS");
    setField("parent2Colour", "Aa BB CC EE PP rnrn SS");
    pressCalculate();
    ASSERT_TRUE(m_boxes.isEmpty());
    const SpecialItemModel *model = window().colourResults()->tree().model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), "75.000");
    EXPECT_EQ(model->index(1, 0).data().toString(), "25.000");
}

TEST_F(PredictorWindowTest, IncompleteCodesStopBeforeEitherFrameChanges)
{
    // The first press fills both frames. After parent 2's breed code is emptied, the box names
    // parent 2 and both frames keep their earlier rows.
    pressCalculate();
    setField("parent2Breed", "");
    setField("parent1Colour", "aa BB CC EE PP rnrn SS");
    pressCalculate();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Unvollständig...");
    EXPECT_EQ(m_boxes[0].text, "Die Erbformeln für Elterntier 2 sind unvollständig.\nEs ist keine Berechnung möglich!");
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(window().colourResults()->tree().model()->index(0, 1).data().toString(), "Goldagouti")
        << "the frames keep what they showed";
    EXPECT_EQ(breedRows(), 1);
}

TEST_F(PredictorWindowTest, ACountErrorOfParentOneIsTheOnlyWarning)
{
    // Parent 1's colour code is one locus short and parent 2's two. Only parent 1's warning
    // appears, and the colour frame stays empty.
    setField("parent1Colour", "AA BB CC EE PP rnrn");
    setField("parent2Colour", "AA BB CC EE PP");
    pressCalculate();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Farbgene...");
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(m_boxes[0].text.startsWith("ELTERNTIER 1\n\n")) << m_boxes[0].text.toStdString();
    EXPECT_EQ(colourRows(), 0);

    m_boxes.clear();
    setField("parent1Colour", WindowWildColour);
    setField("parent2Colour", WindowWildColour);
    // An unknown token replaces the last breed locus, which gives a breed warning for parent 2.
    setField("parent2Breed", "ChCh FzFz LL lulu MM rhrh RxRx SnSn xx");
    pressCalculate();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Rassegene...");
    EXPECT_TRUE(m_boxes[0].text.startsWith("ELTERNTIER 2\n\n"));
    EXPECT_TRUE(m_boxes[0].text.endsWith("oder durch Doppelklicken mit der Maus auf den Locus."));
}

TEST_F(PredictorWindowTest, AStockAnimalReplacesItsParentsFieldsAndTheEmptyEntryClearsThem)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = m_folder->addStammtier("Bella", "weiblich", "Glatthaar", "Schwarz");
    COLOR_ colour = store.stock().getStammColorPlain(id);
    colour.fcode = "aa BB CC EE PP rnrn SS";
    colour.rcode = "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst";
    store.stock().modStammColorPlain(id, colour);
    STAMMEXTRA_ extra = store.stock().getStammExtra(id);
    extra.skin = "Sksk BdBd";
    // An empty extra id means the animal has no extra record yet, so one is added rather than
    // modified.
    if (extra.id.trimmed().isEmpty()) {
        extra.id = id;
        store.stock().addStammExtra(extra);
    } else {
        store.stock().modStammExtra(extra);
    }
    // Reloads the lists the combo is filled from, so that Bella can be found in it.
    store.stockNames().reloadWeibchenLists();

    auto *stock = window().findChild<QComboBox *>("parent1Stock");
    ASSERT_EQ(stock->itemText(0), "");
    ASSERT_GE(stock->findText("Bella"), 1);
    stock->setCurrentIndex(stock->findText("Bella"));
    // setCurrentIndex does not emit textActivated, which Qt emits only on user interaction, so the
    // signal is raised by hand.
    emit stock->textActivated("Bella");
    // The loaded codes get a trailing blank, as the start values have.
    EXPECT_EQ(field("parent1Colour"), "aa BB CC EE PP rnrn SS ");
    EXPECT_EQ(field("parent1Breed"), WindowWildBreed);
    EXPECT_EQ(field("parent1Hairless"), "Sksk BdBd");
    EXPECT_TRUE(field("parent1Text").contains("Schwarz")) << field("parent1Text").toStdString();
    EXPECT_EQ(window().record(0).farbe, "Schwarz");
    EXPECT_EQ(field("parent2Colour"), WindowWildColour) << "the other parent stays";

    // The empty first entry clears all four fields of parent 1 and its record.
    emit stock->textActivated("");
    EXPECT_EQ(QStringList({field("parent1Text"), field("parent1Breed"), field("parent1Colour"), field("parent1Hairless")}),
              QStringList({"", "", "", ""}));
    EXPECT_EQ(window().record(0), COLOR_());
}

TEST_F(PredictorWindowTest, SavingWritesEighteenLinesWithoutCarriageReturnsOrAFinalBreak)
{
    // m_path has no extension at this point.
    window().saveAs();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0].kind, FileRequest::Save);
    EXPECT_EQ(m_requests[0].caption, "Speichern Sie Ihre Eingabe unter...");
    EXPECT_EQ(m_requests[0].directory, AppPaths::instance().backupDir());
    EXPECT_EQ(m_requests[0].filter, "Farborakel-Input (*.fmi)");
    const QByteArray bytes = readBytes(m_path + ".fmi");
    ASSERT_FALSE(bytes.isEmpty()) << "a name without extension gets .fmi";
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.endsWith('\n'));
    const QList<QByteArray> lines = bytes.split('\n');
    // 18 lines means 9 per parent, separated by LF only and with no break after the last line.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], "<e1>");
    EXPECT_EQ(lines[1], "<farbe1>Glatthaar, Goldagouti");
    EXPECT_EQ(lines[2], "<ff1>ChCh FzFz LL lulu MM rhrh RxRx SnSn stst ") << "the trailing blank is kept";
    EXPECT_EQ(lines[3], "<gf1>AA BB CC EE PP rnrn SS ");
    EXPECT_EQ(lines[4], "<rasse>");
    EXPECT_EQ(lines[7], "<nf1>SkSk BdBd");
    EXPECT_EQ(lines[8], "</e1>");
    EXPECT_EQ(lines[9], "<e2>");
    EXPECT_EQ(lines[13], "<rasse>") << "parent 2's record fields under the same tags";
    EXPECT_EQ(lines[17], "</e2>");
    EXPECT_TRUE(m_boxes.isEmpty());

    // Only a lower-case .fmi counts as present: upper.FMI gets .fmi appended, while plain.fmi is
    // kept as typed.
    for (const auto &[typed, written] : {std::pair(QString("/upper.FMI"), QString("/upper.FMI.fmi")),
                                         std::pair(QString("/plain.fmi"), QString("/plain.fmi"))}) {
        m_path = testenv::home() + typed;
        window().saveAs();
        EXPECT_TRUE(QFile::exists(testenv::home() + written)) << written.toStdString();
    }
    EXPECT_FALSE(QFile::exists(testenv::home() + "/plain.fmi.fmi"));
}

TEST_F(PredictorWindowTest, NothingToSaveAndAnUnwritableFileEachGiveOneBox)
{
    // With parent 2's text empty there is nothing to save, so only a box appears and no file
    // dialog is opened.
    setField("parent2Text", "");
    window().saveAs();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Hmmm...");
    EXPECT_TRUE(m_requests.isEmpty()) << "no file is asked for";

    setField("parent2Text", "Glatthaar");
    // A path inside a folder that does not exist cannot be written.
    m_path = testenv::home() + "/no/such/folder/paar.fmi";
    window().saveAs();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes[1].title, "Fehler");
    EXPECT_EQ(m_boxes[1].text, "Die Orakel-Input-Datei konnte nicht geschrieben werden!");

    // An empty answer stands for a cancelled dialog, after which both saving and opening end
    // without a box.
    m_path.clear();
    window().saveAs();
    window().openInput();
    EXPECT_EQ(m_boxes.size(), 2) << "a cancelled dialog ends quietly";
}

TEST_F(PredictorWindowTest, ReadingBackRestoresEveryFieldAndRecalculates)
{
    setField("parent1Colour", "Aa BB CC EE PP rnrn SS");
    setField("parent2Hairless", "sksk BdBd");
    setField("parent2Text", "Rex, Weiß");
    window().saveAs();
    const QStringList saved = allFields();
    const QByteArray bytes = readBytes(m_path + ".fmi");
    // The ß of Weiß is written as the single byte 0xDF.
    EXPECT_TRUE(bytes.contains("<farbe2>Rex, Wei\xdf")) << "written in Windows-1252";

    setField("parent1Colour", "aa bb CC EE PP rnrn SS");
    setField("parent2Text", "");
    setField("parent2Breed", "");
    // saveAs wrote to m_path plus .fmi, so the open dialog is answered with that name.
    m_path += ".fmi";
    window().openInput();
    EXPECT_EQ(m_requests.last().kind, FileRequest::Open);
    EXPECT_EQ(m_requests.last().caption, "Wählen Sie eine Farborakel-Datei...");
    EXPECT_EQ(allFields(), saved);
    EXPECT_EQ(field("parent2Text"), "Rex, Weiß");
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(colourRows(), 1) << "the calculation ran";
    EXPECT_EQ(breedRows(), 1);
    EXPECT_EQ(window().record(1).namesText, "Rex, Weiß");
}

TEST_F(PredictorWindowTest, TheRecordNamesTravelThroughTheFileAndUtf8IsRead)
{
    const QString path = testenv::home() + "/hand.fmi";
    // The file is UTF-8 and has a line before <e1>. A second <gf1> after </e1> overrides the first
    // one, the block of parent 2 uses CR LF, and <nf2> is empty.
    writeBytes(path, QString("vorher\n<e1>\n<farbe1>Peruaner, Weiß\n<ff1>ChCh FzFz ll lulu mm RhRh RxRx SnSn stst\n"
                             "<gf1>AA BB CC EE PP rnrn ss\n<rasse>Peruaner\n<farbe>Weiß\n<zeich>Dutch\n<nf1>SkSk BdBd\n</e1>\n"
                             "<gf1>AA BB CC EE PP rnrn SS\n"
                             "<e2>\r\n<farbe2>Glatthaar, Gold\r\n<ff2>" + WindowWildBreed + "\r\n<gf2>" + WindowWildColour +
                             "\r\n<rasse>Glatthaar\r\n<farbe>Gold\r\n<nf2>\r\n</e2>")
                         .toUtf8());
    m_path = path;
    window().openInput();
    ASSERT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(field("parent1Text"), "Peruaner, Weiß");
    EXPECT_EQ(field("parent1Colour"), "AA BB CC EE PP rnrn SS ") << "a line after </e1> still belongs to block 1";
    EXPECT_EQ(window().record(0).rasse, "Peruaner");
    EXPECT_EQ(window().record(0).farbe, "Weiß");
    EXPECT_EQ(window().record(0).zeichnung, "Dutch");
    EXPECT_EQ(window().record(1).farbe, "Gold");
    EXPECT_EQ(field("parent2Breed"), WindowWildBreed) << "a carriage return does not stick to the code";
    EXPECT_EQ(field("parent2Hairless"), "");
    EXPECT_EQ(breedRows(), 1) << "the calculation ran";

    // Saving again writes back the record fields that were read: rasse, farbe and zeich.
    m_path = testenv::home() + "/again";
    window().saveAs();
    const QList<QByteArray> lines = readBytes(m_path + ".fmi").split('\n');
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[4], "<rasse>Peruaner");
    EXPECT_EQ(lines[5], "<farbe>Wei\xdf");
    EXPECT_EQ(lines[6], "<zeich>Dutch");
    EXPECT_EQ(lines[13], "<rasse>Glatthaar");
}

TEST_F(PredictorWindowTest, BrokenFilesGiveTheIncompletenessMessageAndChangeNothing)
{
    const QString path = testenv::home() + "/broken.fmi";
    m_path = path;
    const QStringList before = allFields();
    // Each case leaves one required code empty: parent 1's ff1, then parent 2's gf2. The number is
    // the parent that the message names.
    const std::pair<QByteArray, int> cases[] = {
        {"<e1>\n<farbe1>Glatthaar\n<ff1>\n<gf1>AA BB CC EE PP rnrn SS\n</e1>\n<e2>\n<farbe2>x\n<ff2>" +
             WindowWildBreed.toLatin1() + "\n<gf2>" + WindowWildColour.toLatin1() + "\n</e2>",
         1},
        {"<e1>\n<farbe1>Glatthaar\n<ff1>" + WindowWildBreed.toLatin1() + "\n<gf1>" + WindowWildColour.toLatin1() +
             "\n</e1>\n<e2>\n<gf2>\n</e2>",
         2},
    };
    for (const auto &[content, parent] : cases) {
        m_boxes.clear();
        writeBytes(path, content);
        window().openInput();
        ASSERT_EQ(m_boxes.size(), 1) << content.toStdString();
        EXPECT_EQ(m_boxes[0].title, "Unvollständig...");
        EXPECT_EQ(m_boxes[0].text, QString("Die Erbformeln für Elterntier %1 sind unvollständig.\n"
                                           "Es ist keine Berechnung möglich!").arg(parent));
        // Nothing is applied from a file that fails the check, and no calculation runs.
        EXPECT_EQ(allFields(), before);
        EXPECT_EQ(colourRows(), 0);
    }

    m_boxes.clear();
    // A file that does not exist gives the error box and nothing else.
    m_path = testenv::home() + "/missing.fmi";
    window().openInput();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Fehler");
    EXPECT_EQ(m_boxes[0].text, "Der Farborakel-Input konnte nicht ausgelesen werden!");
}

TEST_F(PredictorWindowTest, LinesAFileLacksLeaveTheirFieldsAsTheyWere)
{
    setField("parent1Text", "Rex, Weiß");
    setField("parent1Colour", "Aa BB CC EE PP rnrn SS");
    setField("parent2Hairless", "sksk BdBd");
    const QStringList before = allFields();
    const QString path = testenv::home() + "/partial.fmi";
    m_path = path;
    // The fields in the order of allFields(): text, breed, colour, hairless of parent 1, then of parent 2.
    struct Case
    {
        QByteArray content;
        int field; // the one field the file changes, -1 for none
        QString value;
    };
    // A tag a file lacks leaves its field as it was. An empty file, or bytes that form no tags,
    // change nothing and show no box. The explicit length 11 keeps the embedded NUL bytes in the
    // array.
    const Case cases[] = {
        {"<e1>\n<farbe1>Glatthaar\n<ff1>" + WindowWildBreed.toLatin1() + "\n</e1>", 0, "Glatthaar"},
        {"<e1>\n<gf1>aa BB CC EE PP rnrn SS \n", 2, "aa BB CC EE PP rnrn SS "},
        {"<e1>\n</e1>\n<e2>\n<nf2>SkSk BdBd\n</e2>", 7, "SkSk BdBd"},
        {"", -1, ""},
        {QByteArray("\x00\xff\xfe<e2\x00\n\x89PNG", 11), -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        // A new window for each case, so every case starts from the start values plus the three
        // fields set below.
        m_window.reset();
        setField("parent1Text", "Rex, Weiß");
        setField("parent1Colour", "Aa BB CC EE PP rnrn SS");
        setField("parent2Hairless", "sksk BdBd");
        writeBytes(path, c.content);
        m_boxes.clear();
        window().openInput();
        EXPECT_TRUE(m_boxes.isEmpty());
        QStringList expected = before;
        if (c.field >= 0)
            expected[c.field] = c.value;
        EXPECT_EQ(allFields(), expected);
        // The window still calculates with whatever fields it holds after reading.
        EXPECT_GT(colourRows(), 0) << "the calculation ran with what the window holds";
    }
}

TEST_F(PredictorWindowTest, TheMenuCarriesTheFileActionsAndTheAboutBox)
{
    QStringList texts;
    // Every menubar action carries a menu. Separators are listed as "-", and an action without a
    // shortcut leaves a trailing blank, as in "&Über... ".
    for (const QAction *menu : window().findChild<QMenuBar *>()->actions()) {
        texts.append(menu->text());
        for (const QAction *action : menu->menu()->actions())
            texts.append(action->isSeparator() ? "-" : action->text() + " " + action->shortcut().toString());
    }
    EXPECT_EQ(texts, QStringList({"&Datei", "&Öffnen Ctrl+O", "&Speichern unter Ctrl+S", "-", "&Schließen Ctrl+Q",
                                  "&?", "&Über... "}));
    window().about();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Über Meerschweinchen-Farborakel...");
    EXPECT_TRUE(m_boxes[0].text.startsWith("<h2>Meerschweinchen-Farborakel</h2>"));
    EXPECT_TRUE(m_boxes[0].text.contains("e5e5e5"));
}
