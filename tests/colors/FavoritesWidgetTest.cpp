/*
 * Tests FavoritesWidget against two favourites stored in SetUp: a breed "Mein Teddy" with marks
 * and a skin code, and a colour "Mein Schwarz". Picking list entries emits setFavSum, captured
 * with QSignalSpy; carrier marks arrive through setTrEigenschaften or the carrier dialog; message
 * boxes and their replies come from ScriptedBoxesTest's m_boxes and m_answers as in the ColorInput
 * tests.
 */
#include "FavoritesWidget.h"

#include "ScriptedBoxesTest.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StoreColourTerms.h"
#include "TraegerDlg.h"
#include "QStringPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString FavoriteWildBreed = QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst");

class FavoritesWidgetTest : public ScriptedBoxesTest
{
protected:
    void SetUp() override
    {
        ScriptedBoxesTest::SetUp();
        COLOR_ breed;
        breed.rasse = "Mein Teddy";
        breed.rcode = FavoriteWildBreed;
        breed.zeichnung = " RT";
        // The skin code is stored in zcode here and is expected back as the combination's skin
        // field.
        breed.zcode = "Sksk BdBd";
        ObjectDataStore::instance().colourTerms().addFavorit(breed);
        COLOR_ colour;
        colour.farbe = "Mein Schwarz";
        colour.fcode = "aa BB CC EE PP rnrn SS";
        ObjectDataStore::instance().colourTerms().addFavorit(colour);
    }
    static QString text(FavoritesWidget &widget, const char *name)
    {
        return widget.findChild<QLineEdit *>(name)->text().trimmed();
    }
    static void pick(QComboBox *combo, const QString &entry)
    {
        // Unlike the ColorInput helper this does not assert; an unknown entry gives index -1 and
        // clears the selection.
        combo->setCurrentIndex(combo->findText(entry));
        emit combo->textActivated(entry);
    }

};

} // namespace

TEST_F(FavoritesWidgetTest, ChoosingFavouritesSendsTheCombination)
{
    FavoritesWidget widget(nullptr);
    QSignalSpy sums(&widget, &FavoritesWidget::setFavSum);
    pick(widget.findChild<QComboBox *>("favBreeds"), "Mein Teddy");
    pick(widget.findChild<QComboBox *>("favColours"), "Mein Schwarz");
    // One signal per pick; the last one carries breed and colour together.
    ASSERT_EQ(sums.size(), 2);
    const COLOR_ sum = sums.last().at(0).value<COLOR_>();
    EXPECT_EQ(sum.rasse, "Mein Teddy");
    EXPECT_EQ(sum.farbe, "Mein Schwarz");
    EXPECT_EQ(sum.zeichnung.trimmed(), "RT"); // stored fields come back trimmed
    EXPECT_EQ(sum.skin, "Sksk BdBd");
    EXPECT_EQ(sum.fcode.trimmed(), "aa BB CC EE PP rnrn SS");
    EXPECT_EQ(text(widget, "favSumNames"), "Mein Teddy, Mein Schwarz " + sum.zeichnung);

    // The empty item clears only the breed code.
    pick(widget.findChild<QComboBox *>("favBreeds"), "");
    EXPECT_EQ(text(widget, "favBreedCode"), "");
    EXPECT_EQ(text(widget, "favMarks"), "RT");
    EXPECT_EQ(text(widget, "favHairlessCode"), "Sksk BdBd");
}

