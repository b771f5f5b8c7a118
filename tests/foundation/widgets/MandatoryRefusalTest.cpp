/*
 * Tests MandatoryFields::confirm, which refuses while a required field is empty. A field with a
 * refusal of its own gets it told through a message box, and focus moves there. A field without
 * one is refused with no box. Both tests catch boxes with MessageBoxes::setHook and clear the hook
 * at the end, so no later test inherits it.
 */
#include "DateEdit.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// Fields with a refusal of their own leave OK alone: confirm() tells the first
// empty field's refusal once and puts the focus there.
TEST(MandatoryRefusal, ConfirmTellsTheFirstEmptyFieldOnly)
{
    QDialog dialog;
    auto *ok = new QPushButton(QStringLiteral("&Übernehmen"), &dialog);
    auto *name = new QLineEdit(&dialog);
    auto *day = new DateEdit(&dialog);
    auto *required = new MandatoryFields(&dialog);
    // The name's refusal sets no icon, so only the date's Warning is marked with " !" by the hook.
    required->require(name, {.title = QStringLiteral("Namen?"), .text = QStringLiteral("Ein Name fehlt.")});
    required->require(day, {.icon = QMessageBox::Warning, .title = QStringLiteral("Datum?"),
                            .text = QStringLiteral("Es fehlt das Datum!")});
    QStringList shown;
    // Records each box as "title | text", plus " !" for a Warning, and answers 0 as the pressed
    // button.
    MessageBoxes::setHook([&shown](const MessageRequest &request) {
        shown << request.title + " | " + request.text + (request.icon == QMessageBox::Warning ? " !" : "");
        return 0;
    });

    struct Step
    {
        const char *name;
        QString nameText;
        QDate date;
        QStringList told;
        QWidget *focus;
    };
    // In "blanks count as empty" the date is filled but the name holds only spaces, so only the
    // name's refusal is told.
    const QList<Step> steps = {
        {"both empty", "", {}, {"Namen? | Ein Name fehlt."}, name},
        {"blanks count as empty", "   ", QDate(2024, 5, 4), {"Namen? | Ein Name fehlt."}, name},
        {"no date", "Bella", {}, {"Datum? | Es fehlt das Datum! !"}, day},
        {"both filled", "Bella", QDate(2024, 5, 4), {}, nullptr},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        name->setText(step.nameText);
        if (step.date.isValid())
            day->setDate(step.date);
        else
            day->clearDate();
        shown.clear();
        // Focus starts on OK each round, so when confirm() refuses nothing the expected focus
        // widget stays OK.
        ok->setFocus();
        // confirm() is expected to return true exactly when no refusal was told.
        EXPECT_EQ(required->confirm(), step.told.isEmpty());
        EXPECT_EQ(shown, step.told);
        EXPECT_EQ(dialog.focusWidget(), step.focus ? step.focus : ok);
        if (step.focus == name) {
            EXPECT_EQ(name->selectedText(), step.nameText) << "blanks ready to be typed over";
        }
        EXPECT_TRUE(ok->isEnabled()) << "OK is the dialog's own";
    }
    MessageBoxes::setHook({});
}

TEST(MandatoryRefusal, AFieldWithoutRefusalIsRefusedSilently)
{
    QPushButton ok;
    QLineEdit designation;
    // The gate's parent is the button itself rather than a dialog.
    MandatoryFields gate(&ok);
    gate.require(&designation);
    int boxes = 0;
    // The comma expression counts the box and still returns 0 as the pressed button.
    MessageBoxes::setHook([&boxes](const MessageRequest &) { return ++boxes, 0; });
    EXPECT_FALSE(gate.confirm());
    designation.setText(QStringLiteral("Stall 1"));
    EXPECT_TRUE(gate.confirm());
    EXPECT_EQ(boxes, 0);
    MessageBoxes::setHook({});
}
