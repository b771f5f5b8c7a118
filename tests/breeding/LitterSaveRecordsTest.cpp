/*
 * Golden-record tests that drive LitterDlg as a user would, once for a new litter and once for
 * Bella's 2025 litter. They snapshot every table file just before ok_pressed and list afterwards
 * the rows each table lost and gained, followed by the studbook rule setting. The expected lines
 * name keys through placeholders ({L}, {Bella}, {Bruno}, {Cleo}) that expected() fills in, so the
 * lists do not depend on generated IDs. Any extra, missing or changed row in any table fails the
 * comparison, and the failure message prints the full list written.
 */
#include "LitterFixture.h"
#include "StoreHusbandry.h"

#include "AppPaths.h"
#include "BemseFrame.h"
#include "BemseWidget.h"
#include "DateEdit.h"
#include "DbfRows.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "JungWaageWidget.h"
#include "LitterDlg.h"
#include "LitterYoungForm.h"
#include "LitterYoungPage.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "TableWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>

// Every record a litter save writes, as rows of the table files: a save must
// go on writing exactly these.
namespace {

class LitterSaveRecordsTest : public BellaLitterTest
{
protected:
    void SetUp() override
    {
        BellaLitterTest::SetUp();
        // The rule is set to a known value so that the ear mark the dialog computes and the rule
        // line at the end of changes() are the same on each run.
        ProgramSettings::instance().writeString(SettingId::GeneaOver, "ZB<123:7#0>");
    }

    // Reads every table file of the data folder as rows; m_before keeps such a snapshot for
    // changes() to compare with.
    static QMap<QString, QStringList> tables() { return dbfFolderRows(AppPaths::instance().basePath()); }

    // The rows written since tables were last read: removed ("-") and added
    // ("+"), table by table; then the studbook rule.
    QStringList changes() const
    {
        // Tables found only before or only after are both included, so a table that disappears or
        // appears still shows its rows.
        const QMap<QString, QStringList> after = tables();
        QStringList names = after.keys() + m_before.keys();
        names.removeDuplicates();
        names.sort();
        QStringList lines;
        for (const QString &table : std::as_const(names)) {
            // A row is matched against the earlier rows by count, not by set: with earlier rows
            // ["a", "a"] and later ["a"], one "a" is left over and listed as "-a". Rows that match
            // nothing are listed as "+".
            QStringList removed = m_before.value(table);
            QStringList added;
            for (const QString &row : after.value(table)) {
                if (!removed.removeOne(row))
                    added.append(row);
            }
            // Within a table, removed rows come before added ones, each in table order; tables are
            // sorted by name, which gives the expected lists their fixed order.
            for (const QString &row : std::as_const(removed))
                lines.append(table + " -" + row);
            for (const QString &row : std::as_const(added))
                lines.append(table + " +" + row);
        }
        // The rule setting is appended last, so a test also checks whether the save moved the
        // studbook rule on.
        lines.append("rule " + ProgramSettings::instance().readString(SettingId::GeneaOver));
        return lines;
    }

    // The expected lines with the keys of the herd put in for their names.
    QStringList expected(const QString &litter, QStringList lines) const
    {
        for (QString &line : lines) {
            // {L} is replaced first, so the litter key can be filled in before the herd's names.
            line.replace("{L}", litter);
            line.replace("{Bella}", m_bella);
            line.replace("{Bruno}", m_bruno);
            line.replace("{Cleo}", m_cleo);
        }
        return lines;
    }

    // Finds a young's row in the list by the text of its number column; it gives -1 when no row
    // has that number.
    static int rowOf(const LitterDlg &dialog, const QString &number)
    {
        for (int row = 0; row < dialog.youngPage()->model()->rowCount(); ++row) {
            if (dialog.youngPage()->model()->item(row, LitterYoungPage::NumberColumn)->text() == number)
                return row;
        }
        return -1;
    }

    QMap<QString, QStringList> m_before;
};

} // namespace

