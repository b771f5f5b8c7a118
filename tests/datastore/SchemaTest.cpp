/*
 * Checks the table files against a fixed expected layout. Opening an empty folder creates the
 * start-up tables and seeds origin.dbf exactly once. Opening every optional group then yields all
 * 51 tables, whose fields are read back by the Python dbfread library and compared with Layouts.
 * Each index file's tag names are compared both with an external index_dump listing and with what
 * xbase::Table reads, the latter including the unique flags. Layouts is the single source of the
 * expected files for all these checks.
 */
#include "StoreFixture.h"

#include "Table.h"

#include <QDir>
#include <QProcess>

namespace {

using Id = ObjectDataStore::TableId;

// One table file and its expected fields and tags, written as comma-and-space separated text.
struct TableLayout
{
    const char *file;
    const char *fields; // name, type and stored width, in file order
    const char *tags;   // stored tag names in creation order; "!" marks a unique tag
};

// The table files are a fixed format: every field and tag of every table.
const TableLayout Layouts[] = {
    {"addadd.dbf", "ID C7, BEZ C30, ANREDE C15, VORNAME C30, NACHNAME C30, STRASSE C30, PLZ C5, ORT C30, TELP C20, TELD C20, FAX C20, MAIL C30, HTTP C30, BEM M10",
     "NAME TAG, BEZ TAG, ORT TAG, ID TAG!, PLZ TAG"},
    {"address_add.dbf", "ID C7, ADDR M10",
     "ID TAG!"},
    {"artman.dbf", "ID C7, BEZ C50, MENGE C20, SUFFIX C30, PREIS C20, NACH C1, MINDEST C10, HAENDLER C7, X2 C40, KAT C50, DESC M10",
     "BEZ TAG, NACH TAG, KAT TAG, ID TAG!"},
    {"ausbu.dbf", "ID C7, X1 C50, X3 C30, MENGE C20, SUFFIX C30, PREIS C20, HANDLER C7, DATUM D8, POSID C7, X2 C40, DESC M10, KORR C1",
     "DATUM TAG, POS TAG, HANDLER TA, PREIS TAG, ID TAG!"},
    {"azt.dbf", "ID C7, BEZ C30, ANREDE C15, VORNAME C30, NACHNAME C30, STRASSE C30, PLZ C5, ORT C30, TELP C20, TELD C20, FAX C20, MAIL C30, HTTP C30, BEM M10",
     "NAME TAG, BEZ TAG, ORT TAG, ID TAG!, PLZ TAG"},
    {"backrev.dbf", "ID C7, TID C7, ZAM D8, ZPREIS C8, AM D8, PREIS C8, AN C7, BEM M10",
     "ID TAG!, TID TAG"},
    {"basis.dbf", "ID C7, NAME C50, CLAN C50, LINIE C30, SEX C8, BIRTH D8, HERKUNFT C40, SPECIES C7, PIX C60, STATUS C2, BECKEN C7, ZL C7, COLOR C60, CODE C50, SPOT C1, EYES C15, WID C7",
     "NAME TAG, SEX TAG, STATUS TAG, ID TAG, BECKEN TAG, COLOR TAG, HER TAG"},
    {"bem.dbf", "ID C7, BEM M10",
     "ID TAG!"},
    {"bem2.dbf", "ID C7, BEM M10",
     "ID TAG!"},
    {"bestman.dbf", "ID C7, MENGE C20, SUFFIX C30, WERT C20, NACH C1, X1 C10, X2 C7, X3 C50, DESC M10",
     "X1 TAG, NACH TAG, ID TAG!"},
    {"colbas.dbf", "ID C7, RASSE C60, FARBE C60, ZEICHNUNG C60, RCODE C60, FCODE C60, ZCODE C60",
     "RASSE TAG, FARBE TAG, ZEICHNUNG, ID TAG"},
    {"container.dbf", "ID C7, BEZ C30, BIG C30, MENGE C30, CLEAN D8, CYCLUS C20, NEXTCLEAN D8",
     "ID TAG!, BEZ TAG, CLEAN TAG"},
    {"diai.dbf", "ID C8, TG C10, BEZ C50, DATE C20, DESC M10",
     "TG TAG, DATE TAG, ID TAG!"},
    {"dtw.dbf", "ID C7, KURZ C30, PRIO C2, DATE D8, KAT C20, TIME C5, DID C15, BEM M10",
     "ID TAG, PRIO TAG, DATE TAG, KAT TAG, KURZ TAG, DID TAG!"},
    {"einbu.dbf", "ID C7, VERBRAUCH C1, X3 C30, MENGE C20, SUFFIX C30, PREIS C20, KUNDE C7, DATUM D8, POSID C7, X2 C40, DESC M10, KORR C1",
     "DATUM TAG, POS TAG, KUNDE TAG, PREIS TAG, ID TAG!"},
    {"export.dbf", "ID C7, BEZ C30, ANREDE C15, VORNAME C30, NACHNAME C30, STRASSE C30, PLZ C5, ORT C30, TELP C20, TELD C20, FAX C20, MAIL C30, HTTP C30, BEM M10",
     "BEZ TAG, ID TAG!, PLZ TAG"},
    {"favbas.dbf", "RASSE C70, FARBE C70, ZEICHNUNG C70, RCODE C70, FCODE C70, ZCODE C70",
     "RASSE TAG, FARBE TAG"},
    {"fmpho.dbf", "ID C10, P1 M10, P2 M10, P3 M10, P4 M10, P5 M10, P6 M10, P7 M10, P8 M10, T1 C45, T2 C45, T3 C45, T4 C45, T5 C45, T6 C45, T7 C45, T8 C45",
     "ID TAG"},
    {"frecolbas.dbf", "ID C7, RASSE C60, FARBE C60, ZEICHNUNG C60, RCODE C60, FCODE C60, ZCODE C60",
     "RASSE TAG, FARBE TAG, ZEICHNUNG, ID TAG!"},
    {"fwf.dbf", "ID C7, DATE D8, COUNT C30, S1 C80, S2 C80",
     "ID TAG!"},
    {"geneal1.dbf", "ID C7, M C7, V C7",
     "ID TAG, MAM TAG, PAP TAG"},
    {"genealani.dbf", "ID C7, NAME C30, COLOR C50, CODE C50, CLAN C30, GEB D8, SEX C9, PID C7, MID C7, ART C7",
     "ID TAG, NAME TAG, SEX TAG, ART TAG, MID TAG, PID TAG"},
    {"have.dbf", "TID C7, ABN C80, RES C2, TERMIN D8, BEM M10, ART C7",
     "TID TAG!, ABN TAG, RES TAG, TERMIN TAG, ART TAG"},
    {"herkaddf.dbf", "ID C7, TID C7, PRICE C10, A1 C40, A2 D8",
     "ID TAG!, IDT TAG"},
    {"idau.dbf", "TID C7, DAUER C40, KID C22, DOS C60, OK C10, ARZN C40, END D8",
     "KID TAG!, TID TAG, END TAG"},
    {"ill.dbf", "ID C20, TID C7, AZID C7, DATE D8, BEM M10, MED M10, ART C7",
     "TID TAG, AZID TAG, DATE TAG, ID TAG!, ART TAG"},
    {"inforp.dbf", "EINS C40, ZWEI C40",
     "VORN TAG"},
    {"juwa.dbf", "ID C7, DATES M10",
     "ID TAG!"},
    {"juwati.dbf", "ID C20, TID C7, WID C7, DATE D8, GRAMM C10",
     "ID TAG!, TID TAG, WID TAG, DATE TAG"},
    {"litanim.dbf", "WID C7, TID C7, NAME C40, SEX C30, COLOR C50, CODE C50, COLOR_ADD C60, EX1 C10, EX2 C10, EX3 C60, BEM M10, ABNEHMER C30, ABAM D8, TODAM D8, URSACHE C50, GEB D8, SID C7, ART C7",
     "NAME TAG, TID TAG, WID TAG, ABN TAG, ART TAG"},
    {"litcolbas.dbf", "ID C7, RASSE C60, FARBE C60, ZEICHNUNG C60, RCODE C60, FCODE C60, ZCODE C60",
     "RASSE TAG, FARBE TAG, ZEICHNUNG, ID TAG!"},
    {"litter.dbf", "ID C7, MID C7, PID C7, DATE D8, ART C7",
     "ID TAG, MID TAG, PID TAG, ART TAG"},
    {"littername.dbf", "ID C7, BEZ C100, T1 C100, T2 C50, MEM M10",
     "ID TAG, BEZ TAG, T1 TAG"},
    {"notani.dbf", "ID C7, NAME C30, COLOR C50, CODE C50, CLAN C30, GEB D8, SEX C9, PID C7, MID C7, ART C7, MED M10",
     "ID TAG, NAME TAG, SEX TAG, ART TAG, MID TAG, PID TAG"},
    {"notcolbas.dbf", "ID C7, RASSE C60, FARBE C60, ZEICHNUNG C60, RCODE C60, FCODE C60, ZCODE C60, ZUB M10",
     "RASSE TAG, FARBE TAG, ZEICHNUNG, ID TAG!"},
    {"notdates.dbf", "OLDIE C7, ABNEHMER C8, TOD D8, VERTRAG C2, VON D8, BIS D8, KOHLE C10, PFAD C90, F1 D8, F2 C8, NOTRUF C30, BEM M10",
     "OLDIE TAG"},
    {"notz.dbf", "ID C7, BOOK C50, CHAPTER C80, SMALL C80, EX1 C50, DATE D8, BEM M10",
     "ID TAG!, BOOK TAG, CHAPTER TA"},
    {"npho.dbf", "ID C40, P1 M10, P2 M10, P3 M10, T1 C55, T2 C55, T3 C55, COL C3",
     "ID TAG"},
    {"oldiedates.dbf", "OLDIE C7, AB D8, TOD D8, T1 C50, T2 C50, T3 C50, T4 C50",
     "OLDIE TAG"},
    {"origin.dbf", "ID C7, BEZ C30, ANREDE C15, VORNAME C30, NACHNAME C40, STRASSE C30, PLZ C5, ORT C30, CLAN C30, TELP C20, TELD C20, FAX C20, MAIL C50, HTTP C50, BEM M10",
     "NAME TAG, BEZ TAG, ORT TAG, CLAN TAG, ID TAG!, PLZ TAG"},
    {"originanim.dbf", "ID C7, T_ID C7, GOT D8, EURO C8, BEM M10, ART C7",
     "ID TAG, IDT TAG!, GOT TAG, ART TAG"},
    {"props.dbf", "WHAT C50, PROP C90",
     "WHAT TAG!"},
    {"shf.dbf", "ID C7, TID C7, VERAN C60, VERORT M10, DATE D8, PLATZ C10, AUSZ C60, EXTRA C60, JUROREN M10, KOMMENT M10",
     "ID TAG!, TID TAG, VERAN TAG, DATE TAG"},
    {"staab.dbf", "ID C7, IDAB C7, ABAM D8, PREIS C8, ART C7, BEM M10",
     "ID TAG!, IDAB TAG, ABAM TAG, PREIS TAG, ART TAG"},
    {"staaddbas.dbf", "ID C7, SKIN C20, X1 C100, X2 C60, X3 C60, X4 C60, X5 C10",
     "ID TAG"},
    {"stato.dbf", "ID C7, WANN D8, WARUM M10, ART C7",
     "ID TAG, WARUM TAG, WANN TAG, ART TAG"},
    {"stazu.dbf", "MID C7, WID C7, SEIT D8, BEMID C30, WURF C12, ZUS C8, TRENN C8, A1 C30, A2 C50",
     "MID TAG, WID TAG, WURF TAG, SEIT TAG, BEMID TAG"},
    {"trans.dbf", "ID C7, GER C50, EN C50, US C50, YOUR C50, KAT C30, OVER C30, GEN C40, O1 C40, BIT C4, MEMO M10",
     "ID TAG!, GER TAG, KAT TAG, OVER TAG, GEN TAG, O1 TAG, US TAG, GB TAG, YOUR TAG"},
    {"waa.dbf", "ID C7, TID C7, DATE D8, GRAMM C30, GRUND M10",
     "ID TAG!, TID TAG"},
    {"will.dbf", "ID C7, ABN C80, SEX C30, COLOR C60, DATE D8, CODE C50, VOM D8, STATUS C20, ART C7",
     "ID TAG!, ABN TAG, COLOR TAG, SEX TAG, STATUS TAG, ART TAG"},
    {"zgf.dbf", "ID C7, BEZ C50, FELL C80, EX1 C50, DATE D8, COLOR M10, BEM M10",
     "ID TAG!, BEZ TAG, FELL TAG"},
};

// Returned unchanged, because the Python script prints fields in the same "NAME TYPE WIDTH" form
// with the same separator.
QString fieldsOf(const TableLayout &layout)
{
    return QString::fromLatin1(layout.fields);
}

// Splits on ", " because tag names themselves contain spaces, and drops the "!" marks: "ID TAG!,
// PLZ TAG" gives ["ID TAG", "PLZ TAG"].
QStringList tagNamesOf(const TableLayout &layout)
{
    QStringList names;
    // The loop takes each tag by value so that remove changes a copy and not the temporary list.
    for (QString tag : QString::fromLatin1(layout.tags).split(QStringLiteral(", ")))
        names.append(tag.remove(QLatin1Char('!')));
    return names;
}

// Opens the database and then every optional group, so that each group's tables are created on
// disk.
void openEveryGroup(ObjectDataStore &store)
{
    store.openDatabase();
    // Pointers to member functions, each called on store in turn.
    for (auto open : {&ObjectDataStore::openPropTables, &ObjectDataStore::openFavoritTables,
                      &ObjectDataStore::openExtraAdresseTables, &ObjectDataStore::openNottierTables,
                      &ObjectDataStore::openBeckenTables, &ObjectDataStore::openTrophyTables,
                      &ObjectDataStore::openBemerkungTables, &ObjectDataStore::openBemerkung2Tables,
                      &ObjectDataStore::openNotizTables, &ObjectDataStore::openZuchtgruppeTables,
                      &ObjectDataStore::openWaageTables, &ObjectDataStore::openJungWaageDatenTables,
                      &ObjectDataStore::openJungWaageTables, &ObjectDataStore::openKassenTables,
                      &ObjectDataStore::openNachfrageTables, &ObjectDataStore::openArztTables,
                      &ObjectDataStore::openKrankheitTables, &ObjectDataStore::openPhotoSetTables,
                      &ObjectDataStore::openDiaryTables})
        (store.*open)();
}

} // namespace