// Carrier marks received -> breed code and marks; answers to the breed-change question.
TEST_F(FavoritesWidgetTest, CarrierTraitsRewriteTheBreedCode)
{
    struct Case
    {
        // received holds marks each followed by a blank. E.g. "ChT MT " on the wild code gives
        // Chch, and Merino's ll, Rxrx and StSt; skin marks leave the breed code as it was.
        QString code, received;
        QList<int> answers;
        QString expectedCode, expectedMarks;
        int questions;
    };
    const QString teddy = "ChCh fzfz LL lulu MM rhrh RxRx SnSn stst";
    const QList<Case> cases = {
        {FavoriteWildBreed, "TdT ", {}, "ChCh Fzfz LL lulu MM rhrh RxRx SnSn stst", " TdT", 0},
        {teddy, "TdT ", {1}, teddy, "", 1},
        {teddy, "TdT ", {0}, "ChCh Fzfz LL lulu MM rhrh RxRx SnSn stst", " TdT", 1},
        {FavoriteWildBreed, "TT ", {}, "ChCh FzFz LL lulu MM rhrh Rxrx SnSn stst", " TT", 0},
        {"ChCh FzFz LL lulu MM rhrh rxrx SnSn stst", "TT ", {}, "ChCh FzFz LL lulu MM rhrh rxrx SnSn stst", "", 0},
        {FavoriteWildBreed, "ChT MT ", {}, "Chch FzFz ll lulu MM rhrh Rxrx SnSn StSt", " ChT MT", 0},
        {FavoriteWildBreed, "SkT BdT ", {}, FavoriteWildBreed, " SkT BdT", 0},
    };
    for (const Case &c : cases) {
        m_boxes.clear();
        m_answers = c.answers;
        FavoritesWidget widget(nullptr);
        widget.findChild<QLineEdit *>("favBreedCode")->setText(c.code);
        widget.setTrEigenschaften(c.received);
        const std::string label = c.code.toStdString() + " / " + c.received.toStdString();
        EXPECT_EQ(text(widget, "favBreedCode"), c.expectedCode) << label;
        EXPECT_EQ(widget.findChild<QLineEdit *>("favMarks")->text(), c.expectedMarks) << label;
        EXPECT_EQ(m_boxes.size(), c.questions) << label;
    }
}

TEST_F(FavoritesWidgetTest, SatinFromTheCarrierDialog)
{
    FavoritesWidget widget(nullptr);
    pick(widget.findChild<QComboBox *>("favBreeds"), "Mein Teddy");
    // Queued first because the button click below opens a modal carrier dialog and blocks; the
    // timer then runs inside that dialog's event loop, ticks satin and GT, and closes it with
    // ok_pressed.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TraegerDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox *>("satin")->click();
        dialog->findChild<QCheckBox *>("GT")->click();
        dialog->ok_pressed();
    });
    widget.findChild<QPushButton *>("favCarriers")->click();
    // Satin gives snsn and GT gives Lulu, with GT added after the existing RT mark.
    EXPECT_EQ(text(widget, "favBreedCode"), "ChCh FzFz LL Lulu MM rhrh RxRx snsn stst");
    EXPECT_EQ(text(widget, "favMarks"), "RT GT");
    // No favourite is called "Mein Teddy Satin", so no breed is current.
    EXPECT_EQ(widget.findChild<QComboBox *>("favBreeds")->currentIndex(), -1);
}

TEST_F(FavoritesWidgetTest, DeletingAColourFavourite)
{
    FavoritesWidget widget(nullptr);
    // With no colour chosen only "Welche Farbe?" is shown.
    widget.deleteFarbe();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.first().title, "Welche Farbe?");
    m_boxes.clear();
    pick(widget.findChild<QComboBox *>("favColours"), "Mein Schwarz");
    // Reply 1 declines the deletion; replies 0, 0 confirm it, and the last box is "Farbe
    // gelöscht".
    m_answers = {1};
    widget.deleteFarbe();
    EXPECT_TRUE(ObjectDataStore::instance().colourTerms().hasFavorit("Mein Schwarz", false));
    m_answers = {0, 0};
    widget.deleteFarbe();
    EXPECT_FALSE(ObjectDataStore::instance().colourTerms().hasFavorit("Mein Schwarz", false));
    EXPECT_EQ(m_boxes.last().title, "Farbe gelöscht");
    EXPECT_EQ(text(widget, "favColourCode"), "");
    // The list is not reloaded; the deleted name now finds nothing.
    pick(widget.findChild<QComboBox *>("favColours"), "Mein Schwarz");
    EXPECT_EQ(text(widget, "favColourCode"), "");
}