TEST_F(LitterSaveRecordsTest, ANewLitter)
{
    // An empty litter ID opens the dialog for a new litter of the current stock animal, Bella.
    LitterDlg dialog(nullptr, QString());
    dialog.partnerList()->setCurrentText("Bruno");
    dialog.dateField()->setDateText("01.06.2025");
    dialog.designationField()->setText("A-Wurf");

    dialog.youngPage()->newBaby();
    dialog.youngPage()->form()->nameField()->setText("Anton");
    // Index 1 of the sex list gives "männlich" in Anton's litanim row, 3 gives "Kastrat" for
    // Berta, and 0 gives "weiblich" for Dora.
    dialog.youngPage()->form()->sexField()->setCurrentIndex(1);
    dialog.youngPage()->form()->weightField()->setValue(80);
    // Computes Anton's ear mark from the rule set in SetUp; his litanim row then carries "ZB7".
    dialog.youngPage()->calcOhrmarke();
    dialog.youngPage()->form()->buyerList()->setCurrentText("Meier");
    dialog.youngPage()->form()->handOverField()->setDateText("09.06.2025");
    // A comma price of "12,50" is written to Anton's row as 12.5.
    dialog.youngPage()->form()->priceField()->setText("12,50");
    dialog.youngPage()->form()->handOverRemarkField()->setPlainText("mit Futter");
    dialog.youngPage()->form()->defectsField()->setPlainText("Knick im Ohr");
    dialog.youngPage()->form()->eyesField()->setCurrentText("rot");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));

    dialog.youngPage()->newBaby();
    dialog.youngPage()->form()->nameField()->setText("Berta");
    dialog.youngPage()->form()->sexField()->setCurrentIndex(3);
    dialog.youngPage()->form()->castrationField()->setDateText("05.06.2025");
    dialog.youngPage()->form()->weightField()->setValue(70);
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));

    dialog.youngPage()->newBaby();
    dialog.youngPage()->form()->nameField()->setText("Cäsar");
    // A stillborn young gets no sex and "Totgeburt" as its cause, with the litter date as death
    // date in its row.
    dialog.youngPage()->form()->stillbornBox()->click();
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));

    dialog.youngPage()->newBaby();
    dialog.youngPage()->form()->nameField()->setText("Dora");
    dialog.youngPage()->form()->sexField()->setCurrentIndex(0);
    // Dora's buyer is a name not yet known, so the save must create it: the expected rows hold a
    // new export row 3 "Neukunde", and the inforp counters for litters and buyers each move by
    // one.
    dialog.youngPage()->form()->buyerList()->addItem("Neukunde");
    dialog.youngPage()->form()->buyerList()->setCurrentText("Neukunde");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));

    dialog.remarks()->remarkField()->setPlainText("ruhiger Wurf");
    // frames()[1] is the second young's remark, written to the littername row of j2; the litter's
    // own remark goes to the row keyed by the litter.
    dialog.remarks()->frames()[1]->remarkField()->setPlainText("frisst gut");
    // Row 3, column 0 of the weighing table is Dora's birth weight, 65; Cäsar, with no weight
    // typed, is written with 0.
    dialog.weighing()->table()->item(3, 0)->setText("65");
    // The snapshot is taken only now, so the rows counted are those the OK press writes, not the
    // herd built in SetUp.
    m_before = tables();
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const QStringList written = changes();
    EXPECT_EQ(written, expected(dialog.litterId(), {"bem2.dbf +{L}j1E|Knick im Ohr",
                                                    "export.dbf +3|Neukunde||||||||||||",
                                                    "inforp.dbf -WURF_ID|4",
                                                    "inforp.dbf -ABNEHMER_ID|3",
                                                    "inforp.dbf +WURF_ID|5",
                                                    "inforp.dbf +ABNEHMER_ID|4",
                                                    "inforp.dbf +{L}j2|05.06.2025§§",
                                                    "juwa.dbf +{L}|01.06.2025",
                                                    "juwati.dbf +{L}j101.06.2025|{L}j1|{L}|2025-06-01|80",
                                                    "juwati.dbf +{L}j201.06.2025|{L}j2|{L}|2025-06-01|70",
                                                    "juwati.dbf +{L}j301.06.2025|{L}j3|{L}|2025-06-01|0",
                                                    "juwati.dbf +{L}j401.06.2025|{L}j4|{L}|2025-06-01|65",
                                                    "litanim.dbf +{L}|{L}j1|Anton|männlich|||ZB7|01.06.2025||12.5|mit "
                                                    "Futter|1|2025-06-09|||2025-06-01||3",
                                                    "litanim.dbf "
                                                    "+{L}|{L}j2|Berta|Kastrat||||01.06.2025||||||||2025-06-01||3",
                                                    "litanim.dbf "
                                                    "+{L}|{L}j3|Cäsar|||||01.06.2025||||||2025-06-01|Totgeburt|2025-06-"
                                                    "01||3",
                                                    "litanim.dbf "
                                                    "+{L}|{L}j4|Dora|weiblich||||01.06.2025||||3||||2025-06-01||3",
                                                    "litcolbas.dbf +{L}j1||unbekannt||||rot",
                                                    "litcolbas.dbf +{L}j2||unbekannt||||",
                                                    "litcolbas.dbf +{L}j3||unbekannt||||",
                                                    "litcolbas.dbf +{L}j4||unbekannt||||",
                                                    "litter.dbf +{L}|{Bella}|{Bruno}|2025-06-01|3",
                                                    "littername.dbf +{L}|A-Wurf|||ruhiger Wurf",
                                                    "littername.dbf +{L}j1||||",
                                                    "littername.dbf +{L}j2||||frisst gut",
                                                    "littername.dbf +{L}j3||||",
                                                    "littername.dbf +{L}j4||||",
                                                    "staaddbas.dbf +{L}j1|SkSk BdBd|||||",
                                                    "staaddbas.dbf +{L}j2|SkSk BdBd|||||",
                                                    "staaddbas.dbf +{L}j3|SkSk BdBd|||||",
                                                    "staaddbas.dbf +{L}j4|SkSk BdBd|||||",
                                                    "rule ZB<123:9#0>"}))
        << written.join("\n").toStdString();
}

