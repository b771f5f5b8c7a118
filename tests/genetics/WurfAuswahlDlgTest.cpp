/*
 * Tests the litter selection dialog built from two parents. The dialog lists the offspring colour
 * names and breed names that the parents can produce. Clicking a colour name fills a genotype list
 * from the name's class codes in codesByName. Clicking a genotype puts it into the colourCode
 * field. okPressed checks the fields and then either accepts the dialog or shows a message box;
 * colorResult builds the chosen young animal. The fixture's boxes record the message texts that
 * were shown, and answers queues the button each box returns.
 */
#include "GeneticsFixture.h"

#include "AGenLineEdit.h"
#include "WurfAuswahlDlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Heterozygous only at the A locus, so two such parents can have young with AA, Aa or aa at that
// locus.
const QString AuswahlCarrier = QStringLiteral("Aa BB CC EE PP rnrn SS");

// Builds a parent whose breed name is always "Glatthaar"; the breed code defaults to WildBreed and
// the colour name to "Agouti".
COLOR_ parent(const QString &fcode, const QString &rcode = WildBreed, const QString &farbe = "Agouti",
              const QString &skin = QString())
{
    COLOR_ colour;
    colour.farbe = farbe;
    colour.rasse = "Glatthaar";
    colour.fcode = fcode;
    colour.rcode = rcode;
    colour.skin = skin;
    return colour;
}

