/*
 * Tests the layout dialogs of the contract, which read their values from the VertragDesign
 * singleton and write them back on saveOk. storedKeys resets every singleton so the store writes
 * its file, then lists the keys found in the VERV_I lines. The fixture records each message box as
 * "title | text" and answers 0, and clears both the message and the file dialog hooks after each
 * test. The tests check which keys an accept writes, fonts the system lacks, texts with blank
 * lines, the alignment buttons, picture previews, the buyer block and the payment terms.
 */
#include "DesignFiles.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "SingletonRegistry.h"
#include "VAddressDlg.h"
#include "VTextDlg.h"
#include "VTierDlg.h"
#include "VTitleDlg.h"
#include "VZahlDlg.h"
#include "VertragDesign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList storedKeys()
{
    SingletonRegistry::resetAll(); // the store reaches its file when it ends
    QStringList keys;
    // Only lines with '=' count, and the key is the text before the first '='; sorting makes the
    // comparison independent of the file's order.
    for (const QString &line : designfiles::lines(QStringLiteral("VERV_I")))
        if (line.contains(QLatin1Char('=')))
            keys.append(line.section(QLatin1Char('='), 0, 0));
    keys.sort();
    return keys;
}

class VLayoutDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_shown.append(request.title + QStringLiteral(" | ") + request.text);
            // Every box is answered 0, and keeping title and text in one string lets a test check
            // both in a single comparison.
            return 0;
        });
    }
    void TearDown() override
    {
        MessageBoxes::setHook({});
        // The file dialog hook is cleared too, since the picture test installs one that captures a
        // local folder.
        FileDialogs::setHook({});
    }
    QStringList m_shown;
};

} // namespace

// A layout left as it was writes no key, not even the defaults the dialog
// shows; a changed field writes its own key only.
TEST_F(VLayoutDlgTest, AnUnchangedAcceptStoresNoKeyAndAChangeOnlyItsOwn)
{
    // Each case opens one dialog and accepts it straight away; SCOPED_TRACE names the dialog whose
    // accept wrote a key.
    struct Case
    {
        const char *name;
        std::function<void()> run;
    };
    const QList<Case> cases{
        {"title", [] { VTitleDlg d(nullptr); d.saveOk(); }},
        {"upper", [] { VTextDlg d(nullptr, true); d.saveOk(); }},
        {"general", [] { VTextDlg d(nullptr, false); d.saveOk(); }},
        {"breeder", [] { VAddressDlg d(nullptr, true); d.saveOk(); }},
        {"animal", [] { VTierDlg d(nullptr); d.saveOk(); }},
        {"payment", [] { VZahlDlg d(nullptr); d.saveOk(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        // The check runs after each case, so an empty list shows that none of the accepts so far
        // wrote anything.
        EXPECT_EQ(storedKeys(), QStringList());
    }
    {
        VTierDlg animal(nullptr);
        // The checkbox is found by its text and clicked once, moving it off its default, so TNAME
        // is the only key the accept should write.
        for (QCheckBox *box : animal.findChildren<QCheckBox *>()) {
            if (box->text() == QStringLiteral("Name"))
                QTest::mouseClick(box, Qt::LeftButton);
        }
        animal.saveOk();
    }
    EXPECT_EQ(storedKeys(), QStringList{"TNAME"});
    const VertragDesign &design = VertragDesign::instance();
    // Fields never written still read back as the defaults the dialogs showed.
    EXPECT_EQ(design.intValue(39), 0);
    EXPECT_EQ(design.stringValue(3), QStringLiteral("Title"));
    EXPECT_EQ(design.stringValue(50), QStringLiteral("#FFFFFF"));
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(VLayoutDlgTest, AFontTheSystemLacksIsKeptAndDrawsWithAMetricCompatibleOne)
{
    // The check needs a family the system cannot supply, so it is skipped where Arial is
    // installed.
    if (QFontDatabase::families().contains(QStringLiteral("Arial")))
        GTEST_SKIP() << "the check needs Arial missing";
    {
        VTitleDlg dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("font"))->currentText(), QStringLiteral("Arial"));
        dialog.saveOk();
    }
    {
        // "1" names no family: the box shows the default font the block is drawn with.
        VAddressDlg dialog(nullptr, true);
        EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("font"))->currentText(), QGuiApplication::font().family());
        dialog.saveOk();
    }
    // The stored values are the ones the dialogs opened with: the missing family and the "1" are
    // kept, not replaced by what the combo boxes showed.
    EXPECT_EQ(VertragDesign::instance().stringValue(4), QStringLiteral("Arial"));
    EXPECT_EQ(VertragDesign::instance().stringValue(24), QStringLiteral("1"));
    {
        VTextDlg dialog(nullptr, false);
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("font"));
        // The family set on the box is what saveOk stores, here in field 13.
        box->setCurrentText(QStringLiteral("DejaVu Sans"));
        dialog.saveOk();
    }
    EXPECT_EQ(VertragDesign::instance().stringValue(13), QStringLiteral("DejaVu Sans"));
    VTitleDlg again(nullptr); // the preview and the dialogs install the substitutes
    // QFontInfo reports the family actually resolved, so with the substitute installed a request
    // for Arial resolves to Liberation Sans.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(VLayoutDlgTest, ATextKeepsAnEmptyMiddleLine)
{
    VTitleDlg dialog(nullptr);
    // Each newline becomes a "#%#" marker, so "Kaufvertrag\n\nZucht am See" with two newlines is
    // stored with two markers back to back, keeping the blank line.
    dialog.findChild<QTextEdit *>(QStringLiteral("text"))->setPlainText(QStringLiteral("Kaufvertrag\n\nZucht am See"));
    dialog.saveOk();
    EXPECT_EQ(VertragDesign::instance().stringValue(3), QStringLiteral("Kaufvertrag#%##%#Zucht am See"));
    // The default general text also has a blank middle line, which the text box shows as two
    // newlines.
    VTextDlg general(nullptr, false);
    EXPECT_EQ(general.findChild<QTextEdit *>(QStringLiteral("text"))->toPlainText(),
              QStringLiteral("Common text:\n\nPlease enter your basis of the contract!"));
}

