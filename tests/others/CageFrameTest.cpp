/*
 * Tests how a change of cage is confirmed, or not, in the Breeding frame and in KaefigDlg. The
 * fixture replaces the message-box hook so that each box only records its title and returns
 * m_answer. It then makes an animal and two cages, loads the animal as current and puts it into
 * cage A through field 14. choose plays a user's pick in the "cage" combo box. The tests then
 * check what was asked, what the frame shows and what reached the store.
 */
#include "BECKEN_.h"
#include "Breeding.h"
#include "DataFolderBuilder.h"
#include "KaefigDlg.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreCages.h"
#include "StoreStock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class CageFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hook captures this, so each test sets m_answer before the question. Left at 0, it
        // accepts.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title;
            return m_answer;
        });
        m_animal = m_folder.addStammtier("Mara", "weiblich").trimmed();
        m_a = addCage("Käfig A");
        m_b = addCage("Käfig B");
        store().stock().loadCurrentStammtier(m_animal);
        store().stock().setCurrentStammField(m_a, 14);
    }
    void TearDown() override
    {
        // The hook is cleared before the fixture dies, so no later box calls a lambda that points
        // at a destroyed fixture.
        MessageBoxes::setHook({});
        m_folder.close();
    }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static QString addCage(const QString &name)
    {
        BECKEN_ cage;
        cage.bez = name;
        return store().cages().addBecken(cage).trimmed();
    }
    static void choose(Breeding &frame, const QString &text)
    {
        auto *combo = frame.findChild<QComboBox *>("cage");
        // findText returns -1 for unknown text. Picking "" therefore depends on the combo box
        // holding an empty entry.
        combo->setCurrentIndex(combo->findText(text));
        // Qt emits textActivated only on user interaction, not on setCurrentIndex, so the signal
        // is raised by hand to reach the frame's handler.
        emit combo->textActivated(text);
    }

    DataFolderBuilder m_folder;
    QString m_animal, m_a, m_b;
    QStringList m_boxes;
    int m_answer = 0;
};

TEST_F(CageFrameTest, NoKeepsTheOldCageAndTheAnimalUnchanged)
{
    Breeding frame(nullptr, false);
    frame.loadData();
    QSignalSpy changes(&frame, &Breeding::exChanged);
    // The reply 1 is the one this test treats as No. The frame must show cage A again and must not
    // emit exChanged.
    m_answer = 1;
    choose(frame, "Käfig B");
    EXPECT_EQ(m_boxes, QStringList{"Richtig?"});
    EXPECT_EQ(frame.currentBecken(), "Käfig A");
    EXPECT_EQ(changes.count(), 0);
    frame.saveData();
    // The frame shows the cage's name, while the stored animal holds the cage key m_a.
    EXPECT_EQ(store().stock().getCurrentStammtier().becken.trimmed(), m_a);
}

// The cage overview learns of a move from the store.
TEST_F(CageFrameTest, TheSameCageMarksButStoresNothingAndEmptyingIsStored)
{
    Breeding frame(nullptr, false);
    frame.loadData();
    // Pending events from loading are handled before the spy starts, so only notifications caused
    // by the saves are counted.
    QCoreApplication::processEvents();
    QSignalSpy written(&store(), &ObjectDataStore::recordsChanged);
    choose(frame, "Käfig A");
    EXPECT_TRUE(frame.isChanged());
    frame.saveData();
    QCoreApplication::processEvents();
    EXPECT_EQ(written.count(), 0);

    choose(frame, "");
    EXPECT_EQ(m_boxes.last(), "Kein Käfig?");
    frame.saveData();
    QCoreApplication::processEvents();
    // Exactly one write: the empty cage, not the earlier re-pick of cage A.
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(store().stock().getStammField(m_animal, 14).trimmed(), "");
    EXPECT_EQ(store().stock().getCurrentStammtier().becken.trimmed(), "");
    EXPECT_FALSE(frame.isChanged()); // stored: a later save writes nothing again
}

TEST_F(CageFrameTest, TheChangeDialogNeverAsksAndGivesTheChoice)
{
    // Built with m_b, the dialog starts with "Käfig B" selected.
    KaefigDlg dialog(nullptr, m_b);
    auto *combo = dialog.findChild<QComboBox *>("cage");
    EXPECT_EQ(combo->currentText(), "Käfig B");
    combo->setCurrentIndex(0);
    emit combo->textActivated("");
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(dialog.selectedBecken(), "");
}

} // namespace
