/*
 * Checks DialogButtons, the row that places a stretch before its buttons and wires the standard OK
 * and cancel actions, together with the German captions in ButtonTexts. It also checks
 * MandatoryFields, which enables a given OK button only while every required field holds non-blank
 * text. Finally it checks WaitCursor, a scoped override cursor that is taken back when it goes out
 * of scope, by end(), or through the static endLatest(). textsInRowOrder reads a row's layout left
 * to right, so order checks can compare plain string lists. The WaitCursor fixture verifies after
 * each test that no override cursor is left.
 */
#include "ButtonTexts.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "WaitCursor.h"

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QStringList textsInRowOrder(const DialogButtons &row)
{
    // Push buttons contribute their caption and every spacer contributes "|". A stretch and a
    // fixed spacing therefore look the same in the result, and other widgets are skipped.
    QStringList texts;
    const QLayout *layout = row.layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (const auto *button = qobject_cast<const QPushButton *>(layout->itemAt(i)->widget()))
            texts << button->text();
        else if (layout->itemAt(i)->spacerItem())
            texts << QStringLiteral("|");
    }
    return texts;
}

// A dialog with a slot of its own for OK, as most dialogs of the program have.
class CheckingDialog : public QDialog
{
public:
    // Counts calls, so a test can tell that a rerouted button reached the dialog's slot instead of
    // accept or reject.
    void ok_pressed() { ++checks; }
    int checks = 0;
};

} // namespace

