#include "StoredSpinBox.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A box of the cage dialog's kind: 1 to 200 litres.
struct Litres
{
    Litres()
    {
        box.setRange(1, 200);
        box.setSuffix(QStringLiteral(" Liter"));
        box.setLocale(QLocale(QLocale::German));
        box.show();
    }
    QString shown() const { return box.findChild<QLineEdit *>()->text(); }
    // As when the focus leaves the box.
    void leave()
    {
        box.interpretText();
        QCoreApplication::processEvents();
    }

    StoredSpinBox box;
};

struct StoredCase
{
    const char *stored;
    const char *shown;
    int number;
};

} // namespace

// What a table holds is shown whole and, left alone, written back as it was,
// also after the box had the focus and lost it again.
TEST(StoredSpinBox, ShowsAndKeepsWhatTheTableHolds)
{
    const QList<StoredCase> cases{
        {"120", "120 Liter", 120},          {"250", "250 Liter", 250},  {"0", "0 Liter", 0},
        {"  7 ", "7 Liter", 7},             {"1234.5", "1234.5", 1234}, {"1.000", "1.000", 1},
        {"Sieger", "Sieger", 0},            {"", "1 Liter", 1},
    };
    for (const StoredCase &c : cases) {
        SCOPED_TRACE(c.stored);
        Litres litres;
        litres.box.setStored(QString::fromUtf8(c.stored));
        EXPECT_EQ(litres.shown(), QString::fromUtf8(c.shown));
        EXPECT_EQ(litres.box.number(), c.number);
        litres.box.setFocus();
        litres.leave();
        EXPECT_FALSE(litres.box.isChanged());
        EXPECT_EQ(litres.box.written(), QString::fromUtf8(c.stored));
        EXPECT_GE(litres.box.maximumWidth(), litres.box.sizeHint().width()) << "never cut";
    }
}

TEST(StoredSpinBox, WritesWhatTheUserTyped)
{
    for (const char *stored : {"1234.5", "250", ""}) {
        SCOPED_TRACE(stored);
        Litres litres;
        litres.box.setStored(QString::fromUtf8(stored));
        litres.box.setFocus();
        QTest::keyClick(&litres.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&litres.box, QStringLiteral("85"));
        litres.leave();
        EXPECT_TRUE(litres.box.isChanged());
        EXPECT_EQ(litres.box.written(), "85");
        EXPECT_EQ(litres.box.number(), 85);
        EXPECT_EQ(litres.shown(), "85 Liter");
    }
}

// Stepping away and back to the value it was shown with is no change.
TEST(StoredSpinBox, SteppedBackItKeepsTheStoredText)
{
    Litres litres;
    litres.box.setStored(QStringLiteral("Sieger"));
    litres.box.setFocus();
    QTest::keyClick(&litres.box, Qt::Key_Up);
    EXPECT_EQ(litres.shown(), "1 Liter");
    EXPECT_EQ(litres.box.written(), "1");
    QTest::keyClick(&litres.box, Qt::Key_Down);
    EXPECT_EQ(litres.shown(), "Sieger");
    EXPECT_EQ(litres.box.written(), "Sieger");
}

// A box that never showed a stored value writes what it holds.
TEST(StoredSpinBox, AFreshBoxWritesItsValue)
{
    Litres litres;
    EXPECT_EQ(litres.box.written(), "1");
    EXPECT_TRUE(litres.box.isChanged());
}
