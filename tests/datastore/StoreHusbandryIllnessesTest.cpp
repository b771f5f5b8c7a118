/*
 * Checks how the husbandry group stores illnesses in ill.dbf and their treatments in idau.dbf.
 * Each test adds rows through group(), reads them back through the getters and compares raw
 * columns with dbfRows. The illness and treatment helpers build a fixed record for animal "12", so
 * a test changes only the key, date, duration or end it needs. The two illness reads differ:
 * getKrankheit keeps the memo's line breaks, while getKrankheitenOfTier joins them onto one line.
 * Deleting an illness also removes the treatment whose KID names it, and deleting an unknown key
 * must leave every byte of the files unchanged.
 */
#include "HusbandryGroupFixture.h"

#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "ProgramSettings.h"

#include <QFile>

namespace {

using KrankheitTest = HusbandryGroupTest;

// Builds an illness of animal "12" with a two-line memo. The date defaults to a day-month-year
// text, and passing a null QString makes an illness without a date.
KRANKHEIT_ illness(const QString &id, const QString &date = "03.04.2024")
{
    KRANKHEIT_ k;
    k.id = id;
    k.tid = "12";
    k.dateText = date;
    k.bem = "Husten\nund Schnupfen";
    k.azid = "4";
    k.med = "Tee";
    return k;
}

// Builds a treatment tied to the illness key through kid. Its end defaults to 1 Feb 2024, and a
// null QDate leaves END blank, as ChangingATreatmentOverwritesItOrAppendsOne checks.
MEDIKATION_ treatment(const QString &illness, int days, const QDate &end = QDate(2024, 2, 1))
{
    MEDIKATION_ m;
    m.tid = "12";
    m.dos = "2x täglich";
    m.dauer = days;
    m.kid = illness;
    m.ok = "ja";
    m.arzn = "Baytril";
    m.end = end;
    return m;
}

} // namespace

// The editor's read keeps the memo's lines; the animal's list reads it on one line.
TEST_F(KrankheitTest, AnIllnessReadsBackAsStoredWithTheStoresSpecies)
{
    // The default species is set before the add so the ART column can be seen to carry "3",
    // although the record built by illness sets no such value.
    core().setDefaultSpecies("3");
    group().addKrankheit(illness("k1"));
    const KRANKHEIT_ read = group().getKrankheit("k1");
    EXPECT_EQ(read.id, "k1");
    EXPECT_EQ(read.tid, "12");
    EXPECT_EQ(read.dateText, "03.04.2024");
    EXPECT_EQ(read.bem, "Husten\nund Schnupfen");
    EXPECT_EQ(read.azid, "4");
    EXPECT_EQ(read.med, "Tee");
    // This read fills only dateText; the parsed date stays null, unlike the list read in the third
    // test.
    EXPECT_TRUE(read.date.isNull());
    EXPECT_EQ(group().getKrankheitenOfTier("12").value(0).bem, "Husten und Schnupfen");
    // DATE is stored in ISO form, 2024-04-03, although the record gave the dotted text.
    EXPECT_EQ(dbfRows("ill.dbf", {"ID", "TID", "DATE", "ART"}), QStringList{"k1|12|2024-04-03|3"});
    // An unknown key yields a default-constructed record.
    EXPECT_EQ(group().getKrankheit("k2"), KRANKHEIT_());
}

TEST_F(KrankheitTest, AnIllnessWithoutDateAndAChangedOneReadBack)
{
    // A null date text reads back as an empty one.
    group().addKrankheit(illness("k1", QString()));
    EXPECT_EQ(group().getKrankheit("k1").dateText, "");
    KRANKHEIT_ changed = illness("k1", "05.06.2024");
    // Clearing med checks that modKrankheit writes an empty field rather than keeping the old
    // "Tee".
    changed.med = QString();
    group().modKrankheit(changed);
    EXPECT_EQ(group().getKrankheit("k1").dateText, "05.06.2024");
    EXPECT_EQ(group().getKrankheit("k1").med, "");
    // k9 has no row, so modKrankheit neither appends it nor touches k1.
    group().modKrankheit(illness("k9"));
    EXPECT_EQ(dbfRows("ill.dbf", {"ID"}), QStringList{"k1"}) << "an unknown ID changes nothing";
}

TEST_F(KrankheitTest, TheIllnessesOfAnAnimalAreListedWithTheirDatesInTheUsersFormat)
{
    // With the user's date picture set to ISO, the input text "2008-03-03" is accepted, and the
    // list returns it in that picture together with a parsed QDate.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    group().addKrankheit(illness("k1", "2008-03-03"));
    KRANKHEIT_ other = illness("k2", "2008-03-04");
    other.tid = "13";
    group().addKrankheit(other);
    // k3 has no date but still belongs to animal 12, so the list holds k1 and k3 and leaves out k2
    // of animal 13.
    group().addKrankheit(illness("k3", QString()));
    const QList<KRANKHEIT_> list = group().getKrankheitenOfTier("12");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].id, "k1");
    EXPECT_EQ(list[0].dateText, "2008-03-03");
    EXPECT_EQ(list[0].date, QDate(2008, 3, 3));
    // The list read joins the memo's two lines with a space.
    EXPECT_EQ(list[0].bem, "Husten und Schnupfen");
    EXPECT_EQ(list[0].azid, "4");
    EXPECT_EQ(list[1].id, "k3");
    EXPECT_TRUE(list[1].date.isNull());
    EXPECT_EQ(list[1].dateText, "");
}

