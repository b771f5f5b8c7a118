/*
 * Pins the settings catalogue: for each key number from 0 to SettingsKeys::Count - 1, its stored
 * name, which of two INI stores holds it, and the text read while nothing is stored. The tests
 * compare the Expected table with SettingsKeys and read every default through the ProgramSettings
 * singleton. They then write a marker per key and read both INI files back from disk. Each marker
 * must sit under the key's name in its own store and nowhere in the other. Numbers without a name
 * must write nothing.
 */
#include "ProgramSettings.h"
#include "SettingsKeys.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QMap>

#include <iterator>

#include <gtest/gtest.h>

namespace {

// The catalogue as the stores must hold it: key, stored name (nullptr: no such
// setting), store ('S' system, 'U' user, '-' none) and the text read while nothing is stored.
struct CatalogueEntry { int key; const char *name; char store; const char *defaultText; };

// Entries are in key order, one per number from 0 to 206, so Expected[key] is the entry for key.
// The first test checks that against Count.
const CatalogueEntry Expected[] = {
    {0, "WIDTH", 'U', "786"},
    {1, "HEIGHT", 'U', "520"},
    {2, "LOOK", 'U', "0"},
    {3, "NAGER", 'S', ""},
    {4, "MELDER", 'U', "0"},
    {5, "MLW_WIDTH", 'U', "220"},
    {6, "VERZ_ALG", 'U', "0$0$0$0$0$0$0$0"},
    {7, "NOTIZ", 'U', "Standard"},
    {8, "REINERBIG", 'U', "0"},
    {9, "CHECKGEN", 'U', "0"},
    {10, "ST_FONT", 'U', "Arial"},
    {11, "ST_SYMBOLS", 'U', "1"},
    {12, "ST_WIDTH", 'U', "640"},
    {13, "ST_HEIGHT", 'U', "480"},
    {14, "ST_BOX", 'U', "1"},
    {15, "BINNEN", 'U', "#ffd293"},
    {16, "BRAHMEN", 'U', "#ff5500"},
    {17, "BTEXT", 'U', "#000000"},
    {18, "CINNEN", 'U', "#dfe6f8"},
    {19, "CRAHMEN", 'U', "#000000"},
    {20, "CTEXT", 'U', "#000000"},
    {21, "AESTE", 'U', "#000000"},
    {22, "ST_BACKGROUND", 'U', "#ffffff"},
    {23, "STABAR", 'U', "1"},
    {24, "SP_WIDTH", 'U', "8"},
    {25, "SP_HEIGHT", 'U', "520"},
    {26, "SP_SIMPLE", 'U', "0"},
    {27, "ZU_WIDTH", 'U', "620"},
    {28, "ZU_HEIGHT", 'U', "500"},
    {29, "OW_WIDTH", 'U', "1020"},
    {30, "OW_HEIGHT", 'U', "700"},
    {31, "SPLASH", 'S', "1"},
    {32, "BABYQUEST", 'U', "0"},
    {33, "STAMMDIRECT", 'U', "4"},
    {34, "ST_CHECK", 'U', "1"},
    {35, "ABTOPLEVEL", 'U', "1"},
    {36, "DP_DATA", 'U', "1"},
    {37, "DP_WURF", 'U', "1"},
    {38, "DP_STAMM", 'U', "1"},
    {39, "DP_HALTUNG", 'U', "1"},
    {40, "DP_BEM", 'U', "1"},
    {41, "DP_TERMIN", 'U', "1"},
    {42, "DPJ_PARENTS", 'U', "1"},
    {43, "DPJ_DATA", 'U', "1"},
    {44, "DPJ_STAMM", 'U', "1"},
    {45, "LI_SORT", 'U', "0"},
    {46, "LI_NUM", 'U', "0"},
    {47, "ZO_WURF", 'U', "1"},
    {48, "ZO_THEO", 'U', "1"},
    {49, "ZO_STAT", 'U', "1"},
    {50, "OAO", 'U', "NULL"},
    {51, "VERZ_COL", 'U', "0$0$0$0$0$0$0$0$0$0$0"},
    {52, "VERZ_SEC", 'U', "0$0$0$0$0$0$0$0"},
    {53, "MLW_LIST_TYP", 'U', "1$1$0$0$0$0$0$0"},
    {54, "ABSTA_CONTENT", 'U', "1$1$1$1$1$1"},
    {55, "TAB_HEIGHT", 'U', "1$1$1$1$1$1$1$1$1$1"},
    {56, "SPLITTER1", 'U', "300"},
    {57, "SPLITTER2", 'U', "300"},
    {58, "CLOCKALARM", 'U', "0"},
    {59, "DATECONTROL", 'U', "1"},
    {60, "OWNER_NAME", 'S', ""},
    {61, "OWNER_STREET", 'S', ""},
    {62, "OWNER_POSTCODE", 'S', ""},
    {63, "OWNER_TOWN", 'S', ""},
    {64, nullptr, '-', ""},
    {65, nullptr, '-', ""},
    {66, "ST_QUALITY", 'U', "bmp"},
    {67, nullptr, '-', ""},
    {68, "ST_A4", 'U', "0"},
    {69, "ST_FORMAT", 'U', "0"},
    {70, "ZUPPEL_PICS", 'U', ""},
    {71, "ST_CONTENTS", 'U', "1$1$1$1$1$1$1$1$1$1"},
    {72, "BROWSER", 'U', "1"},
    {73, "EDITOR", 'U', ""},
    {74, "ABC_TB", 'U', "1"},
    {75, "JUSHOW", 'U', "0"},
    {76, "ABCNUM", 'U', "0"},
    {77, nullptr, '-', ""},
    {78, "GENEA_OVER", 'U', "<123:2#0> XYZ"},
    {79, "ST_BACKPIC", 'U', "0"},
    {80, "ST_BACKPATH", 'U', ""},
    {81, "ST_BACKMODE", 'U', "0"},
    {82, "EXCHANGES", 'U', "0"},
    {83, "MORETHANTHREE", 'U', "0"},
    {84, "PRE_CHECK_W", 'U', "1$1$1$1$1$1$1$1$1$1"},
    {85, "TAGE_F", 'U', "14"},
    {86, "TAGE_T", 'U', "0"},
    {87, "TAGE_A", 'U', "35"},
    {88, "GEB_ABK", 'U', "geb."},
    {89, "VER_ABK", 'U', "verst."},
    {90, "AB_ABK", 'U', "abg."},
    {91, "DDMMCCYY", 'U', "dd.MM.CCYY"},
    {92, "PED_DDMM", 'U', "dd. MMMM CCYY"},
    {93, "DP_INZ", 'U', "1"},
    {94, "DPJ_INZ", 'U', "1"},
    {95, "ZP_INZ", 'U', "1"},
    {96, nullptr, '-', ""},
    {97, "ZDALLG", 'U', "1"},
    {98, "ZDJUNG", 'U', "1"},
    {99, "ZDZUCHT", 'U', "1"},
    {100, "ZDWURF", 'U', "1"},
    {101, "ZDFARB", 'U', "1"},
    {102, "ZDSORT", 'U', "1"},
    {103, "MAXJU", 'U', "14"},
    {104, "Genseques", 'U', "2"},
    {105, "Fullmodus", 'U', "0"},
    {106, nullptr, '-', ""},
    {107, nullptr, '-', ""},
    {108, nullptr, '-', ""},
    {109, nullptr, '-', ""},
    {110, nullptr, '-', ""},
    {111, "PLOVIK", 'U', "0"},
    {112, "NACHDECK_MAX", 'U', "21"},
    {113, "CURRY", 'U', "Euro"},
    {114, "COLORSTANDARD", 'U', "0"},
    {115, "ENABLEADD", 'U', "1"},
    {116, "INPUTADD", 'U', "1"},
    {117, "LITTERADD", 'U', "1"},
    {118, "MLW_MINIMUM", 'U', "0"},
    {119, "HYPOCOLOR", 'U', "90"},
    {120, "THECURRENT", 'U', "Cavia aperea f. porcellus"},
    {121, "MOD_ND", 'U', "60"},
    {122, "MOD_GEB", 'U', "68"},
    {123, "MOD_TR", 'U', "30"},
    {124, "MOD_AB", 'U', "30"},
    {125, "MINNEN", 'U', "#dfe6f8"},
    {126, "MRAHMEN", 'U', "#000000"},
    {127, "MTEXT", 'U', "#000000"},
    {128, "BACKUP", 'S', "0"},
    {129, "ASKOVER", 'S', "1"},
    {130, "FREQUENZ", 'S', "1"},
    {131, "BACKOVER", 'S', "1"},
    {132, "PICSAVE", 'S', "1"},
    {133, "GRASAVE", 'S', "1"},
    {134, "DESSAVE", 'S', "1"},
    {135, "LAST_BACKUP", 'S', "01.01.2006"},
    {136, "TARGETPATH", 'S', ""},
    {137, "STARTBACK", 'S', "1"},
    {138, "STOPBACK", 'S', "1"},
    {139, "VERKLISORT", 'U', "0"},
    {140, "EINKLISORT", 'U', "0"},
    {141, "VJAHR", 'U', "1"},
    {142, "EJAHR", 'U', "1"},
    {143, "VNUM", 'U', "1"},
    {144, "ENUM", 'U', "1"},
    {145, "ALINUM", 'U', "1"},
    {146, "AVNUM", 'U', "1"},
    {147, "EVNUM", 'U', "1"},
    {148, "GENBLOCK", 'U', "0"},
    {149, "KRASS", 'U', "1"},
    {150, "GENREDUCER", 'U', "1"},
    {151, "PREFIX", 'U', "ABC"},
    {152, "POSTFIX", 'U', "XYZ"},
    {153, "ABINNEN", 'U', "#ffe9cd"},
    {154, "ABRAHMEN", 'U', "#000000"},
    {155, "ABTEXT", 'U', "#000000"},
    {156, "SECKSVIS", 'U', "0"},
    {157, "SECKSQUEST", 'U', "1"},
    {158, "SECKSPOS", 'U', "3"},
    {159, "PFCLOSE", 'S', "0"},
    {160, "MTAT_HIDE", 'U', "20"},
    {161, "WURFSERMON", 'U', "0"},
    {162, "WURFSALTER", 'U', "0"},
    {163, "AB_LOGO", 'U', ""},
    {164, "LOGO", 'U', "1"},
    {165, "ABINNEN2", 'U', "#ffe9cd"},
    {166, "ABRAHMEN2", 'U', "#000000"},
    {167, "ABTEXT2", 'U', "#000000"},
    {168, "ABBEZ_COLOR", 'U', "#000000"},
    {169, "ABBEZ_COLORF", 'U', "#000000"},
    {170, "NO_TREETIPS", 'U', "0"},
    {171, "DESIGN_ABS", 'U', "0"},
    {172, "UNKNOWN_HIDE", 'U', "1"},
    {173, "HBG_", 'U', "1"},
    {174, "0", 'U', "1"},
    {175, "ABS_PATH", 'S', "bsp_vo1"},
    {176, "ABS2_PATH", 'S', "bsp_vo2"},
    {177, "STAKAPIX", 'U', "0"},
    {178, "ABS3_PATH", 'S', "bsp_vo3"},
    {179, "SK_COLME", 'U', "#e6dad2"},
    {180, "SK_COLWOM", 'U', "#eeddff"},
    {181, "SK_COLEQU", 'U', "0"},
    {182, "WHICHLIST", 'U', "2"},
    {183, "ROAN", 'U', "0"},
    {184, "SLATE", 'U', "0"},
    {185, "HIMI", 'U', "0"},
    {186, "TAGEINTUSIUS", 'U', "0$0$0$0$0$0$0"},
    {187, "DECKBLATTPATH", 'S', "bsp_deck"},
    {188, "COOKING", 'U', "0"},
    {189, "STAKA_BASIS", 'U', "1$1$1$1$1$1$0$0"},
    {190, "STAKA_BASIS2", 'U', "1$1$1$1$1$1$0$0"},
    {191, "OPTI", 'S', "0"},
    {192, "JUPHO", 'U', ""},
    {193, "KOMPRESSOR", 'U', "100"},
    {194, "SYNTAXS", 'U', "<123:1#0>"},
    {195, "LIST_SEX_COLORING", 'U', "0"},
    {196, "BLOOD_SEX_COLORING", 'U', "0"},
    {197, "GRAPH_WEIGHT", 'U', "0"},
    {198, "SK_FONME", 'U', "#000000"},
    {199, "SK_FONWOM", 'U', "#000000"},
    {200, "SK_VIEW", 'U', "0"},
    {201, "SK2_COLME", 'U', "#e6dad2"},
    {202, "SK2_COLWOM", 'U', "#eeddff"},
    {203, "SK2_COLEQU", 'U', "0"},
    {204, "SK2_FONME", 'U', "#000000"},
    {205, "SK2_FONWOM", 'U', "#000000"},
    {206, "CONV_CODE", 'U', "3618"},
};

QString storeFile(char store)
{
    // Both stores are files named Sqbk2.ini under the test home and differ only in their folder.
    return testenv::home() + (store == 'S' ? "/.config/Quiekverein/Sqbk2.ini" : "/.config/Nagerwerk/Sqbk2.ini");
}

// The values of an INI file as written on disk, by name.
QMap<QString, QString> valuesOnDisk(const QString &path)
{
    // A file that cannot be opened gives an empty map, so a store never written reads as holding
    // nothing.
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // The name is the text before the first '='. Lines without one, such as section headers,
        // and lines starting with '=' are skipped. Values are taken raw, which is enough for
        // markers like "v12" that contain nothing needing escapes.
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

} // namespace

TEST(ProgramSettingsCatalogue, HasEveryKeyNumberOnce)
{
    // A key added without a row in Expected, or the other way round, fails here before any index
    // runs past the table.
    ASSERT_EQ(std::size(Expected), size_t(SettingsKeys::Count));
    ASSERT_EQ(SettingsKeys::all().size(), size_t(SettingsKeys::Count));
    for (int key = 0; key < SettingsKeys::Count; ++key) {
        EXPECT_EQ(Expected[key].key, key);
        EXPECT_EQ(SettingsKeys::all()[key].number, key);
    }
    // find() returns nullptr just outside the range, below 0 and at Count itself.
    EXPECT_EQ(SettingsKeys::find(-1), nullptr);
    EXPECT_EQ(SettingsKeys::find(SettingsKeys::Count), nullptr);
}

TEST(ProgramSettingsCatalogue, FreshStoresReadEveryDefault)
{
    ProgramSettings &settings = ProgramSettings::instance();
    for (const CatalogueEntry &e : Expected) {
        // Numbers with store '-' are read through readString and must read as empty.
        const QString read = e.store == 'S' ? settings.readSystemString(e.key) : settings.readString(e.key);
        EXPECT_EQ(read, QString::fromUtf8(e.defaultText)) << "key " << e.key;
    }
}

TEST(ProgramSettingsCatalogue, EveryKeyIsStoredUnderItsNameInItsStore)
{
    ProgramSettings &settings = ProgramSettings::instance();
    for (const CatalogueEntry &e : Expected) {
        if (!e.name)
            continue;
        // Each key gets its own marker, such as "v12" for key 12, so finding it in the wrong file
        // points to the misfiled key.
        const QString marker = QStringLiteral("v%1").arg(e.key);
        if (e.store == 'S') {
            // The system write is checked on disk right away, while the user write is synced
            // first.
            settings.writeSystemString(e.key, marker);
        } else {
            settings.writeString(e.key, marker);
            settings.sync();
        }
        EXPECT_EQ(valuesOnDisk(storeFile(e.store)).value(QString::fromUtf8(e.name)), marker) << "key " << e.key;
        // The marker must not appear as any value of the other store.
        EXPECT_FALSE(valuesOnDisk(storeFile(e.store == 'S' ? 'U' : 'S')).values().contains(marker)) << "key " << e.key;
    }
}

TEST(ProgramSettingsCatalogue, NumbersWithoutNameAreNeverWritten)
{
    ProgramSettings &settings = ProgramSettings::instance();
    // -1 and 207 lie outside the catalogue, and 64, 77 and 110 have no name. Every write kind,
    // user and system, is tried on each.
    for (int key : {-1, 64, 77, 110, 207}) {
        settings.writeString(key, "x");
        settings.writeInt(key, 5);
        settings.writeIntList(key, {1, 2});
        settings.writeSystemString(key, "x");
        settings.writeSystemInt(key, 5);
        EXPECT_EQ(settings.readString(key), QString()) << key;
        // An unnamed number reads as an empty string and as 0.
        EXPECT_EQ(settings.readSystemInt(key), 0) << key;
    }
    settings.sync();
    // After sync neither file holds any name=value line, so none of these writes reached disk.
    EXPECT_TRUE(valuesOnDisk(storeFile('U')).isEmpty());
    EXPECT_TRUE(valuesOnDisk(storeFile('S')).isEmpty());
}

TEST(ProgramSettingsCatalogue, Keys133And134KeepValuesOfTheirOwn)
{
    ProgramSettings &settings = ProgramSettings::instance();
    // Different values for the two keys must come back unchanged, so each key is stored apart from
    // the other.
    settings.writeSystemInt(133, 1);
    settings.writeSystemInt(134, 0);
    EXPECT_EQ(settings.readSystemInt(133), 1);
    EXPECT_EQ(settings.readSystemInt(134), 0);
}
