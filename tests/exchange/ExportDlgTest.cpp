/*
 * Tests the export dialog: the proposed and chosen file names, the overwrite question, a failed
 * write, field and section choices for stock animals and young. It also checks that each written
 * file reads back through ImportNewParser, ExchangeSplitter and ImportNewDlg. The fixture creates
 * the backup folder and routes file dialogs and message boxes into lists. Each test sets answer
 * and boxAnswer before calling exportMe. The last suite checks that the parser refuses a missing
 * file and an oversized one.
 */
#include "AppPaths.h"
#include "ExchangeFormat.h"
#include "ExchangeHerd.h"
#include "QStringPrinter.h"
#include "ExchangeSplitter.h"
#include "ExportDlg.h"
#include "FileDialogs.h"
#include "ImportNewDlg.h"
#include "ImportNewParser.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialTreeView.h"
#include "StoreStock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class ExportDlgTest : public testing::Test
{
protected:
    ExportDlgTest()
    {
        // The backup folder must exist, since most tests write their file there.
        QDir().mkpath(backup());
        // Answers a save dialog with answer, or, when answer is null, with the proposed path. This
        // lets tests inspect the proposal and still get a file written.
        FileDialogs::setHook([this](const FileRequest &request) {
            requests.append(request);
            return answer.isNull() ? request.directory : answer;
        });
        // boxAnswer is the index of the chosen button. For the overwrite question, 0 is "&Ja" and
        // 1 is "&Nein".
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request);
            return boxAnswer;
        });
    }

    static QString backup() { return AppPaths::instance().backupDir(); }

    // Ticks every section box of the dialog.
    static void tickSections(ExportDlg &dialog)
    {
        // Ticks every check box except the two address options, so all sections are written.
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
            if (box->text() != "Anrede" && box->text() != "Anschrift")
                box->setChecked(true);
        }
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ExchangeHerd herd;
    QList<FileRequest> requests;
    QList<MessageRequest> boxes;
    QString answer;
    int boxAnswer = 0;
};

// The lines of a block as the writer put it, cut by its own tags.
QString blockOf(const QString &text, const QString &tag)
{
    // Cuts from the opening tag line through the line holding the closing tag. Returns an empty
    // string if either tag is missing.
    const qsizetype start = text.indexOf("<" + tag + ">\n");
    const qsizetype close = text.indexOf("</" + tag + ">", start);
    if (start < 0 || close < 0)
        return QString();
    return text.mid(start, text.indexOf('\n', close) + 1 - start);
}

TEST_F(ExportDlgTest, EveryWrittenFileSplitsIntoTheSectionsWritten)
{
    ExportDlg dialog(nullptr, herd.bella, false);
    tickSections(dialog);
    answer = QDir(backup()).filePath("bella");
    dialog.exportMe();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.writtenFile(), answer + ".qex");
    // fromLatin1 keeps each byte as the code point of the same value. The replacements below turn
    // the cp1252 bytes for € and Š back into those characters so the text compares with the
    // parser's decoded sections.
    const QString text = QString::fromLatin1(read(dialog.writtenFile())); // the bytes as cp1252 would give
    const ImportNewParser parser(dialog.writtenFile());
    EXPECT_TRUE(boxes.isEmpty());
    // All six sections must be present, because tickSections ticked every section box.
    const QList<std::pair<QString, QString>> sections{
        {"stamm", parser.stamm()}, {"litter", parser.litter()}, {"baum", parser.baum()},
        {"krank", parser.krank()}, {"weight", parser.weight()}, {"prausz", parser.prausz()}};
    for (const auto &[tag, section] : sections) {
        EXPECT_FALSE(section.isEmpty()) << tag.toStdString();
        EXPECT_EQ(section, blockOf(text, tag).replace(QChar(0xe4), QString::fromUtf8("ä")).replace(QChar(0x80), QString::fromUtf8("€")).replace(QChar(0x8a), QString::fromUtf8("Š")))
            << tag.toStdString();
    }
    // The line break in Bella's note becomes a space in the stem block.
    EXPECT_TRUE(parser.stamm().contains(QString::fromUtf8("Zahm, ä€Š zweite Zeile")));
}