TEST_F(StoreTest, OpeningAnEmptyFolderCreatesTheStartUpTablesOnce)
{
    store().openDatabase();
    ASSERT_TRUE(store().closeDatabase());
    // 25 tables exist after the first open. Only the 12 start-up tables with memo fields get an
    // .fpt file.
    EXPECT_EQ(filesWithSuffix("dbf").size(), 25);
    EXPECT_EQ(filesWithSuffix("cdx").size(), 25);
    EXPECT_EQ(filesWithSuffix("fpt").size(), 12);
    // The start-up origin row is seeded on first creation.
    EXPECT_EQ(dbfRows("origin.dbf", {"ID", "BEZ"}), QStringList{"1|my breeding"});
    EXPECT_TRUE(store().weibchenList().isEmpty());
    EXPECT_TRUE(store().maennchenList().isEmpty());

    // Reopens the same folder: the seeded row and the table count must stay the same, not double.
    store().resetCodeBase();
    store().openDatabase();
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("origin.dbf", {"ID", "BEZ"}), QStringList{"1|my breeding"});
    EXPECT_EQ(filesWithSuffix("dbf").size(), 25);
    // Any warning text is printed with the failure.
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
}

TEST_F(StoreTest, EveryTableHasItsFieldsInOrderForAnIndependentReader)
{
    openEveryGroup(store());
    ASSERT_TRUE(store().closeDatabase());
    // 51 tables, one for each Layouts entry. The 32 .fpt files match the 32 layouts that have an M
    // field.
    EXPECT_EQ(filesWithSuffix("dbf").size(), 51);
    EXPECT_EQ(filesWithSuffix("cdx").size(), 51);
    EXPECT_EQ(filesWithSuffix("fpt").size(), 32);

    // The script also asserts that each header's record count equals the records actually read,
    // and prints "file=fields" for every table.
    const QString listing = python(QStringLiteral(R"(
import glob, os
from dbfread import DBF
for path in sorted(glob.glob('%1*.dbf')):
    t = DBF(path, encoding='latin-1')
    assert t.header.numrecords == len(t.records)
    print(os.path.basename(path) + '=' + ', '.join('%s %s%d' % (f.name, f.type, f.length) for f in t.fields))
)").arg(folder()));
    // Maps each file name to its field list, taken from the two sides of "=".
    QMap<QString, QString> found;
    for (const QString &line : listing.split('\n', Qt::SkipEmptyParts))
        found.insert(line.section('=', 0, 0), line.section('=', 1));
    // Catches files beyond the expected ones, which the loop below would not notice.
    EXPECT_EQ(found.size(), 51);
    for (const TableLayout &layout : Layouts)
        EXPECT_EQ(found.value(layout.file), fieldsOf(layout)) << layout.file;
}

TEST_F(StoreTest, EveryIndexHoldsItsTagsForAnIndependentReader)
{
    openEveryGroup(store());
    ASSERT_TRUE(store().closeDatabase());
    for (const TableLayout &layout : Layouts) {
        const QString cdx = file(QString::fromLatin1(layout.file).replace(".dbf", ".cdx"));
        QProcess dump;
        // An external dump of the index lists one tag name per line and is given up to 60 seconds.
        dump.start("/usr/bin/index_dump", {"--type=char", cdx});
        ASSERT_TRUE(dump.waitForFinished(60000));
        QStringList tags = QString::fromLatin1(dump.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (QString &tag : tags)
            tag = tag.trimmed();
        QStringList expected = tagNamesOf(layout);
        // Both lists are sorted, so this check ignores order and compares only names.
        expected.sort();
        tags.sort();
        EXPECT_EQ(tags, expected) << layout.file;

        // Our own engine reads the unique flags back from the same file.
        auto table = xbase::Table::open(file(layout.file));
        ASSERT_TRUE(table) << layout.file;
        QStringList withFlags;
        for (int i = 0; i < table.value()->tagCount(); ++i)
            withFlags.append(table.value()->tag(i).name + (table.value()->tag(i).unique ? "!" : ""));
        withFlags.sort();
        // Unlike tagNamesOf, the "!" marks are kept so that the unique flags are compared too.
        QStringList expectedFlags = QString::fromLatin1(layout.tags).split(", ");
        expectedFlags.sort();
        EXPECT_EQ(withFlags, expectedFlags) << layout.file;
    }
}
