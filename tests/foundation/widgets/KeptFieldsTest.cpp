#include "DateEdit.h"
#include "KeptFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A small form as an editor loads it: a phone, a date, a remark, a choice and a flag.
struct Form
{
    QWidget window;
    QLineEdit *phone = new QLineEdit(&window);
    DateEdit *date = new DateEdit(&window);
    QTextEdit *remark = new QTextEdit(&window);
    QComboBox *choice = new QComboBox(&window);
    QCheckBox *flag = new QCheckBox(&window);
    KeptFields fields;

    Form()
    {
        choice->setEditable(true);
        choice->addItems({"Heu", "Stroh"});
        fields.add(phone);
        fields.add(date);
        fields.add(remark);
        fields.add(choice);
        fields.add(flag);
        phone->setText("0421 1");
        date->setDateText("03.04.2024");
        remark->setPlainText("ruhig");
        choice->setEditText("Stroh");
        fields.keep();
        window.show();
    }
};

void emptyByKeys(QWidget *field)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
}

} // namespace

TEST(KeptFields, AnEditTypedOrTakenBackIsNoChange)
{
    Form form;
    EXPECT_FALSE(form.fields.changed());
    QTest::keyClick(form.phone, Qt::Key_End);
    QTest::keyClicks(form.phone, "2");
    EXPECT_TRUE(form.fields.changed(form.phone));
    QTest::keyClick(form.phone, Qt::Key_Backspace);
    EXPECT_FALSE(form.fields.changed());

    form.remark->setFocus();
    QTest::keyClicks(form.remark, "er Bock");
    EXPECT_TRUE(form.fields.changed());
    QTest::keyClick(form.remark, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.remark->toPlainText(), "ruhig");
    EXPECT_FALSE(form.fields.changed());

    QTest::mouseClick(form.flag, Qt::LeftButton);
    EXPECT_TRUE(form.fields.changed(form.flag));
    QTest::mouseClick(form.flag, Qt::LeftButton);
    EXPECT_FALSE(form.fields.changed());
}

// Untouched, a field hands on the stored value (written) or null (edited); an
// emptied one hands on the empty text that is not null, also where the widget
// reads as null (an emptied date, an amount with no stored form).
TEST(KeptFields, AnEmptiedFieldIsHandedOnAsClearedNeverAsNull)
{
    Form form;
    form.fields.keep(form.phone, "0421  1"); // stored otherwise than shown
    EXPECT_EQ(form.fields.written(form.phone), "0421  1");
    EXPECT_TRUE(form.fields.edited(form.phone).isNull());

    for (QWidget *field : {static_cast<QWidget *>(form.phone), form.date->findChild<QWidget *>("dateText"),
                           static_cast<QWidget *>(form.remark), static_cast<QWidget *>(form.choice->lineEdit())})
        emptyByKeys(field);
    form.date->clearDate();
    ASSERT_TRUE(form.date->dateText().isNull());
    for (const QObject *field : {static_cast<const QObject *>(form.phone), static_cast<const QObject *>(form.date),
                                 static_cast<const QObject *>(form.remark), static_cast<const QObject *>(form.choice)}) {
        EXPECT_TRUE(form.fields.changed(field));
        EXPECT_FALSE(form.fields.written(field).isNull());
        EXPECT_EQ(form.fields.written(field), "");
        EXPECT_FALSE(form.fields.edited(field).isNull());
    }
    EXPECT_FALSE(form.fields.written(form.phone, QString()).isNull()) << "a value read as null is cleared too";
    EXPECT_EQ(KeptValue("12.5", "12.50").written("12,75", "12.75"), "12.75");
}