class WurfAuswahlDlgTest : public GeneticsTest
{
protected:
    // Looks up a child widget by object name. On a miss it records a non-fatal failure that names
    // the widget and still returns the null pointer.
    template<typename T>
    static T *in(const WurfAuswahlDlg &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Gathers the row texts in display order so a whole list can be compared or printed in one go.
    static QStringList texts(const QListWidget *list)
    {
        QStringList all;
        for (int row = 0; row < list->count(); ++row)
            all.append(list->item(row)->text());
        return all;
    }
    // Clicks the centre of the row's rectangle in the viewport, so the list reacts as it would to
    // a user's click. ASSERT_NE is allowed here because the helper returns void.
    static void click(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
};

} // namespace

TEST_F(WurfAuswahlDlgTest, TwoCarriersOfAgoutiGiveTwoColoursAndTheGenotypesOfTheChosenOne)
{
    WurfAuswahlDlg dialog(nullptr, parent(AuswahlCarrier), parent(AuswahlCarrier));
    dialog.show();
    auto *colours = in<QListWidget>(dialog, "colourNames");
    // On failure the message lists the names that were found, so an unexpected count can be
    // diagnosed.
    ASSERT_EQ(colours->count(), 2) << texts(colours).join(", ").toStdString();
    EXPECT_EQ(dialog.codesByName.value(colours->item(0)->text()), QStringList{"0 0 0 0 0 2 0"});
    EXPECT_EQ(dialog.codesByName.value(colours->item(1)->text()), QStringList{"2 0 0 0 0 2 0"});
    EXPECT_GT(in<QListWidget>(dialog, "breedNames")->count(), 0);

    click(colours, 0);
    auto *genotypes = in<QListWidget>(dialog, "colourGenotypes");
    EXPECT_EQ(texts(genotypes), QStringList({"AA BB CC EE PP rnrn SS", "Aa BB CC EE PP rnrn SS"}));
    EXPECT_EQ(in<QLineEdit>(dialog, "colourName")->text(), colours->item(0)->text());
    // The field holds the genotype in normal form, which ends in a trailing space.
    EXPECT_EQ(in<AGenLineEdit>(dialog, "colourCode")->text(), "AA BB CC EE PP rnrn SS ") << "row 0, normal form";
    click(genotypes, 1);
    EXPECT_EQ(in<AGenLineEdit>(dialog, "colourCode")->text(), "Aa BB CC EE PP rnrn SS ");
}

TEST_F(WurfAuswahlDlgTest, ARowShownInTheRoanSynonymStoresTheDefaultCodeAndIsAccepted)
{
    // With this setting the genotype list spells the roan locus "whwh", but the stored colour code
    // still uses "rnrn", as the checks on young.fcode below show.
    ProgramSettings::instance().writeInt(SettingId::Roan, 1);
    WurfAuswahlDlg dialog(nullptr, parent(AuswahlCarrier), parent(AuswahlCarrier));
    dialog.show();
    click(in<QListWidget>(dialog, "colourNames"), 0);
    auto *genotypes = in<QListWidget>(dialog, "colourGenotypes");
    ASSERT_EQ(genotypes->count(), 2);
    EXPECT_EQ(genotypes->item(1)->text(), "Aa BB CC EE PP whwh SS");
    click(genotypes, 1);
    // A breed must be chosen as well, or okPressed would report incomplete data as the refusal
    // test shows.
    click(in<QListWidget>(dialog, "breedNames"), 0);

    dialog.okPressed();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("\n").toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const COLOR_ young = dialog.colorResult();
    EXPECT_EQ(young.fcode, "Aa BB CC EE PP rnrn SS ");
    // The breed code was never chosen from a parent here, so it comes from the default breed row
    // clicked above.
    EXPECT_EQ(young.rcode, "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst ");
    EXPECT_EQ(young.skin, "SkSk BdBd");
}

TEST_F(WurfAuswahlDlgTest, ANameOfSeveralClassCodesListsTheGenotypesOfEach)
{
    // Two roans: the lethal roan class is named "Letal" under either A class.
    const QString roan = QStringLiteral("Aa BB CC EE PP Rnrn SS");
    WurfAuswahlDlg dialog(nullptr, parent(roan), parent(roan));
    dialog.show();
    auto *colours = in<QListWidget>(dialog, "colourNames");
    // Only one "Letal" row appears even though two class codes lead to it; both codes are kept
    // under that one name.
    const QList<QListWidgetItem *> lethal = colours->findItems("Letal", Qt::MatchExactly);
    ASSERT_EQ(lethal.size(), 1) << texts(colours).join(", ").toStdString();
    EXPECT_EQ(dialog.codesByName.value("Letal"), QStringList({"0 0 0 0 0 0 0", "2 0 0 0 0 0 0"}));

    // A name of several codes expands every code, in order.
    dialog.codesByName[colours->item(0)->text()] = {"0 0 0 0 0 2 0", "2 0 0 0 0 2 0"};
    click(colours, 0);
    EXPECT_EQ(texts(in<QListWidget>(dialog, "colourGenotypes")),
              QStringList({"AA BB CC EE PP rnrn SS", "Aa BB CC EE PP rnrn SS", "aa BB CC EE PP rnrn SS"}));
}

TEST_F(WurfAuswahlDlgTest, TheRoanNameFollowsTheParentsByTheLengthOfTheWords)
{
    const QString roan = QStringLiteral("AA BB CC EE PP Rnrn SS");
    const QString plain = QStringLiteral("AA BB CC EE PP rnrn SS");
    // Builds a dialog whose first parent has the given colour name and returns the first colour
    // name that mentions either roan word.
    const auto roanName = [&](const QString &firstName) {
        WurfAuswahlDlg dialog(nullptr, parent(roan, WildBreed, firstName), parent(plain));
        const QStringList names = texts(dialog.findChild<QListWidget *>("colourNames"));
        for (const QString &name : names) {
            if (name.contains("Schimmel") || name.contains("Dalmatiner"))
                return name;
        }
        return QString();
    };
    const QString both = roanName("Agouti");
    ASSERT_TRUE(both.startsWith("Dalmatiner/Schimmel ")) << both.toStdString();
    // rest is the part after the combined word, and it starts with the space; for example
    // "Dalmatiner/Schimmel X" gives " X".
    const QString rest = both.mid(QString("Dalmatiner/Schimmel").size());
    // A first parent named with one roan word makes the young's name use only that word.
    EXPECT_EQ(roanName("Schimmel Agouti"), "Schimmel" + rest);
    EXPECT_EQ(roanName("Dalmatiner"), "Dalmatiner" + rest);
}

TEST_F(WurfAuswahlDlgTest, WithoutAColourCodeOfEitherParentNothingIsListed)
{
    // An empty colour code in one parent is enough to leave both lists empty.
    WurfAuswahlDlg dialog(nullptr, parent(QString()), parent(AuswahlCarrier));
    EXPECT_EQ(in<QListWidget>(dialog, "colourNames")->count(), 0);
    EXPECT_EQ(in<QListWidget>(dialog, "breedNames")->count(), 0) << "not even the breeds";
}

TEST_F(WurfAuswahlDlgTest, IncompleteOrInvalidDataIsRefusedAndCanBeClosed)
{
    WurfAuswahlDlg dialog(nullptr, parent(AuswahlCarrier), parent(AuswahlCarrier));
    dialog.show();
    // Button 0 of the incomplete-data box keeps the dialog open so the user can choose again.
    answers = {0};
    dialog.okPressed();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Unvollständig?! | Die Rasse/Farb-Daten sind unvollständig!"));
    EXPECT_TRUE(dialog.isVisible()) << "\"&Erneut wählen\" stays";

    click(in<QListWidget>(dialog, "colourNames"), 0);
    click(in<QListWidget>(dialog, "breedNames"), 0);
    // The qualified call uses QLineEdit's own setter, so the text goes in exactly as written. It
    // has six loci where seven are needed.
    in<AGenLineEdit>(dialog, "colourCode")->QLineEdit::setText("AA BB CC EE PP rnrn");
    boxes.clear();
    dialog.okPressed();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Farbgene... | Die Zahl der Farb-Loci liegt bei 6 statt bei 7!"));
    // Seven loci, but the S locus token is not valid.
    in<AGenLineEdit>(dialog, "colourCode")->QLineEdit::setText("AA BB CC EE PP rnrn SX");
    boxes.clear();
    dialog.okPressed();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Farbgene... | Der S-Locus: \"SX\" ist inkorrekt.\n\nBitte korrigieren"));
    EXPECT_TRUE(dialog.isVisible());

    // With the colour name cleared the data is incomplete again, and button 1 of that box closes
    // the dialog as rejected.
    in<QLineEdit>(dialog, "colourName")->clear();
    answers = {1};
    dialog.okPressed();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "\"&Nein, schließen\"";
}

