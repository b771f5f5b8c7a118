/*
 * Tests ColTransDlg, which shows colour and breed terms in two trees grouped under category rows.
 * It stores a typed name in the wording selected by the Whichlist setting. Each test gets a fresh
 * data folder, and message boxes go to a hook that records their titles so warnings can be
 * counted. Helpers find a term record by ID in the store and a tree row by the ID kept in column
 * 5. The FailedSave case checks that a failed store keeps the dialog open with the typed name.
 */
#include "ColTransDlg.h"

#include "DataFolderBuilder.h"
#include "FailedSave.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialTreeView.h"
#include "StoreColourTerms.h"
#include "TRANSLATION_.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ColTransDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<DataFolderBuilder>();
        // Answers 0 to every box so no modal dialog runs, and keeps the title for assertions.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request.title);
            return 0;
        });
    }
    void TearDown() override
    {
        // The hook captures this, so it is cleared before the fixture goes away.
        MessageBoxes::setHook({});
        EXPECT_TRUE(m_folder->close());
    }

    static void listIn(int language) { ProgramSettings::instance().writeInt(SettingId::Whichlist, language); }
    // Returns a default-constructed record when no ID matches, so its text fields compare equal to
    // "".
    static TRANSLATION_ term(const QString &id)
    {
        for (const TRANSLATION_ &t : ObjectDataStore::instance().colourTerms().getTranslationRecords())
            if (t.id == id)
                return t;
        return {};
    }
    // Assumes the tree's model is a QStandardItemModel.
    static QStandardItemModel *model(const QTreeView *tree) { return static_cast<QStandardItemModel *>(tree->model()); }
    static QList<SpecialTreeView *> trees(ColTransDlg &dialog)
    {
        return {dialog.findChild<SpecialTreeView *>("colourTree"), dialog.findChild<SpecialTreeView *>("breedTree")};
    }

    // The row of the term with the ID below its category, or an invalid index.
    static QModelIndex rowOf(const QTreeView *tree, const QString &id)
    {
        // Searches only two levels, category rows and their children. It matches column 5 and
        // returns column 0 of that row, so the result's parent() is the category.
        const QStandardItemModel *m = model(tree);
        for (int c = 0; c < m->rowCount(); ++c) {
            const QStandardItem *category = m->item(c);
            for (int r = 0; r < category->rowCount(); ++r) {
                if (category->child(r, 5)->text() == id)
                    return category->child(r, 0)->index();
            }
        }
        return {};
    }
    static QString categoryOf(const QTreeView *tree, const QString &id)
    {
        const QModelIndex row = rowOf(tree, id);
        // The category name is the display text of the row's parent; it is an empty QString when
        // the ID is absent.
        return row.isValid() ? row.parent().data().toString() : QString();
    }

    std::unique_ptr<DataFolderBuilder> m_folder;
    QStringList m_boxes;
};

// The fixture's helpers for a test without its folder.
struct TermRows : ColTransDlgTest
{
    using ColTransDlgTest::listIn;
    using ColTransDlgTest::rowOf;
    using ColTransDlgTest::term;
    using ColTransDlgTest::trees;
};

QLineEdit *ownName(QDialog &dialog) { return dialog.findChild<QLineEdit *>("ownName"); }

} // namespace

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(FailedSave{
        "UsColourName",
        [](DataFolderBuilder &) {
            // Selects the "0AA" row with wording 1 and types a name. The third lambda tells
            // whether the US wording now holds that name; the fourth saves.
            TermRows::listIn(1);
            auto dialog = std::make_unique<ColTransDlg>();
            dialog->aSingleClick(TermRows::rowOf(TermRows::trees(*dialog)[0], QStringLiteral("0AA")));
            ownName(*dialog)->setText(QStringLiteral("Golden Agouti"));
            return std::unique_ptr<QDialog>(std::move(dialog));
        },
        [](QDialog &d) { return ownName(d)->text(); },
        [] { return TermRows::term(QStringLiteral("0AA")).us == QLatin1String("Golden Agouti"); },
        [](QDialog &d) { static_cast<ColTransDlg &>(d).saveCurrent(); }, false}),
    failedSaveName);

