/*
 * Tests the dialog that records a breeding entry for the current animal. The user picks the
 * partner from a combo, sets put-together, mated and separation dates and a remark, and may link a
 * litter: none, a local one, or a foreign-bred one entered through a litter frame. On OK the
 * dialog checks the dates against each other and against the litter date, asks through message
 * boxes, and writes a row to stazu.dbf. Foreign litters go to fwf.dbf as soon as they are
 * assigned. The tests queue box answers in m_answers, read the boxes shown from m_shown, and
 * register a handler with onNextDialog before the click that opens a modal frame.
 */
#include "MatingFixture.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"

#include "DateEdit.h"
#include "DateTyping.h"
#include "Litter.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "WurfInFrame.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtInDlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Lists the items in order, including the empty first item that stands for no partner.
QStringList comboItems(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// findText gives -1 for a missing text, and setCurrentIndex(-1) leaves no item chosen.
void choose(QComboBox *box, const QString &text) { box->setCurrentIndex(box->findText(text)); }

class ZuchtInDlgTest : public MatingTest
{
protected:
    // Assigns a litter in foreign breeding of that day through "Datenzuordnung".
    void assignForeign(ZuchtInDlg &dialog, const QDate &day, int size = 3)
    {
        // The assign button opens the frame for whichever litter kind is checked, so the foreign
        // kind is checked first. Clicking it only when it is not already checked keeps the current
        // state otherwise.
        if (dialog.litterKinds()->checkedId() != ZuchtInDlg::ForeignLitter)
            dialog.litterKinds()->button(ZuchtInDlg::ForeignLitter)->click();
        // The frame runs modally inside assignButton()->click(), so its handler must be queued
        // before that click.
        onNextDialog([day, size](QDialog *d) {
            auto *frame = qobject_cast<WurfInFrame *>(d);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->windowTitle(), "Wurfdaten aus Fremdzucht");
            frame->dateField()->setDate(day);
            frame->sizeField()->setValue(size);
            frame->okButton()->click();
        });
        dialog.assignButton()->click();
    }
    // Returns the stazu.dbf rows as pipe-joined fields: male id, female id, put-together date,
    // mated date, separation date and litter id. The first test shows these stored as "20080228"
    // and "2008-03-01".
    QStringList stazu() const { return dbfRows("stazu.dbf", {"MID", "WID", "ZUS", "SEIT", "TRENN", "WURF"}); }
};

} // namespace

TEST_F(ZuchtInDlgTest, AFemaleChoosesABreedingMaleWhoIsStoredAsTheMale)
{
    buildHerd();
    buildPair();
    makeCurrent(m_dora);
    ZuchtInDlg dialog(nullptr, QString(), QString());
    EXPECT_EQ(dialog.windowTitle(), "männlicher Zuchtpartner...");
    EXPECT_EQ(dialog.partnerLabel()->text(), "Zuchtbock:");
    // The empty first item means no partner is chosen when the dialog opens.
    EXPECT_EQ(comboItems(dialog.partnerChoice()), (QStringList{"", "Bruno", "Max"}));
    // With no litter kind chosen there is nothing to assign.
    EXPECT_FALSE(dialog.assignButton()->isEnabled());

    // The list button switches the combo to a second list, whose items carry the partner's id
    // after the name. Switching back resets the choice to the empty item.
    dialog.listButton()->click();
    EXPECT_EQ(comboItems(dialog.partnerChoice()), (QStringList{"", "Fritz, ** - " + m_fritz}));
    dialog.listButton()->click();
    EXPECT_EQ(dialog.partnerChoice()->currentIndex(), 0) << "back on the stock list, the choice is lost";

    choose(dialog.partnerChoice(), "Max");
    dialog.togetherField()->setDate(QDate(2008, 2, 28));
    dialog.matedField()->setDate(QDate(2008, 3, 1));
    dialog.remarkField()->setPlainText("ruhig");
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_shown.isEmpty());
    // Put-together is stored as yyyyMMdd and mated as yyyy-MM-dd, while separation and litter stay
    // empty.
    EXPECT_EQ(stazu(), QStringList{m_max + "|" + m_dora + "|20080228|2008-03-01||"});
    // The remark is kept outside the stazu row and is found by the dialog's entryId.
    EXPECT_EQ(store().husbandry().getBemerkung2(dialog.entryId()), "ruhig");

    // A male chooses a female, stored as the female.
    makeCurrent(m_max);
    ZuchtInDlg other(nullptr, QString(), QString());
    EXPECT_EQ(other.windowTitle(), "weiblicher Zuchtpartner...");
    EXPECT_EQ(other.partnerLabel()->text(), "Partnerin");
    choose(other.partnerChoice(), "Dora");
    other.okButton()->click();
    // Whichever side opens the dialog, the male id goes first and the female second. Dates left
    // unset stay empty.
    EXPECT_EQ(stazu().last(), m_max + "|" + m_dora + "||||");
}