TEST_F(ExportDlgTest, AnExtensionInCapitalsGetsTheLowerCaseOneAppended)
{
    ExportDlg dialog(nullptr, herd.bella, false);
    // The path chosen is "X.QEX", the file written is "X.QEX.qex", and no file named "X.QEX" is
    // created.
    answer = QDir(backup()).filePath("X.QEX");
    dialog.exportMe();
    EXPECT_TRUE(QFile::exists(answer + ".qex"));
    EXPECT_FALSE(QFile::exists(answer));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, FileRequest::SaveUnconfirmed) << "the dialog itself asks about overwriting";
    EXPECT_EQ(requests[0].caption, "Exportieren unter");
    EXPECT_EQ(requests[0].filter, "Quiekbuch-Exportformat (*.qex)");
}

TEST_F(ExportDlgTest, TheProposedNameStaysInsideTheBackupFolder)
{
    STAMMTIER_ animal = ObjectDataStore::instance().stock().getStammtier(herd.bruno);
    // Path separators, the colon and the leading dots turn into underscores, while inner dots
    // stay. "../a/..\\b:c" becomes "___a_.._b_c".
    animal.name = "../a/..\\b:c";
    ObjectDataStore::instance().stock().modStammtier(animal, ObjectDataStore::instance().stock().getStammColor(herd.bruno, false));
    ExportDlg dialog(nullptr, herd.bruno, false);
    dialog.exportMe();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].directory, QDir(backup()).filePath("___a_.._b_c"));
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(QFileInfo(dialog.writtenFile()).absolutePath(), QDir(backup()).absolutePath());
}