// The young's birth weighings go into juwati under the young's key followed by the date, so moving
// the litter date re-keys them.
TEST_F(LitterSaveRecordsTest, AnEditedLitter)
{
    // Two weighing days are stored for the litter, with weights for young 1 on both days and for
    // young 2 on the first day, so that moving the birth day re-keys rows while the later day
    // stays.
    store().husbandry().addJungWaageDaten({m_late, {"01.03.2025", "15.03.2025"}});
    for (const QStringList &w :
         QList<QStringList>{{"1", "01.03.2025", "90"}, {"1", "15.03.2025", "150"}, {"2", "01.03.2025", "95"}}) {
        JUNGWAAGE_ weight;
        weight.tid = m_late + "j" + w[0];
        weight.id = weight.tid + w[1];
        weight.wid = m_late;
        weight.dateText = w[1];
        weight.gramm = w[2];
        store().husbandry().addJungWaage(weight);
    }
    LitterDlg dialog(nullptr, m_late);
    // Moving the date from 01.03.2025 to 02.03.2025 rewrites the litter row, the weighing days,
    // the birth weighing rows of every young, and the birth date of Cleo, the stock animal linked
    // to young 3.
    dialog.dateField()->setDateText("02.03.2025");
    dialog.designationField()->setText("B-Wurf");

    // Young 4 is one of Meier's reservations; marking it later dead on 01.05.2025 removes its
    // have.dbf row.
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "4"), 0));
    dialog.youngPage()->form()->laterDeadBox()->click();
    dialog.youngPage()->form()->causeField()->setText("Krankheit");
    dialog.youngPage()->form()->deathField()->setDateText("01.05.2025");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));

    // Young 6 is a castrate, so the castration date is written to inforp, the defects to bem2
    // under the key with "E", and the weight of 75 to its birth weighing.
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "6"), 0));
    dialog.youngPage()->form()->castrationField()->setDateText("01.05.2025");
    dialog.youngPage()->form()->weightField()->setValue(75);
    dialog.youngPage()->form()->defectsField()->setPlainText("Wirbel");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));

    // Deleting young 9 leaves its litanim row removed without a replacement, and it gets no
    // weighing row on the new date.
    dialog.youngPage()->fullList()->setCurrentIndex(dialog.youngPage()->model()->index(rowOf(dialog, "9"), 0));
    dialog.youngPage()->delBaby();

    // The new young takes the next free number, 12, and gets colour, extras and remark rows, as
    // every young of a new litter does.
    dialog.youngPage()->newBaby();
    dialog.youngPage()->form()->nameField()->setText("Zwölf");
    dialog.youngPage()->form()->sexField()->setCurrentIndex(0);
    dialog.youngPage()->form()->weightField()->setValue(95);
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));

    JungWaageWidget *weighing = dialog.weighing();
    // Cell (1, 1) is young 2 on 15.03.2025; typing 170 adds that weighing row, which did not exist
    // before.
    weighing->table()->item(1, 1)->setText("170");
    // The cell menu is opened on young 1's 15.03.2025 cell before the weighing action runs; young
    // 1's litanim row then carries 15.03.2025.
    weighing->popTheContextMenu(QPoint(1, 1), weighing->table()->item(0, 1));
    weighing->cellMenu()->hide();
    weighing->doAbsetzgewicht();

    dialog.remarks()->remarkField()->setPlainText("lebhafter Wurf");
    // Only young 1's remark is typed, so of the young already in the litter only j1 gets a
    // littername row.
    dialog.remarks()->frames()[0]->remarkField()->setPlainText("die Erste");
    m_before = tables();
    // With the answer queue empty, the box asking about the stock young gets 0.
    dialog.ok_pressed(); // "&Ja" to moving the stock young's birth date
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const QStringList written = changes();
    // What the dialog left as it was gets no row: the edited young 4 and 6 no
    // colour, extras or remark rows, the young whose remarks were not touched no remark rows.
    EXPECT_EQ(written, expected(m_late, {"basis.dbf -{Cleo}|Cleo|||weiblich|||3|-1,-1|1|||-1||||",
                                         "basis.dbf +{Cleo}|Cleo|||weiblich|2025-03-02||3|-1,-1|1|||-1||||",
                                         "bem2.dbf +{L}j6E|Wirbel",
                                         "have.dbf -{L}j4|1|1|||0",
                                         "inforp.dbf +{L}j6|01.05.2025§§",
                                         "juwa.dbf -{L}|01.03.2025§15.03.2025",
                                         "juwa.dbf +{L}|02.03.2025§15.03.2025",
                                         "juwati.dbf -{L}j101.03.2025|{L}j1|{L}|2025-03-01|90",
                                         "juwati.dbf -{L}j201.03.2025|{L}j2|{L}|2025-03-01|95",
                                         "juwati.dbf +{L}j102.03.2025|{L}j1|{L}|2025-03-02|90",
                                         "juwati.dbf +{L}j202.03.2025|{L}j2|{L}|2025-03-02|95",
                                         "juwati.dbf +{L}j302.03.2025|{L}j3|{L}|2025-03-02|",
                                         "juwati.dbf +{L}j402.03.2025|{L}j4|{L}|2025-03-02|", // no weight typed
                                         "juwati.dbf +{L}j502.03.2025|{L}j5|{L}|2025-03-02|",
                                         "juwati.dbf +{L}j602.03.2025|{L}j6|{L}|2025-03-02|75",
                                         "juwati.dbf +{L}j702.03.2025|{L}j7|{L}|2025-03-02|",
                                         "juwati.dbf +{L}j802.03.2025|{L}j8|{L}|2025-03-02|",
                                         "juwati.dbf +{L}j1002.03.2025|{L}j10|{L}|2025-03-02|",
                                         "juwati.dbf +{L}j1102.03.2025|{L}j11|{L}|2025-03-02|",
                                         "juwati.dbf +{L}j1202.03.2025|{L}j12|{L}|2025-03-02|95",
                                         "juwati.dbf +{L}j215.03.2025|{L}j2|{L}|2025-03-15|170",
                                         "litanim.dbf -{L}|{L}j1|Junges 1|weiblich||||||||||||||3",
                                         "litanim.dbf -{L}|{L}j2|Junges 2|männlich||||||||||||||3",
                                         "litanim.dbf -{L}|{L}j3|Junges 3|weiblich|||||||||||||3|3",
                                         "litanim.dbf -{L}|{L}j4|Junges 4|männlich||||||||||||||3",
                                         "litanim.dbf -{L}|{L}j5|Junges 5|weiblich||||||||||||||3",
                                         "litanim.dbf -{L}|{L}j6|Junges 6|Kastrat||||||||||||||3",
                                         "litanim.dbf -{L}|{L}j7|Junges 7|männlich||||||||2|2025-05-10|||||3",
                                         "litanim.dbf -{L}|{L}j8|Junges "
                                         "8|weiblich|||||||||2025-05-10|2025-06-20||||3",
                                         "litanim.dbf -{L}|{L}j9|Junges 9|weiblich|||||||||||Krankheit|||3",
                                         "litanim.dbf -{L}|{L}j10|Junges "
                                         "10|männlich||||||||||2025-03-01|Totgeburt|||3",
                                         "litanim.dbf -{L}|{L}j11|Junges "
                                         "11|weiblich||||||||2|2025-08-01|||||3",
                                         "litanim.dbf +{L}|{L}j1|Junges "
                                         "1|weiblich||15.03.2025||02.03.2025||||||||||3",
                                         "litanim.dbf +{L}|{L}j2|Junges 2|männlich||||02.03.2025||||||||||3",
                                         "litanim.dbf +{L}|{L}j3|Junges 3|weiblich||||02.03.2025|||||||||3|3",
                                         "litanim.dbf +{L}|{L}j4|Junges "
                                         "4|männlich||||02.03.2025||||||2025-05-01|Krankheit|2025-03-02||3",
                                         "litanim.dbf +{L}|{L}j5|Junges 5|weiblich||||02.03.2025||||||||||3",
                                         "litanim.dbf +{L}|{L}j6|Junges "
                                         "6|Kastrat||||02.03.2025||||||||2025-03-02||3",
                                         "litanim.dbf +{L}|{L}j7|Junges "
                                         "7|männlich||||02.03.2025||||2|2025-05-10|||||3",
                                         "litanim.dbf +{L}|{L}j8|Junges "
                                         "8|weiblich||||02.03.2025|||||2025-05-10|2025-06-20||||3",
                                         "litanim.dbf +{L}|{L}j10|Junges "
                                         "10|männlich||||02.03.2025||||||2025-03-01|Totgeburt|||3",
                                         "litanim.dbf +{L}|{L}j11|Junges "
                                         "11|weiblich||||02.03.2025||||2|2025-08-01|||||3",
                                         "litanim.dbf "
                                         "+{L}|{L}j12|Zwölf|weiblich||||02.03.2025||||||||2025-03-02||3",
                                         "litcolbas.dbf +{L}j12||unbekannt||||",
                                         "litter.dbf -{L}|{Bella}|{Bruno}|2025-03-01|3",
                                         "litter.dbf +{L}|{Bella}|{Bruno}|2025-03-02|3",
                                         "littername.dbf +{L}|B-Wurf|||lebhafter Wurf",
                                         "littername.dbf +{L}j1||||die Erste",
                                         "littername.dbf +{L}j12||||",
                                         "staaddbas.dbf +{L}j12|SkSk BdBd|||||",
                                         "rule ZB<123:7#0>"}))
        << written.join("\n").toStdString();
}