TEST_F(ZuchtInDlgTest, DatesAreCheckedAgainstEachOtherAndTheExpectedGestation)
{
    // Each case sets some dates, the answer to the single box it expects, that box's title and
    // text, and whether a row is written. The litter cases lie 65 and 75 days after the 1 March
    // mating and pass without a question. At 61 and 80 days they are asked about, and answer 0
    // saves while 1 refuses.
    const struct
    {
        QDate together, mated, separated, litter;
        int answer;
        QString title, text; // of the one box shown; empty when none
        bool saved;
    } cases[] = {
        {{2008, 3, 10}, {2008, 3, 5}, {}, {}, 0, "Decktermin?", "Das Datum der Paarung (Decktermin) liegt vor", false},
        {{2008, 3, 5}, {2008, 3, 5}, {}, {}, 0, "", "", true},
        {{2008, 3, 5}, {}, {2008, 3, 4}, {}, 0, "Trennung des Paares?", "Trennung des Paars liegt vor", false},
        {{2008, 5, 10}, {}, {}, {2008, 5, 5}, 0, "Wurfdatum?", "Das Wurfdatum liegt vor dem Zeitpunkt", false},
        {{}, {2008, 3, 1}, {}, {2008, 5, 20}, 1, "Wurfdatum?", "um mehr als 7 Tage hinter", false},
        {{}, {2008, 3, 1}, {}, {2008, 5, 20}, 0, "Wurfdatum?", "um mehr als 7 Tage hinter", true},
        {{}, {2008, 3, 1}, {}, {2008, 5, 5}, 0, "", "", true},
        {{}, {2008, 3, 1}, {}, {2008, 5, 15}, 0, "", "", true},
        {{}, {2008, 3, 1}, {}, {2008, 5, 1}, 1, "Wurfdatum?", "um mehr als 5 Tage vor", false},
    };
    buildPair();
    makeCurrent(m_dora);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.litter.toString("dd.MM.yyyy").toStdString() + " " + c.title.toStdString());
        // The row count taken before each case shows whether exactly one row was added.
        const QStringList before = stazu();
        m_shown.clear();
        // Each case gets a fresh dialog, so no date or litter carries over from the case before.
        ZuchtInDlg dialog(nullptr, QString(), QString());
        choose(dialog.partnerChoice(), "Max");
        if (c.together.isValid())
            dialog.togetherField()->setDate(c.together);
        if (c.mated.isValid())
            dialog.matedField()->setDate(c.mated);
        if (c.separated.isValid())
            dialog.separatedField()->setDate(c.separated);
        if (c.litter.isValid())
            assignForeign(dialog, c.litter);
        // Only the one box a case expects uses this answer; cases with no box leave it unused.
        m_answers = {c.answer};
        dialog.okButton()->click();
        if (c.title.isEmpty()) {
            EXPECT_TRUE(m_shown.isEmpty());
        } else {
            ASSERT_EQ(m_shown.size(), 1);
            EXPECT_EQ(m_shown[0].title, c.title);
            EXPECT_TRUE(m_shown[0].text.contains(c.text)) << m_shown[0].text.toStdString();
        }
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.saved);
        EXPECT_EQ(stazu().size(), before.size() + (c.saved ? 1 : 0));
        // A refused dialog is still open. Rejecting it removes the foreign litter that
        // assignForeign already wrote, and the fwf check after the loop relies on that.
        if (!c.saved)
            dialog.reject();
        if (c.saved && c.litter.isValid()) {
            // A saved entry links the foreign litter that the dialog assigned.
            EXPECT_EQ(store().breeding().getZuchtpaar(dialog.entryId()).wurf.simplified(), dialog.assignedLitterId());
        }
    }
    // Only the litters of stored entries stay.
    EXPECT_EQ(dbfRows("fwf.dbf", {"DATE"}), (QStringList{"2008-05-20", "2008-05-05", "2008-05-15"}));
}