TEST_F(ExportDlgTest, AnExistingFileIsAskedAboutOnceAndKeptOnNo)
{
    // An existing file with known content, to see whether it is overwritten.
    const QString path = QDir(backup()).filePath("bella.qex");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    ExportDlg dialog(nullptr, herd.bella, false);
    answer = QDir(backup()).filePath("bella");
    boxAnswer = 1; // "&Nein"
    dialog.exportMe();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Überschreiben?"));
    EXPECT_EQ(boxes[0].buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(read(path), "old");
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "still open for another try";

    // On the second try the same question is asked again and answered with "&Ja", so the file is
    // replaced with a real export.
    boxAnswer = 0;
    dialog.exportMe();
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_TRUE(read(path).startsWith("<data fliq_export>\n"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExportDlgTest, AnUnwritableFolderSaysFehlerAndLeavesNoFile)
{
    // The subfolder does not exist, and the export must not create it.
    const QString folder = QDir(backup()).filePath("missing");
    ExportDlg dialog(nullptr, herd.bella, false);
    answer = QDir(folder).filePath("bella");
    dialog.exportMe();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, "Fehler");
    EXPECT_TRUE(boxes[0].text.startsWith("Das erstellen der Exportdatei war nicht möglich!"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.writtenFile().isEmpty());
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(ExportDlgTest, TheTickedFieldsCountWhateverTheRowOrder)
{
    ExportDlg dialog(nullptr, herd.bella, false);
    auto *list = dialog.findChild<SpecialTreeView *>();
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    // Sorting changes the row order. Clicks go through model indexes, so the right fields are
    // toggled whatever row they sit in.
    list->sortByColumn(0, Qt::AscendingOrder);
    int toggled = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString label = model->item(row, 0)->text();
        if (label == "Geschlecht" || label == "Name") {
            // Only the label column toggles a field, and only Geschlecht and Name are clicked.
            dialog.clicker(model->index(row, 0));
            ++toggled;
        }
        dialog.clicker(model->index(row, 1)); // a value cell toggles nothing
    }
    ASSERT_EQ(toggled, 2);
    answer = QDir(backup()).filePath("sorted");
    dialog.exportMe();
    const QByteArray file = read(answer + ".qex");
    // The sex line is written without a value, while name, clan and birth keep theirs.
    EXPECT_TRUE(file.contains("   <name>Bella\n   <clan>Sonnenhof\n   <sex>\n   <geb>01.02.2024\n")) << file.toStdString();
}

TEST_F(ExportDlgTest, DesignationOnlyDisablesSalutationAndAddress)
{
    ExportDlg dialog(nullptr, herd.bella, false);
    QRadioButton *designation = nullptr;
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>()) {
        // Looks for the "nur Bezeichnung" option among the radio buttons by its label.
        if (button->text() == "nur Bezeichnung")
            designation = button;
    }
    ASSERT_NE(designation, nullptr);
    designation->click();
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (box->text() == "Anrede" || box->text() == "Anschrift") {
            EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
        }
    }
    answer = QDir(backup()).filePath("designation");
    dialog.exportMe();
    // With only the designation chosen, the origin line holds the designation followed by six '#'
    // separators and no other address fields.
    EXPECT_TRUE(read(answer + ".qex").contains("   <herk>Zucht Sonnenhof######\n"));
}

TEST_F(ExportDlgTest, AYoungShowsItsOwnRowsAndSectionsOnly)
{
    // The last argument marks the animal as a young.
    ExportDlg dialog(nullptr, herd.soldYoung, true);
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        // Litters, illnesses and prizes are stock-only sections, so their boxes must be hidden for
        // a young.
        const bool stockOnly = box->text() == QString::fromUtf8("Würfe") || box->text() == "Krankheiten" ||
                               box->text() == "Preise/Auszeichnungen";
        EXPECT_EQ(box->isVisibleTo(&dialog), !stockOnly) << box->text().toStdString();
    }
    auto *model = qobject_cast<QStandardItemModel *>(dialog.findChild<SpecialTreeView *>()->model());
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown.append(model->item(row, 0)->text() + "=" + model->item(row, 1)->text());
    // A young of the own litter shows "my breeding" as origin and the CLAN_MAN value as breeder
    // name.
    EXPECT_TRUE(shown.contains("Herkunft=my breeding"));
    EXPECT_TRUE(shown.contains("Zuchtname=vom Quiekhof"));
    EXPECT_TRUE(shown.contains("Name=" + QString::fromUtf8("Krümel")));
    dialog.exportMe();
    ASSERT_EQ(requests.size(), 1);
    // The proposed file name is the young's name inside the backup folder.
    EXPECT_EQ(requests[0].directory, QDir(backup()).filePath(QString::fromUtf8("Krümel")));
    EXPECT_TRUE(read(dialog.writtenFile()).contains("\n   <sex>weiblich\n"));
}

// A section box ticked alone writes its block and no other, and the import
// manager offers that block in the step of its own tab: the box, the writer,
// the tag, the splitter and the page name the same section.
struct SectionRoute
{
    // Whether the route uses the orphan young rather than Bella.
    bool young;
    // The check box label that is ticked alone.
    const char *box;
    // The block tag written to the file, which is also used as the file's name.
    const char *tag;
    // The import tab expected to be enabled next to the stem data.
    const char *tab;
};

class ExportSectionRoute : public ExportDlgTest, public testing::WithParamInterface<SectionRoute>
{
};

