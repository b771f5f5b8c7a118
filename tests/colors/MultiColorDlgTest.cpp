/*
 * Tests the three-list multicolour dialog against a fresh data folder. The fixture creates a
 * DataFolderBuilder and selects list 0. It routes message boxes to a hook that records titles and
 * answers with m_answer. TearDown removes the hook and expects the folder to close. pick sets a
 * combo and emits textActivated, which the dialog reacts to, before geneCode and colorName are
 * checked. The last test runs the dialog from ColorInput and answers it from a zero-delay timer.
 */
#include "MultiColorDlg.h"

#include "ColorInput.h"
#include "DataFolderBuilder.h"
#include "GenotypeTables.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "TRANSLATION_.h"
#include "QStringPrinter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MultiColorDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<DataFolderBuilder>();
        listIn(0);
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request.title);
            return m_answer;
        });
    }
    void TearDown() override
    {
        MessageBoxes::setHook({});
        EXPECT_TRUE(m_folder->close());
    }
    // Writes the list setting; tests call it before constructing a dialog, and use the values 0
    // and 2.
    static void listIn(int language) { ProgramSettings::instance().writeInt(SettingId::Whichlist, language); }
    static QComboBox *list(MultiColorDlg &dialog, const char *name) { return dialog.findChild<QComboBox *>(name); }
    // setCurrentIndex does not emit textActivated, which Qt sends only for user choices, so the
    // signal is emitted by hand. A missing entry fails the assertion with the entry name.
    static void pick(QComboBox *combo, const QString &entry)
    {
        combo->setCurrentIndex(combo->findText(entry));
        ASSERT_GE(combo->currentIndex(), 0) << entry.toStdString();
        emit combo->textActivated(entry);
    }
    static QStringList items(QComboBox *combo)
    {
        QStringList result;
        for (int i = 0; i < combo->count(); ++i)
            result.append(combo->itemText(i));
        return result;
    }

    std::unique_ptr<DataFolderBuilder> m_folder;
    QStringList m_boxes;
    int m_answer = 0;
};

} // namespace

TEST_F(MultiColorDlgTest, BlackRedWhite)
{
    MultiColorDlg dialog(nullptr);
    EXPECT_FALSE(list(dialog, "second")->isEnabled());
    EXPECT_FALSE(list(dialog, "third")->isEnabled());
    // Second and third stay disabled until a first colour is chosen. Each pick is expected to
    // change the code: Rot as second sets E to e[p]e[p], and Weiß as third sets S to ss.
    pick(list(dialog, "first"), "Schwarz");
    EXPECT_EQ(dialog.geneCode().trimmed(), "aa BB CC EE PP rnrn SS");
    pick(list(dialog, "second"), "Rot");
    EXPECT_EQ(dialog.geneCode().trimmed(), "aa BB CC e[p]e[p] PP rnrn SS");
    pick(list(dialog, "third"), "Weiß");
    EXPECT_EQ(dialog.geneCode().trimmed(), "aa BB CC e[p]e[p] PP rnrn ss");
    EXPECT_EQ(dialog.colorName(), "Schwarz-Rot-Weiß");
}

TEST_F(MultiColorDlgTest, ColoursWithoutASecondColourTakeOnlyWhite)
{
    MultiColorDlg dialog(nullptr);
    pick(list(dialog, "first"), "Rot");
    EXPECT_FALSE(list(dialog, "second")->isEnabled());
    EXPECT_TRUE(list(dialog, "third")->isEnabled());
    pick(list(dialog, "third"), "Weiß");
    EXPECT_EQ(dialog.colorName(), "Rot-Weiß");
    EXPECT_TRUE(dialog.geneCode().trimmed().endsWith("rnrn ss"));
}

// A colour part without a term row is shown by its German name, so every
// combination can be chosen and nothing reads "unknown".
TEST_F(MultiColorDlgTest, NoUnknownEntryInAnyList)
{
    for (int language : {0, 2}) {
        listIn(language);
        MultiColorDlg dialog(nullptr);
        QComboBox *first = list(dialog, "first");
        EXPECT_FALSE(items(first).contains("unknown"));
        for (const QString &name : items(first)) {
            if (name.isEmpty())
                continue;
            pick(first, name);
            EXPECT_FALSE(items(list(dialog, "second")).contains("unknown")) << name.toStdString();
        }
    }
    // Every listed bicolour has a code of its own (not the two appended loci alone).
    listIn(0);
    MultiColorDlg dialog(nullptr);
    for (const GenotypeRow &row : GenotypeTables::instance().bicolours()) {
        // The longest matching single colour wins, because single names may themselves contain
        // hyphens. If both "X" and "X-Y" were singles and the row were "X-Y-Z", cut becomes 3 and
        // the second list must offer "Z".
        qsizetype cut = -1; // after the longest single colour that begins the name
        for (const QString &single : GenotypeTables::instance().singleColours()) {
            if (row.name.startsWith(single + '-') && single.size() > cut)
                cut = single.size();
        }
        ASSERT_GT(cut, 0) << row.name.toStdString();
        pick(list(dialog, "first"), row.name.left(cut));
        QComboBox *second = list(dialog, "second");
        // mid(cut + 1) skips the hyphen after the first colour.
        const int at = second->findText(row.name.mid(cut + 1));
        ASSERT_GE(at, 0) << row.name.toStdString();
        pick(second, row.name.mid(cut + 1));
        // A full code has seven tokens, and SkipEmptyParts ignores a trailing blank.
        EXPECT_EQ(dialog.geneCode().split(' ', Qt::SkipEmptyParts).size(), 7) << row.name.toStdString();
    }
}

TEST_F(MultiColorDlgTest, AnIncompleteChoiceAsksBeforeLeaving)
{
    MultiColorDlg dialog(nullptr);
    // Answer 1 leaves the dialog open with result 0; answer 0 then ends it as rejected.
    m_answer = 1; // "&Nein"
    dialog.ok_pressed();
    EXPECT_EQ(m_boxes, QStringList({"Unvollständig..."}));
    EXPECT_EQ(dialog.result(), 0);
    m_answer = 0;
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(MultiColorDlgTest, TheInstructionUsesTheBackgroundAttribute)
{
    MultiColorDlg dialog(nullptr);
    const QString text = dialog.findChild<QLabel *>("instruction")->text();
    EXPECT_TRUE(text.contains("bgcolor=#FFFFC6"));
    EXPECT_FALSE(text.contains(" bcolor="));
}

TEST_F(MultiColorDlgTest, TheChoiceDialogTakesTheNamesAndCode)
{
    COLOR_ none;
    ColorInput input(nullptr, none);
    // The timer fires after multi_bei_Name has opened the dialog modally, so activeModalWidget is
    // the MultiColorDlg. After ok_pressed, ColorInput is expected to copy the name and code into
    // its line edits.
    QTimer::singleShot(0, [] {
        auto *dialog = qApp->activeModalWidget() ? qobject_cast<MultiColorDlg *>(qApp->activeModalWidget()) : nullptr;
        ASSERT_NE(dialog, nullptr);
        pick(dialog->findChild<QComboBox *>("first"), "Schwarz");
        pick(dialog->findChild<QComboBox *>("second"), "Rot");
        pick(dialog->findChild<QComboBox *>("third"), "Weiß");
        dialog->ok_pressed();
    });
    input.multi_bei_Name();
    EXPECT_EQ(input.findChild<QLineEdit *>("colourName")->text(), "Schwarz-Rot-Weiß");
    EXPECT_EQ(input.findChild<QLineEdit *>("colourCode")->text().trimmed(), "aa BB CC e[p]e[p] PP rnrn ss");
}