TEST_F(ZuchtInDlgTest, APutTogetherDateBeforeTheBirthIsAskedAboutOnlyWithTheDateControl)
{
    buildPair();
    makeCurrent(m_dora);
    {
        ZuchtInDlg dialog(nullptr, QString(), QString());
        choose(dialog.partnerChoice(), "Max");
        // This date lies before the female's birth, which only the date control asks about.
        dialog.togetherField()->setDate(QDate(2006, 12, 1));
        QString asked;
        // The handler records the dialog's class and label text, then clicks its cancel button so
        // the entry is not saved.
        onNextDialog([&](QDialog *d) {
            asked = QString::fromLatin1(d->metaObject()->className()) + ": " + d->findChild<QLabel *>()->text();
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text() == "&Abbrechen")
                    b->click();
        });
        dialog.okButton()->click();
        EXPECT_EQ(asked, "DateControlDlg: <qt>Der Termin des Zusammensetzens liegt vor dem Geburtsdatum des "
                         "Weibchens. Wollen Sie den Eintrag ändern?</qt>");
        // Cancelling the question leaves the dialog unaccepted and writes no row.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(stazu().isEmpty());

    // With the date-control setting written as "0", the same date is saved without a question.
    ProgramSettings::instance().writeString(SettingId::Datecontrol, "0");
    ZuchtInDlg dialog(nullptr, QString(), QString());
    choose(dialog.partnerChoice(), "Max");
    dialog.togetherField()->setDate(QDate(2006, 12, 1));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stazu().size(), 1);
}

TEST_F(ZuchtInDlgTest, EditingUnlinksWithNoLitterAndLinksAnAssignedLitter)
{
    buildPair();
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    const QString linked = addPairing(m_max, m_dora, "", "01.03.2008", litter);
    makeCurrent(m_dora);
    {
        // Opened on a stored entry with its litter, the dialog preselects the partner, the mated
        // date and the local-litter kind.
        ZuchtInDlg dialog(nullptr, linked, litter);
        EXPECT_EQ(dialog.partnerChoice()->currentText(), "Max");
        EXPECT_EQ(dialog.matedField()->date(), QDate(2008, 3, 1));
        EXPECT_EQ(dialog.litterKinds()->checkedId(), ZuchtInDlg::LocalLitter);
        EXPECT_TRUE(dialog.assignButton()->isEnabled());
        // Choosing no litter disables assign. OK then clears the link in the row while the litter
        // record itself stays.
        dialog.litterKinds()->button(ZuchtInDlg::NoLitter)->click();
        EXPECT_FALSE(dialog.assignButton()->isEnabled());
        dialog.okButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stazu(), QStringList{m_max + "|" + m_dora + "||2008-03-01||"});
    EXPECT_TRUE(store().litters().hasWurfId(litter));

    // Linking it again: the pair's unlinked litter is offered.
    {
        // Opened again without a litter id, the dialog lets the local kind and assign offer the
        // pair's litters that no entry links.
        ZuchtInDlg dialog(nullptr, linked, QString());
        dialog.litterKinds()->button(ZuchtInDlg::LocalLitter)->click();
        QStringList offered;
        onNextDialog([&](QDialog *d) {
            auto *frame = qobject_cast<WurfInFrame *>(d);
            ASSERT_NE(frame, nullptr);
            // Each offered litter is read as its date column and id column, and the first is
            // picked.
            for (int i = 0; i < frame->litters()->topLevelItemCount(); ++i)
                offered.append(frame->litters()->topLevelItem(i)->text(0) + " " +
                               frame->litters()->topLevelItem(i)->text(2));
            frame->litters()->setCurrentItem(frame->litters()->topLevelItem(0));
            frame->okButton()->click();
        });
        dialog.assignButton()->click();
        EXPECT_EQ(offered, QStringList{"08.05.2008 " + litter});
        dialog.okButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stazu(), QStringList{m_max + "|" + m_dora + "||2008-03-01||" + litter});

    // Now linked, the litter is no longer offered.
    WurfInFrame frame(nullptr, m_max, m_dora, 1);
    EXPECT_EQ(frame.litters()->topLevelItemCount(), 0);
    EXPECT_FALSE(frame.okButton()->isEnabled());
}