TEST_P(ExportSectionRoute, WritesTheBlockAloneAndTheImportOffersItsStep)
{
    const SectionRoute route = GetParam();
    // Young routes use the orphan, so they test a young without a father.
    ExportDlg dialog(nullptr, route.young ? herd.orphan : herd.bella, route.young);
    QStringList shown;
    for (QCheckBox *box : dialog.findChild<QGroupBox *>()->findChildren<QCheckBox *>()) {
        if (box->isVisibleTo(&dialog))
            shown.append(box->text());
        // Every box is unticked except the route's own, and the visible labels are recorded on the
        // way.
        box->setChecked(box->text() == QString::fromUtf8(route.box));
    }
    const QStringList stockBoxes{"Stammbaum", QString::fromUtf8("Würfe"), "Krankheiten", "Gewichtskontrolle",
                                 "Preise/Auszeichnungen"};
    // A young shows only the pedigree and weighing boxes; stock animals show all five.
    EXPECT_EQ(shown, (route.young ? QStringList{"Stammbaum", "Gewichtskontrolle"} : stockBoxes));
    answer = QDir(backup()).filePath(QString::fromLatin1(route.tag));
    dialog.exportMe();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const ExchangeSections sections = ExchangeSplitter::split(read(dialog.writtenFile()));
    QStringList written;
    // exchangeSectionTags pairs each tag name with a member of ExchangeSections. Only sections
    // holding text are collected.
    for (const ExchangeSectionTag &tag : exchangeSectionTags) {
        if (!(sections.*tag.text).isEmpty())
            written.append(tag.name);
    }
    // The stem block is always written, plus exactly the ticked section.
    EXPECT_EQ(written, (QStringList{"stamm", route.tag}));

    ImportNewDlg import(nullptr, dialog.writtenFile());
    QStringList offered;
    // Collects the labels of the enabled import tabs to compare with the route's tab.
    for (int tab = 0; tab < import.tabs()->count(); ++tab) {
        if (import.tabs()->isTabEnabled(tab))
            offered.append(import.tabs()->tabText(tab));
    }
    EXPECT_EQ(offered, (QStringList{"Stammdaten", QString::fromUtf8(route.tab)}));
    EXPECT_TRUE(boxes.isEmpty());
}

// Seven routes: five for stock animals and two for a young. Illnesses land in the "Krankenblatt"
// tab and prizes in "Auszeichnungen".
INSTANTIATE_TEST_SUITE_P(
    Sections, ExportSectionRoute,
    testing::Values(SectionRoute{false, "Würfe", "litter", "Würfe"},
                    SectionRoute{false, "Stammbaum", "baum", "Stammbaum"},
                    SectionRoute{false, "Krankheiten", "krank", "Krankenblatt"},
                    SectionRoute{false, "Gewichtskontrolle", "weight", "Gewichtskontrolle"},
                    SectionRoute{false, "Preise/Auszeichnungen", "prausz", "Auszeichnungen"},
                    SectionRoute{true, "Stammbaum", "baum", "Stammbaum"},
                    SectionRoute{true, "Gewichtskontrolle", "weight", "Gewichtskontrolle"}),
    [](const testing::TestParamInfo<SectionRoute> &info) {
        // Test names join Stock or Young with the tag, for example "Stocklitter" or "Youngbaum".
        return std::string(info.param.young ? "Young" : "Stock") + info.param.tag;
    });

// The parameter chooses the case: false for a missing file, true for an oversized one.
class ImportNewParserTest : public testing::TestWithParam<bool>
{
};

// A path that cannot be read, and a file far beyond any real size (sparse: it costs no disk).
TEST_P(ImportNewParserTest, RefusesWithTheMessageAndNoSections)
{
    QList<MessageRequest> boxes;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        boxes.append(request);
        return 0;
    });
    // The process id keeps the name unique per run. The file is removed first so the missing case
    // really has no file.
    const QString path = QDir::temp().filePath("exchange-import-%1.qex").arg(QCoreApplication::applicationPid());
    QFile::remove(path);
    if (GetParam()) {
        QFile huge(path);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("<stamm>\n");
        // Resizing one byte past MaxFileBytes makes the file too large without writing its
        // contents.
        ASSERT_TRUE(huge.resize(ExchangeFormat::MaxFileBytes + 1));
    }
    const ImportNewParser parser(path);
    // The file is removed before the checks, so a failing check leaves nothing behind.
    QFile::remove(path);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, "Fehler");
    EXPECT_EQ(boxes[0].text, "Die Importdatei konnte nicht eingelesen werden!");
    EXPECT_TRUE(parser.sections().isEmpty());
    EXPECT_TRUE(parser.readFailed());
}

INSTANTIATE_TEST_SUITE_P(Files, ImportNewParserTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Huge" : "Missing"; });

} // namespace