TEST(DialogButtons, StandardRowsCarryTheGermanTextsInFixedOrder)
{
    struct Case
    {
        const char *name;
        // Points at a static factory that builds the row as a child of the given dialog.
        DialogButtons *(*make)(QDialog *);
        QStringList texts;
    };
    const QList<Case> cases = {
        {"okCancel", &DialogButtons::okCancel, {"|", "&Übernehmen", "&Abbrechen"}},
        {"okClose", &DialogButtons::okClose, {"|", "&Übernehmen", "&Schließen"}},
        {"closeOnly", &DialogButtons::closeOnly, {"|", "&Schließen"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLineEdit(&dialog));
        DialogButtons *row = c.make(&dialog);
        layout->addWidget(row);
        EXPECT_EQ(row->parent(), &dialog);
        EXPECT_EQ(textsInRowOrder(*row), c.texts);
        // cancel() returns the row's last button, whether its caption is "Abbrechen" or
        // "Schließen".
        EXPECT_EQ(row->cancel()->text(), c.texts.last());
        const QList<QPushButton *> buttons = row->findChildren<QPushButton *>();
        for (QPushButton *button : buttons)
            EXPECT_FALSE(button->isDefault()) << "the row chooses no default: " << button->text().toStdString();
        // Shown, QDialog's own rule picks the first button, as it did for the rows built by hand.
        dialog.show();
        EXPECT_TRUE(buttons.first()->isDefault());
    }
    EXPECT_EQ(ButtonTexts::ok(), QStringLiteral("&Übernehmen"));
    EXPECT_EQ(ButtonTexts::cancel(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(ButtonTexts::close(), QStringLiteral("&Schließen"));
}

TEST(DialogButtons, OkAcceptsAndCancelRejects)
{
    for (const bool pressOk : {true, false}) {
        QDialog dialog;
        DialogButtons *row = DialogButtons::okCancel(&dialog);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        (pressOk ? row->ok() : row->cancel())->click();
        EXPECT_EQ(accepted.count(), pressOk ? 1 : 0);
        EXPECT_EQ(rejected.count(), pressOk ? 0 : 1);
        EXPECT_EQ(dialog.result(), pressOk ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST(DialogButtons, RerouteSendsOkToTheDialogsCheckOnlyAndCancelToItsSlot)
{
    CheckingDialog dialog;
    DialogButtons *row = DialogButtons::okClose(&dialog);
    // onOk replaces the accept wiring, so the dialog's slot runs and the dialog stays open.
    // onCancel below replaces reject the same way.
    row->onOk(&dialog, &CheckingDialog::ok_pressed);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    row->ok()->click();
    EXPECT_EQ(dialog.checks, 1);
    EXPECT_EQ(accepted.count(), 0) << "the check decides whether the dialog closes";

    row->onCancel(&dialog, &CheckingDialog::ok_pressed);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    row->cancel()->click();
    EXPECT_EQ(dialog.checks, 2);
    EXPECT_EQ(rejected.count(), 0);
}

TEST(DialogButtons, OwnButtonsFollowInOrderAndLeftWidgetsStandBeforeTheStretch)
{
    QDialog dialog;
    auto *row = new DialogButtons(&dialog);
    // addLeft places widgets before the stretch even after buttons have been added; addButton
    // returns a button that is not connected to anything.
    row->addLeft(new QPushButton(QStringLiteral("Links 1")));
    QPushButton *remove = row->addButton(QStringLiteral("&Löschen"));
    row->addCancel();
    row->addLeft(new QPushButton(QStringLiteral("Links 2")));
    EXPECT_EQ(textsInRowOrder(*row), (QStringList{"Links 1", "Links 2", "|", "&Löschen", "&Abbrechen"}));
    // ok() is nullptr when the row was built without an OK button.
    EXPECT_EQ(row->ok(), nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    remove->click();
    EXPECT_EQ(finished.count(), 0) << "a button of the dialog's own is not wired";
}

TEST(DialogButtons, LeftStretchAndSpacingStayWhereTheyWereAdded)
{
    QDialog dialog;
    auto *row = new DialogButtons(&dialog);
    row->addLeft(new QPushButton(QStringLiteral("Links")));
    row->addLeftStretch();
    row->addButton(QStringLiteral("&Reset"));
    row->addSpacing(15);
    row->addOk();
    row->addLeft(new QPushButton(QStringLiteral("Mitte")));
    // Traced: "Links", the left stretch, then "Mitte" (added last but placed before the row's own
    // stretch), then that stretch, "&Reset", the 15-pixel spacing, and "&Übernehmen".
    EXPECT_EQ(textsInRowOrder(*row), (QStringList{"Links", "|", "Mitte", "|", "&Reset", "|", "&Übernehmen"}));
}

TEST(DialogButtons, EnterPressesOnlyTheButtonTheDialogMadeDefault)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *field = new QLineEdit(&dialog);
    layout->addWidget(field);
    DialogButtons *row = DialogButtons::okCancel(&dialog);
    layout->addWidget(row);
    row->cancel()->setDefault(true);
    dialog.show();
    field->setFocus();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The Return key goes to the dialog itself, and it presses whichever button is default, here
    // cancel, rejecting the dialog.
    QCoreApplication::sendEvent(&dialog, &enter);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(row->ok()->isDefault());
}

TEST(MandatoryFields, OkIsEnabledOnlyWhileEveryRequiredFieldHoldsText)
{
    QDialog dialog;
    auto *name = new QLineEdit(&dialog);
    auto *town = new QComboBox(&dialog);
    town->setEditable(true);
    DialogButtons *row = DialogButtons::okCancel(&dialog);
    // The gate is given only the button it controls; each field added with require() is watched
    // from then on.
    auto *gate = new MandatoryFields(row->ok());
    gate->require(name);
    gate->require(town);
    EXPECT_FALSE(row->ok()->isEnabled()) << "both empty";

    struct Step
    {
        const char *name;
        QString nameText;
        QString townText;
        bool enabled;
    };
    // The steps run in order on the same fields. "   " shows that text made only of blanks counts
    // as empty, and clearing a single field is enough to disable OK again.
    const QList<Step> steps = {
        {"name only", "Bella", "", false},
        {"both", "Bella", "Bonn", true},
        {"blanks count as empty", "   ", "Bonn", false},
        {"filled again", "Bruno", "Bonn", true},
        {"town cleared", "Bruno", "", false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        name->setText(step.nameText);
        town->setEditText(step.townText);
        EXPECT_EQ(row->ok()->isEnabled(), step.enabled);
        EXPECT_EQ(gate->filled(), step.enabled);
    }
    // Only the button handed to the gate is switched; cancel stays enabled throughout.
    EXPECT_TRUE(row->cancel()->isEnabled());
}

TEST(MandatoryFields, ChosenComboEntryFillsTheField)
{
    QPushButton ok;
    QComboBox sex;
    // The empty first entry is current at the start, so the field counts as empty until a
    // non-empty entry is chosen.
    sex.addItems({QString(), QStringLiteral("weiblich")});
    MandatoryFields gate(&ok);
    gate.require(&sex);
    EXPECT_FALSE(ok.isEnabled());
    sex.setCurrentIndex(1);
    EXPECT_TRUE(ok.isEnabled());
}

class WaitCursorTest : public ::testing::Test
{
protected:
    // Runs after each test to catch any override cursor that was pushed and never taken back.
    void TearDown() override { EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "nothing left behind"; }

    static Qt::CursorShape shown()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        // BlankCursor stands for no override cursor, letting tests compare shapes without a null
        // check.
        return cursor ? cursor->shape() : Qt::BlankCursor;
    }
};

TEST_F(WaitCursorTest, RestoredOnEveryWayOutOfTheScope)
{
    // The lambda reports whether the wait cursor was showing while busy was alive, and then leaves
    // by either of its two returns.
    const auto work = [](bool leaveEarly, bool *sawWait) {
        const WaitCursor busy;
        *sawWait = shown() == Qt::WaitCursor;
        if (leaveEarly)
            return 1;
        return 2;
    };
    for (const bool early : {true, false}) {
        bool sawWait = false;
        work(early, &sawWait);
        EXPECT_TRUE(sawWait);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << (early ? "early return" : "normal end");
    }
    // Throwing unwinds the scope, and the destructor must take the cursor back before the catch
    // block runs.
    try {
        const WaitCursor busy;
        throw 1;
    } catch (int) {
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "exception";
    }
}

TEST_F(WaitCursorTest, NestedCursorsComeBackInTurnAndEndTakesBackOnce)
{
    const WaitCursor outer;
    {
        WaitCursor hand(Qt::PointingHandCursor);
        EXPECT_EQ(shown(), Qt::PointingHandCursor);
        // end() removes the hand cursor and reveals the outer wait cursor. ended() remembers this,
        // so a second end() and the destructor take back nothing.
        hand.end();
        EXPECT_TRUE(hand.ended());
        EXPECT_EQ(shown(), Qt::WaitCursor);
        hand.end();
        EXPECT_EQ(shown(), Qt::WaitCursor) << "a second end takes back nothing";
    }
    EXPECT_EQ(shown(), Qt::WaitCursor) << "the ended one's destructor takes back nothing";
}

TEST_F(WaitCursorTest, EndLatestEndsTheLatestLiveCursorOnce)
{
    const WaitCursor outer;
    {
        const WaitCursor inner(Qt::PointingHandCursor);
        // endLatest ends only the innermost live WaitCursor. Its destructor then does nothing, and
        // outer keeps its cursor.
        WaitCursor::endLatest(); // a window the caller left waiting
        EXPECT_TRUE(inner.ended());
        EXPECT_EQ(shown(), Qt::WaitCursor);
    }
    EXPECT_EQ(shown(), Qt::WaitCursor);
    EXPECT_FALSE(outer.ended());
}

TEST_F(WaitCursorTest, EndLatestWithoutALiveCursorTakesBackTheShownOne)
{
    WaitCursor::endLatest(); // nothing shown: nothing happens
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // With no live WaitCursor, endLatest removes an override cursor that was set directly; with
    // nothing shown it does nothing.
    WaitCursor::endLatest();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WaitCursorTest, ChangeReshapesOnlyAShownCursor)
{
    // With no override cursor shown, change() creates none. With one shown, it only changes the
    // shape, and that shape can be changed back.
    WaitCursor::change(Qt::ArrowCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const WaitCursor busy;
    WaitCursor::change(Qt::ArrowCursor); // a question in between
    EXPECT_EQ(shown(), Qt::ArrowCursor);
    WaitCursor::change(Qt::WaitCursor);
    EXPECT_EQ(shown(), Qt::WaitCursor);
}