TEST_F(ZuchtInDlgTest, AnEditedEntryNeedsAPartnerToo)
{
    buildPair();
    const QString entry = addPairing(m_max, m_dora, "", "01.03.2008");
    makeCurrent(m_dora);
    ZuchtInDlg dialog(nullptr, entry, QString());
    // Index 0 is the empty item, so this clears the partner of a stored entry.
    dialog.partnerChoice()->setCurrentIndex(0);
    ASSERT_TRUE(dialog.partnerChoice()->currentText().isEmpty());
    dialog.okButton()->click();
    EXPECT_EQ(titles(), QStringList{"Achtung"});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The warning leaves the dialog open and the stored row unchanged.
    EXPECT_EQ(stazu(), QStringList{m_max + "|" + m_dora + "||2008-03-01||"});
}

// Mated before put together: the check refuses such dates once one of them is
// typed, not while both stand as stored; a change to another date is saved and
// leaves the stored pair as it is.
TEST_F(ZuchtInDlgTest, AStoredEntryIsCheckedOnlyForTheDatesTheUserChanged)
{
    buildPair();
    // The stored dates already break the rule: put together on 10 March but mated on 5 March.
    const QString entry = addPairing(m_max, m_dora, "10.03.2008", "05.03.2008", QString(), "ruhig");
    makeCurrent(m_dora);
    const QString stored = m_max + "|" + m_dora + "|20080310|2008-03-05||";
    {
        ZuchtInDlg dialog(nullptr, entry, QString());
        // The typed text lands before the stored remark and gives "sehr ruhig". The dates stay
        // untouched, so no date question comes up.
        QTest::keyClicks(dialog.remarkField(), "sehr ");
        dialog.okButton()->click();
        EXPECT_EQ(titles(), QStringList());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stazu(), QStringList{stored});
    EXPECT_EQ(store().husbandry().getBemerkung2Raw(entry), "sehr ruhig");

    const struct
    {
        const char *name;
        // A pointer to the getter lets one loop type into whichever date field a case names.
        DateEdit *(ZuchtInDlg::*field)() const;
        QString typed;
        QString title; // of the box that refuses; empty when saved
        QString row;   // stored afterwards
    } cases[] = {
        {"separated", &ZuchtInDlg::separatedField, "20.03.2008", "", m_max + "|" + m_dora + "|20080310|2008-03-05|20080320|"},
        {"separated before together", &ZuchtInDlg::separatedField, "08.03.2008", "Trennung des Paares?", ""},
        {"mated still before together", &ZuchtInDlg::matedField, "06.03.2008", "Decktermin?", ""},
        {"together still after mated", &ZuchtInDlg::togetherField, "09.03.2008", "Decktermin?", ""},
        {"mated after together", &ZuchtInDlg::matedField, "12.03.2008", "", ""},
    };
    // The cases build on each other. The first case stores a separation on 20 March, which later
    // refusals must not disturb, and the last stores mated on 12 March.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_shown.clear();
        const QStringList before = stazu();
        ZuchtInDlg dialog(nullptr, entry, QString());
        // The date is typed rather than set, because a stored entry is checked only on the dates
        // the user changed.
        typeDate(*(dialog.*c.field)(), c.typed);
        dialog.okButton()->click();
        EXPECT_EQ(titles(), c.title.isEmpty() ? QStringList() : QStringList{c.title});
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.title.isEmpty());
        if (!c.title.isEmpty()) {
            // A refused case must leave every row exactly as before.
            EXPECT_EQ(stazu(), before) << "refused: nothing written";
        } else if (!c.row.isEmpty()) {
            EXPECT_EQ(stazu(), QStringList{c.row});
        }
    }
    EXPECT_EQ(store().breeding().getZuchtpaar(entry).matedText, "12.03.2008");
    EXPECT_EQ(store().breeding().getZuchtpaar(entry).separatedText, "20.03.2008");
}