TEST_F(WurfAuswahlDlgTest, CarrierMarksAndHairlessTokenComeFromTheBreedRowAndTheParents)
{
    // This parent carries single copies at the Ch and Rx loci, while the second parent has none.
    const QString first = QStringLiteral("Chch Fzfz LL lulu MM rhrh Rxrx SnSn stst");
    const QString second = QStringLiteral("chch fzfz LL lulu MM rhrh rxrx SnSn stst");
    WurfAuswahlDlg dialog(nullptr, parent(AuswahlCarrier, first, "Agouti", "SkSk BdBd"),
                          parent(AuswahlCarrier, second, "Agouti", "sksk Bdbd"));
    dialog.show();
    // These values come from the skin tokens "SkSk BdBd" and "sksk Bdbd" given to the parents.
    EXPECT_EQ(dialog.skinCase, 3);
    EXPECT_EQ(dialog.baldCase, 0);
    auto *breeds = in<QListWidget>(dialog, "breedNames");
    auto *genotypes = in<QListWidget>(dialog, "breedGenotypes");
    // Searches every breed row for one whose genotype list contains the first parent's carrier
    // genotype, then checks the marks for two breed names.
    for (int row = 0; row < breeds->count(); ++row) {
        click(breeds, row);
        const QList<QListWidgetItem *> carriers =
            genotypes->findItems("Chch Fzfz LL lulu MM rhrh Rxrx SnSn stst", Qt::MatchExactly);
        if (carriers.isEmpty())
            continue;
        genotypes->setCurrentItem(carriers[0]);
        in<QLineEdit>(dialog, "breedName")->setText("Glatthaar");
        const COLOR_ young = dialog.colorResult();
        EXPECT_EQ(young.zeichnung, "RT  ChT TdT SkT");
        EXPECT_EQ(young.skin, "Sksk BdBd");
        // With the breed name "Skinny" the SkT mark is dropped and the skin token becomes "sksk
        // BdBd".
        in<QLineEdit>(dialog, "breedName")->setText("Skinny");
        EXPECT_EQ(dialog.colorResult().zeichnung, "RT  ChT TdT");
        EXPECT_EQ(dialog.colorResult().skin, "sksk BdBd");
        return;
    }
    FAIL() << "no breed lists the carrier genotype";
}

TEST_F(WurfAuswahlDlgTest, TheStandardChoiceAcceptsWithTheRequest)
{
    WurfAuswahlDlg dialog(nullptr, parent(AuswahlCarrier), parent(AuswahlCarrier));
    // The standard choice accepts at once without any colour or breed chosen, and sets
    // stanRequested for the caller.
    dialog.stanPressed();
    EXPECT_TRUE(dialog.stanRequested);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(WurfAuswahlDlgTest, TheHairlessCasesOfBothLoci)
{
    struct Case
    {
        QString first, second;
        int sk, bd;
        QString token;
    };
    // Each case gives both parents' skin tokens, the expected skinCase and baldCase, and the token
    // of the young. When the first parent has an empty token, the result is 0, 0 and the default
    // "SkSk BdBd" whatever the second parent has.
    for (const Case &c : {Case{"SkSk BdBd", "SkSk BdBd", 0, 0, "SkSk BdBd"}, Case{"sksk BdBd", "sksk bdbd", 2, 3, "sksk Bdbd"},
                          Case{"Sksk BdBd", "sksk BdBd", 1, 0, "Sksk BdBd"}, Case{"sksk Bdbd", "Sksk bdbd", 1, 1, "Sksk Bdbd"},
                          Case{"", "sksk bdbd", 0, 0, "SkSk BdBd"}}) {
        WurfAuswahlDlg dialog(nullptr, parent(AuswahlCarrier, WildBreed, "Agouti", c.first),
                              parent(AuswahlCarrier, WildBreed, "Agouti", c.second));
        EXPECT_EQ(dialog.skinCase, c.sk) << c.first.toStdString() << " / " << c.second.toStdString();
        EXPECT_EQ(dialog.baldCase, c.bd) << c.first.toStdString() << " / " << c.second.toStdString();
        EXPECT_EQ(dialog.colorResult().skin, c.token);
    }
}

TEST_F(WurfAuswahlDlgTest, BlackRedIsCalledBrindleOnlyWhenBothParentsAre)
{
    const QString brindle = QStringLiteral("aa BB CC e[p]e[p] PP rnrn SS");
    const auto names = [&](const QString &secondName) {
        // Both parents carry the same genotype, so only the second parent's colour name changes
        // the result.
        WurfAuswahlDlg dialog(nullptr, parent(brindle, WildBreed, "Brindle"), parent(brindle, WildBreed, secondName));
        return texts(dialog.findChild<QListWidget *>("colourNames"));
    };
    EXPECT_EQ(names("Schwarz-Rot"), QStringList{"Schwarz-Rot"});
    EXPECT_EQ(names("Brindle"), QStringList{"Brindle"});
}
