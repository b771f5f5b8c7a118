/*
 * Drives the gene translation dialog and its synonym dialog. GenTransDlg exposes colour and breed
 * button groups whose labels depend on the Roan, Slate and Himi settings. whenAdapting queues a
 * zero-delay timer, so its answer runs inside the GenAdaptDlg that adapt() runs, and adapt()
 * returns once that dialog ends. settings() reads back the three stored choices so each test can
 * check what was persisted. The last test follows the wildtype button as it turns the highlight on
 * and off.
 */
#include "GenAdaptDlg.h"
#include "GenTransDlg.h"

#include "ProgramSettings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads the labels of colour buttons 10, 15, 17 and 18, the ones the tests expect to change with
// the synonym settings.
QStringList synonymTexts(const GenTransDlg &dialog)
{
    QStringList texts;
    for (const int id : {10, 15, 17, 18})
        texts.append(dialog.colourGenes()->button(id)->text());
    return texts;
}

// Answers the synonym dialog that adapt() runs.
void whenAdapting(GenTransDlg &dialog, const std::function<void(GenAdaptDlg &)> &answer)
{
    // The timer fires only once an event loop runs, which here is the loop of the dialog adapt()
    // opens, so findChild can see the GenAdaptDlg.
    QTimer::singleShot(0, &dialog, [&dialog, answer] {
        GenAdaptDlg *adapt = dialog.findChild<GenAdaptDlg *>();
        ASSERT_TRUE(adapt);
        answer(*adapt);
    });
    dialog.adapt();
}

// Returns Roan, Slate and Himi in that order, e.g. {1, 0, 0} after only the roan combo was set to
// index 1 and accepted.
QList<int> settings()
{
    const ProgramSettings &s = ProgramSettings::instance();
    return {s.readInt(SettingId::Roan), s.readInt(SettingId::Slate), s.readInt(SettingId::Himi)};
}

} // namespace

TEST(GenTransDlg, ShowsEveryGeneWithTheChosenSynonyms)
{
    GenTransDlg dialog;
    EXPECT_EQ(dialog.colourGenes()->buttons().size(), 21);
    EXPECT_EQ(dialog.breedGenes()->buttons().size(), 16);
    EXPECT_EQ(synonymTexts(dialog), (QStringList{"c[a] *", "p[r] *", "Rn *", "rn *"}));
    EXPECT_EQ(dialog.colourGenes()->button(20)->text(), "s");
    EXPECT_EQ(dialog.breedGenes()->button(13)->text(), "lu");
    ProgramSettings::instance().writeInt(SettingId::Slate, 1);
    ProgramSettings::instance().writeInt(SettingId::Himi, 1);
    // A second dialog is built after the writes, because the labels are expected to be taken from
    // the settings at construction.
    GenTransDlg chosen;
    EXPECT_EQ(synonymTexts(chosen), (QStringList{"c[h] *", "p[g] *", "Rn *", "rn *"}));
}

TEST(GenTransDlg, AcceptingTheSynonymDialogStoresAndRelabels)
{
    GenTransDlg dialog;
    whenAdapting(dialog, [](GenAdaptDlg &adapt) {
        adapt.findChild<QComboBox *>("roan")->setCurrentIndex(1);
        adapt.ok_pressed();
    });
    // Accepting through ok_pressed is expected to store the roan choice and relabel only the Rn
    // pair, to Wh and wh.
    EXPECT_EQ(synonymTexts(dialog), (QStringList{"c[a] *", "p[r] *", "Wh *", "wh *"}));
    EXPECT_EQ(settings(), (QList<int>{1, 0, 0}));
}

TEST(GenTransDlg, CancellingTheSynonymDialogChangesNothing)
{
    GenTransDlg dialog;
    whenAdapting(dialog, [](GenAdaptDlg &adapt) {
        adapt.findChild<QComboBox *>("roan")->setCurrentIndex(1);
        adapt.findChild<QComboBox *>("slate")->setCurrentIndex(1);
        // reject() discards both combo changes, so labels and settings stay at their defaults.
        adapt.reject();
    });
    EXPECT_EQ(synonymTexts(dialog), (QStringList{"c[a] *", "p[r] *", "Rn *", "rn *"}));
    EXPECT_EQ(settings(), (QList<int>{0, 0, 0}));
}

TEST(GenTransDlg, ClosingTheSynonymDialogByItsTitleBarStoresTheChoices)
{
    ProgramSettings::instance().writeInt(SettingId::Himi, 1);
    GenAdaptDlg adapt;
    // The combos are expected to open on the stored settings, so Himi 1 shows as index 1.
    EXPECT_EQ(adapt.findChild<QComboBox *>("himi")->currentIndex(), 1);
    adapt.findChild<QComboBox *>("slate")->setCurrentIndex(1);
    adapt.show();
    adapt.close();
    // Closing by the title bar counts as acceptance: the slate choice is stored next to the preset
    // Himi value.
    EXPECT_EQ(adapt.result(), QDialog::Accepted);
    EXPECT_EQ(settings(), (QList<int>{0, 1, 1}));
}

TEST(GenTransDlg, TheWildTypeHighlightComesAndGoes)
{
    GenTransDlg dialog;
    const QString highlight = "background-color: #F8CCA5";
    QAbstractButton *wild = nullptr;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == "Select &Wildtype")
            wild = button;
    }
    ASSERT_TRUE(wild);
    // The first click puts the highlight on the wildtype buttons. The second click gives each
    // button its group's normal colour back.
    wild->click();
    QList<int> highlighted;
    for (QAbstractButton *button : dialog.colourGenes()->buttons())
        if (button->styleSheet() == highlight)
            highlighted.append(dialog.colourGenes()->id(button));
    // Sorting makes the comparison independent of the order buttons() returns.
    std::sort(highlighted.begin(), highlighted.end());
    EXPECT_EQ(highlighted, (QList<int>{0, 4, 6, 11, 14, 18, 19}));
    EXPECT_EQ(dialog.breedGenes()->button(3)->styleSheet(), highlight);
    EXPECT_EQ(dialog.breedGenes()->button(2)->styleSheet(), "background-color: #D5FFD5");
    EXPECT_EQ(dialog.satinButton()->styleSheet(), highlight);
    wild->click();
    EXPECT_EQ(dialog.colourGenes()->button(0)->styleSheet(), "background-color: #D9ECFF");
    EXPECT_EQ(dialog.satinButton()->styleSheet(), "background-color: #FFE2C6");
    // An ordinary gene button is expected to leave its own label as it was.
    dialog.colourGenes()->button(1)->click();
    EXPECT_EQ(dialog.colourGenes()->button(1)->text(), "a[r]") << "a gene button changes nothing";
}