TEST_F(ColTransDlgTest, TermsAreShownUnderTheirCategories)
{
    // Three hidden terms (bit "1"): "x1" and "0aa" with category "aa", and the breed "0KURZ". Only
    // "x1" is expected to stay out of the trees.
    TRANSLATION_ hidden;
    hidden.id = "x1";
    hidden.ger = "Versteckt";
    hidden.over = "COLOR";
    hidden.kat = "aa";
    hidden.bit = "1";
    ObjectDataStore::instance().colourTerms().addTranslation(hidden);
    hidden.id = "0aa";
    ObjectDataStore::instance().colourTerms().addTranslation(hidden);
    TRANSLATION_ hiddenBreed;
    hiddenBreed.id = "0KURZ";
    hiddenBreed.bit = "1";
    ObjectDataStore::instance().colourTerms().addTranslation(hiddenBreed);

    ColTransDlg dialog;
    const QList<SpecialTreeView *> views = trees(dialog);
    ASSERT_EQ(views.size(), 2);
    const QTreeView *colours = views[0];
    const QTreeView *breeds = views[1];
    // Six category rows at the top level of the colour tree.
    EXPECT_EQ(model(colours)->rowCount(), 6);
    EXPECT_EQ(categoryOf(colours, "0AA"), "Agouti/Argente");
    EXPECT_EQ(categoryOf(colours, "0AAep"), "Bicolor");
    EXPECT_EQ(categoryOf(colours, "0tan"), "Tan/Fox");
    EXPECT_EQ(categoryOf(colours, "0ar"), "Solid");
    EXPECT_EQ(categoryOf(colours, "0ze"), "Pattern");
    EXPECT_EQ(categoryOf(colours, "0aa"), "Self") << "a built-in term is made visible by the seeding";
    EXPECT_FALSE(rowOf(colours, "x1").isValid()) << "another hidden term stays hidden";
    EXPECT_EQ(categoryOf(breeds, "0KURZ"), "Short Hair") << "hidden breeds are shown";
    EXPECT_EQ(categoryOf(breeds, "0LANG"), "Long Hair");
    // The second category starts expanded, and the ID column 5 is hidden.
    EXPECT_TRUE(colours->isExpanded(model(colours)->item(1)->index()));
    EXPECT_TRUE(colours->isColumnHidden(5));
}

TEST_F(ColTransDlgTest, ANameIsStoredInTheChosenWordingOnly)
{
    listIn(1);
    ColTransDlg dialog;
    const QTreeView *colours = trees(dialog)[0];
    dialog.aSingleClick(rowOf(colours, "0AA"));
    auto *templates = dialog.findChild<QComboBox *>("template");
    // The template box offers three entries with index 1 preselected. takeOver leaves the own name
    // empty, and saving writes only the US text while the German "Goldagouti" stays.
    EXPECT_EQ(templates->count(), 3);
    EXPECT_EQ(templates->currentIndex(), 1);
    dialog.takeOver();
    auto *own = dialog.findChild<QLineEdit *>("ownName");
    EXPECT_EQ(own->text(), "") << "no US term yet";
    own->setText("Golden Agouti");
    dialog.saveCurrent();
    const TRANSLATION_ stored = term("0AA");
    EXPECT_EQ(stored.us, "Golden Agouti");
    EXPECT_EQ(stored.ger, "Goldagouti");
    EXPECT_EQ(rowOf(colours, "0AA").siblingAtColumn(1).data().toString(), "Golden Agouti");
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(ColTransDlgTest, AnEmptyNameWarnsAndStoresNothing)
{
    // For wording 3 no template is chosen (index -1). The store's own text is set directly, so
    // saving the empty field warns "Keine Übersetzung?" and keeps "Mein Gold".
    listIn(3);
    ColTransDlg dialog;
    dialog.aSingleClick(rowOf(trees(dialog)[0], "0AA"));
    EXPECT_EQ(dialog.findChild<QComboBox *>("template")->currentIndex(), -1) << "nothing chosen for the own list";
    dialog.takeOver();
    EXPECT_EQ(dialog.findChild<QLineEdit *>("ownName")->text(), "");
    ObjectDataStore::instance().colourTerms().setTranslationText("0AA", "Mein Gold", 3);
    dialog.saveCurrent();
    EXPECT_EQ(m_boxes, QStringList{"Keine Übersetzung?"});
    EXPECT_EQ(term("0AA").your, "Mein Gold");
}

TEST_F(ColTransDlgTest, GermanTermsCannotBeChanged)
{
    // With wording 0 the save button is disabled, and even a direct saveCurrent leaves the German
    // term unchanged.
    listIn(0);
    ColTransDlg dialog;
    EXPECT_FALSE(dialog.findChild<QPushButton *>("save")->isEnabled());
    dialog.aSingleClick(rowOf(trees(dialog)[0], "0AA"));
    dialog.findChild<QLineEdit *>("ownName")->setText("Anders");
    dialog.saveCurrent();
    EXPECT_EQ(term("0AA").ger, "Goldagouti");
}

TEST_F(ColTransDlgTest, ASwitchOrANewListLanguageForgetsTheRow)
{
    listIn(2);
    ColTransDlg dialog;
    const QTreeView *colours = trees(dialog)[0];
    // A category row selects no term, so saving warns "Fehler...". Both wstChange(0) and
    // yourAdaption(3) forget the chosen row, which gives warnings two and three. yourAdaption(3)
    // also writes Whichlist 3, and neither the own nor the English text changes.
    dialog.aSingleClick(model(colours)->item(0)->index()); // a category row does nothing
    dialog.saveCurrent();
    EXPECT_EQ(m_boxes, QStringList{"Fehler..."});
    dialog.aSingleClick(rowOf(colours, "0AA"));
    dialog.wstChange(0);
    dialog.findChild<QLineEdit *>("ownName")->setText("Gold");
    dialog.saveCurrent();
    EXPECT_EQ(m_boxes.size(), 2);
    dialog.wstChange(1);
    dialog.aSingleClick(rowOf(colours, "0AA"));
    dialog.yourAdaption(3);
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::Whichlist), 3);
    dialog.findChild<QLineEdit *>("ownName")->setText("Gold");
    dialog.saveCurrent();
    EXPECT_EQ(m_boxes.size(), 3);
    EXPECT_EQ(term("0AA").your, "");
    EXPECT_EQ(term("0AA").en, "");
}