// A stored entry's litter is checked against the dates the user changes as a
// litter assigned in the dialog is: the gestation question for a changed mated
// date, "Wurfdatum?" for a put-together date after it; a separation before the
// mated date is refused like one before the put-together date. Dates left as
// stored are not asked about.
TEST_F(ZuchtInDlgTest, AStoredEntrysLitterDateIsCheckedAgainstTheChangedDates)
{
    buildPair();
    // The litter date is what the changed dates are compared against here.
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified(); // 68 days after mating
    const QString entry = addPairing(m_max, m_dora, "01.03.2008", "01.03.2008", litter);
    const QString stored = m_max + "|" + m_dora + "|20080301|2008-03-01||" + litter;
    makeCurrent(m_dora);
    const struct
    {
        const char *name;
        QString together, mated, separated; // typed; empty: left as stored
        int answer;
        QString title, text; // of the one box shown; empty when none
        QString row;         // stored afterwards; empty: as before
    } cases[] = {
        {"mated 18 days before the litter, no", "", "20.04.2008", "", 1, "Wurfdatum?", "um mehr als 5 Tage vor", ""},
        {"mated 18 days before the litter, yes", "", "20.04.2008", "", 0, "Wurfdatum?", "um mehr als 5 Tage vor",
         m_max + "|" + m_dora + "|20080301|2008-04-20||" + litter},
        {"both after the litter", "10.05.2008", "10.05.2008", "", 0, "Wurfdatum?",
         "Das Wurfdatum liegt vor dem Zeitpunkt des Zusammensetzens", ""},
        {"separated before mated", "", "05.03.2008", "03.03.2008", 0, "Trennung des Paares?",
         "liegt vor dem Decktermin", ""},
        {"separated after mated", "", "", "25.04.2008", 0, "", "",
         m_max + "|" + m_dora + "|20080301|2008-04-20|20080425|" + litter},
    };
    // These cases also build on each other. The 20 April mating saved by the second case is what
    // the last case's separation on 25 April is checked against.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_shown.clear();
        const QStringList before = stazu();
        // Passing the litter id lets the dialog check typed dates against the stored litter of 8
        // May.
        ZuchtInDlg dialog(nullptr, entry, litter);
        if (!c.together.isEmpty())
            typeDate(*dialog.togetherField(), c.together);
        if (!c.mated.isEmpty())
            typeDate(*dialog.matedField(), c.mated);
        if (!c.separated.isEmpty())
            typeDate(*dialog.separatedField(), c.separated);
        // Only cases that show a box use this answer. The second case answers 0 and so saves the
        // 20 April mating.
        m_answers = {c.answer};
        dialog.okButton()->click();
        EXPECT_EQ(titles(), c.title.isEmpty() ? QStringList() : QStringList{c.title});
        if (!c.title.isEmpty()) {
            EXPECT_TRUE(m_shown[0].text.contains(c.text)) << m_shown[0].text.toStdString();
        }
        EXPECT_EQ(dialog.result() == QDialog::Accepted, !c.row.isEmpty());
        // A refused case leaves the rows as before, and a saved one replaces the single row with
        // the expected one.
        EXPECT_EQ(stazu(), c.row.isEmpty() ? before : QStringList{c.row});
    }
    // At least one case changed the stored entry.
    EXPECT_NE(stazu(), QStringList{stored});

    // The remark alone changed: the stored pair of mated and litter dates, 18 days apart, is not asked about.
    m_shown.clear();
    // The stored mating of 20 April and litter of 8 May would be asked about if typed, but a
    // remark-only change brings no question.
    ZuchtInDlg dialog(nullptr, entry, litter);
    QTest::keyClicks(dialog.remarkField(), "frueh");
    dialog.okButton()->click();
    EXPECT_EQ(titles(), QStringList());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ZuchtInDlgTest, CancelledOrReplacedForeignLittersLeaveNoRows)
{
    buildPair();
    makeCurrent(m_dora);
    {
        ZuchtInDlg dialog(nullptr, QString(), QString());
        choose(dialog.partnerChoice(), "Max");
        assignForeign(dialog, QDate(2008, 5, 8));
        // Assigning writes the foreign litter at once, before OK.
        EXPECT_EQ(dbfRows("fwf.dbf", {"ID"}).size(), 1);
        // Rejecting the dialog takes that litter back out.
        dialog.reject();
    }
    EXPECT_TRUE(dbfRows("fwf.dbf", {"ID"}).isEmpty());

    QString entry;
    {
        ZuchtInDlg dialog(nullptr, QString(), QString());
        choose(dialog.partnerChoice(), "Max");
        assignForeign(dialog, QDate(2008, 5, 8));
        // The second assignment removes the first litter, so only the 9 May litter of 5 remains.
        assignForeign(dialog, QDate(2008, 5, 9), 5); // a second thought replaces the first
        dialog.okButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        entry = dialog.entryId();
    }
    EXPECT_EQ(dbfRows("fwf.dbf", {"DATE", "COUNT"}), QStringList{"2008-05-09|5"});
    const QString first = store().breeding().getZuchtpaar(entry).wurf.simplified();
    // Foreign litter ids start with "F".
    ASSERT_TRUE(first.startsWith("F"));

    // Editing: a new foreign litter replaces the entry's old one.
    ZuchtInDlg dialog(nullptr, entry, first);
    EXPECT_EQ(dialog.litterKinds()->checkedId(), ZuchtInDlg::ForeignLitter);
    assignForeign(dialog, QDate(2008, 5, 10), 24); // as large a litter as the litter dialog takes
    dialog.okButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dbfRows("fwf.dbf", {"DATE", "COUNT"}), QStringList{"2008-05-10|24"});
    EXPECT_EQ(store().breeding().getZuchtpaar(entry).wurf.simplified(), dialog.assignedLitterId());
}