TEST_F(KrankheitTest, ATreatmentEndIsStoredByItsOwnPictureWhateverTheUsersDateFormat)
{
    // Even with the ISO user picture set, END is written from the QDate, so the stored column does
    // not depend on the display setting.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    group().addMedikation(treatment("k1", 14));
    EXPECT_EQ(dbfRows("idau.dbf", {"KID", "DAUER", "END"}), QStringList{"k1|14|2024-02-01"});
    const MEDIKATION_ read = group().getMedikation("k1");
    EXPECT_EQ(read.dauer, 14);
    EXPECT_EQ(read.kid, "k1");
    EXPECT_EQ(read.arzn, "Baytril");
    EXPECT_EQ(read.dos, "2x täglich");
    EXPECT_EQ(read.end, QDate(2024, 2, 1));
}

// A treatment read and written back keeps its stored duration, whatever the
// number reads as, and its last day.
TEST_F(KrankheitTest, ATreatmentWrittenBackAsReadStaysByteForByte)
{
    // dauer is 0 and dauerText is set: DAUER is written from the text, so a non-integer "12,5
    // Tage" is stored as given.
    MEDIKATION_ stored = treatment("k1", 0);
    stored.dauerText = "12,5 Tage";
    group().addMedikation(stored);
    const QStringList before = dbfRows("idau.dbf", {"KID", "DAUER", "END", "OK"});
    EXPECT_EQ(before, QStringList{"k1|12,5 Tage|2024-02-01|ja"});
    MEDIKATION_ read = group().getMedikation("k1");
    EXPECT_EQ(read.dauerText, "12,5 Tage");
    // Writing back the record as read must not rewrite DAUER from dauer 0; the rows stay equal to
    // those taken before.
    group().modMedikation(read);
    EXPECT_EQ(dbfRows("idau.dbf", {"KID", "DAUER", "END", "OK"}), before);
    // Once dauerText is cleared, the integer dauer is written, so 3 replaces the text.
    read.dauerText = QString();
    read.dauer = 3;
    group().modMedikation(read);
    EXPECT_EQ(dbfRows("idau.dbf", {"KID", "DAUER", "END", "OK"}), QStringList{"k1|3|2024-02-01|ja"});
}

TEST_F(KrankheitTest, ChangingATreatmentOverwritesItOrAppendsOne)
{
    // The first modMedikation on a key without a row appends one; the second overwrites it,
    // leaving one row with DAUER 10 and a blank END from the null date.
    group().modMedikation(treatment("k1", 7));
    group().modMedikation(treatment("k1", 10, QDate()));
    EXPECT_EQ(dbfRows("idau.dbf", {"KID", "DAUER", "END"}), QStringList{"k1|10|"});
}

TEST_F(KrankheitTest, DeletingAnIllnessRemovesItsTreatment)
{
    // Two illnesses each get a treatment, so the delete can be seen to hit only k1's rows in both
    // tables.
    for (const QString &id : QStringList{"k1", "k2"}) {
        group().addKrankheit(illness(id));
        group().addMedikation(treatment(id, 5));
    }
    group().delKrankheit("k1");
    EXPECT_EQ(dbfRows("ill.dbf", {"ID"}), QStringList{"k2"});
    EXPECT_EQ(dbfRows("idau.dbf", {"KID"}), QStringList{"k2"});
    // After the delete, reading k1's treatment yields a default record.
    EXPECT_EQ(group().getMedikation("k1"), MEDIKATION_());
}

TEST_F(KrankheitTest, DeletingAnUnknownIllnessLeavesBothTablesUntouched)
{
    group().addKrankheit(illness("k1"));
    group().addMedikation(treatment("k1", 5));
    group().addMedikation(treatment("k7", 5)); // a treatment whose illness is gone
    // Reads a whole file, or empty bytes if it cannot be opened, so the comparison also covers the
    // memo file ill.fpt.
    const auto bytes = [this](const QString &name) {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QStringList files{"ill.dbf", "ill.fpt", "idau.dbf"};
    QList<QByteArray> before;
    for (const QString &name : files)
        before.append(bytes(name));
    // k7 has a treatment but no illness row; the delete must leave all three files unchanged,
    // including k7's treatment, which the last check still finds.
    group().delKrankheit("k7");
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(bytes(files[i]), before[i]) << files[i].toStdString();
    EXPECT_EQ(dbfRows("idau.dbf", {"KID"}), (QStringList{"k1", "k7"}));
}