TEST_F(VLayoutDlgTest, ExactlyOneAlignmentIsTicked)
{
    VTitleDlg dialog(nullptr);
    auto *left = dialog.findChild<QPushButton *>(QStringLiteral("left"));
    auto *right = dialog.findChild<QPushButton *>(QStringLiteral("right"));
    // Right is the alignment ticked when the dialog opens.
    ASSERT_TRUE(right->isChecked());
    // Clicking the ticked right button keeps it ticked; clicking left moves the tick, and clicking
    // the ticked left again hands it back to right.
    right->click();
    EXPECT_TRUE(right->isChecked()) << "\"Rechts anordnen\" cannot be switched off by clicking it";
    EXPECT_FALSE(left->isChecked());
    left->click();
    EXPECT_TRUE(left->isChecked());
    EXPECT_FALSE(right->isChecked());
    left->click();
    EXPECT_FALSE(left->isChecked());
    EXPECT_TRUE(right->isChecked());
    // The last click ticks left once more, and saveOk stores that as 1 in field 2.
    left->click();
    dialog.saveOk();
    EXPECT_EQ(VertragDesign::instance().intValue(2), 1);
}

TEST_F(VLayoutDlgTest, ThePicturePreviewFitsWidePicturesByWidthAndOthersByHeight)
{
    QTemporaryDir folder;
    struct Case
    {
        int width, height;
        QSize shown;
    };
    // A 300x100 picture is fitted by width to 108, giving 36 high; a 199x100 one, just under twice
    // as wide as high, is fitted by height to 48, giving 96 wide.
    for (const Case &c : {Case{300, 100, {108, 36}}, Case{199, 100, {96, 48}}}) {
        const QString path = folder.filePath(QStringLiteral("p%1.png").arg(c.width));
        QImage image(c.width, c.height, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path));
        // The hook copies the path and returns it for any request, so setPicPath loads that file
        // without a dialog.
        FileDialogs::setHook([path](const FileRequest &) { return path; });
        VTitleDlg dialog(nullptr);
        dialog.setPicPath();
        EXPECT_EQ(dialog.picturePath(), path);
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("picturePreview"))->pixmap().size(), c.shown);
    }
    // The path names a file that was never written, so loading fails and the picture error is the
    // only box shown.
    FileDialogs::setHook([&folder](const FileRequest &) { return folder.filePath(QStringLiteral("gone.png")); });
    VTitleDlg dialog(nullptr);
    dialog.setPicPath();
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("Bild | Das zugehörige Bild konnte nicht geladen werden!")});
}

TEST_F(VLayoutDlgTest, TheBuyerBlockHasNoKennelNameBox)
{
    VAddressDlg buyer(nullptr, false);
    // The kennel-name box is found by its text and must be hidden in the buyer block; the accept
    // then leaves field 23 at 1.
    for (QCheckBox *box : buyer.findChildren<QCheckBox *>()) {
        if (box->text() == QStringLiteral("Zuchtname")) {
            EXPECT_TRUE(box->isHidden());
        }
    }
    buyer.saveOk();
    EXPECT_EQ(VertragDesign::instance().intValue(23), 1);
    EXPECT_FALSE(storedKeys().contains(QStringLiteral("ACLAN"))) << "the hidden box keeps its key as stored";
}

TEST_F(VLayoutDlgTest, ThePaymentDialogHandsBackItsTermsWithoutStoringThem)
{
    VZahlDlg dialog(nullptr);
    ZAHLMODAL_ terms;
    terms.total = QStringLiteral("120");
    terms.deposit = QStringLiteral("20");
    terms.handOverDate = QStringLiteral("01.06.2025");
    terms.depositDate = QStringLiteral("kein Datum");
    // "kein Datum" as the deposit date comes back empty, while the other terms come back as given.
    dialog.setZahlModal(terms);
    ZAHLMODAL_ back = terms;
    back.depositDate.clear();
    EXPECT_EQ(dialog.zahlModal(), back);
    dialog.saveOk();
    EXPECT_TRUE(storedKeys().isEmpty()) << "the terms are not stored, and the layout was left as it was";
}