TEST_F(ZuchtInDlgTest, ANewEntryForAKnownLitterKeepsItsPartnerAndLitter)
{
    buildPair();
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    makeCurrent(m_dora);
    // Given only a litter id, the dialog takes the partner from that litter and locks it. Only the
    // local kind stays available, and assign is off because the litter is already set.
    ZuchtInDlg dialog(nullptr, QString(), litter);
    EXPECT_EQ(dialog.partnerChoice()->currentText(), "Max");
    EXPECT_FALSE(dialog.partnerChoice()->isEnabled());
    EXPECT_FALSE(dialog.listButton()->isEnabled());
    EXPECT_TRUE(dialog.formerButton()->isEnabled());
    EXPECT_EQ(dialog.litterKinds()->checkedId(), ZuchtInDlg::LocalLitter);
    EXPECT_FALSE(dialog.litterKinds()->button(ZuchtInDlg::NoLitter)->isEnabled());
    EXPECT_FALSE(dialog.litterKinds()->button(ZuchtInDlg::ForeignLitter)->isEnabled());
    EXPECT_FALSE(dialog.assignButton()->isEnabled());
    dialog.matedField()->setDate(QDate(2008, 3, 1));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stazu(), QStringList{m_max + "|" + m_dora + "||2008-03-01||" + litter});
}

TEST_F(ZuchtInDlgTest, ANewLitterWithoutAMatchingEntryCanGetOneEnteredByHand)
{
    buildPair();
    makeCurrent(m_dora);
    // The tree is loaded before the litter exists, so showNewLitter meets a litter with no
    // breeding entry.
    Litter tree;
    tree.loadWuerfe(m_dora);
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    // This answer picks manual creation in the box that showNewLitter raises.
    m_answers = {1}; // "&Manuell anlegen"
    onNextDialog([](QDialog *d) {
        auto *dialog = qobject_cast<ZuchtInDlg *>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->partnerChoice()->isEnabled());
        dialog->matedField()->setDate(QDate(2008, 3, 1));
        dialog->okButton()->click();
    });
    tree.showNewLitter(litter);
    ASSERT_EQ(titles(), QStringList{"Kein Zuchteintrag"});
    EXPECT_EQ(m_shown[0].buttons, (QStringList{"&Automatisch anlegen", "&Manuell anlegen"}));
    // The entry made by hand links the new litter.
    EXPECT_EQ(stazu(), QStringList{m_max + "|" + m_dora + "||2008-03-01||" + litter});
}
