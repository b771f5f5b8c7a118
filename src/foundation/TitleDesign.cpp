/*
 * Builds the title and breeder-field design stores. Each variant number maps to its own
 * application name and one shared key catalogue; variant() keeps a slot per number in a static map
 * and hands it, with a factory, to registeredInstance. The named accessors only pick a number, and
 * intList turns a stored "&"-text into numbers.
 */
#include "TitleDesign.h"

#include <QStringList>

#include <array>
#include <map>

namespace {
struct Variant
{
    int number;
    const char *application;
};

// Eleven entries, one per named accessor; a number not listed here trips the assertion in
// applicationOf.
constexpr std::array<Variant, 11> variants{{
    {0, "QB2_Title"},
    {1, "QB2_Zuchter"},
    {10, "ABS_Title"},
    {11, "ABSZ_Title"},
    {20, "ABSII_Title"},
    {21, "ABSIIZ_Title"},
    {30, "ABSIII_Title"},
    {31, "ABSIIIZ_Title"},
    {100, "DBLATT_Title"},
    {101, "DBLATT_SubTitle"},
    {102, "DBLATT_Zuchter"},
}};

QString applicationOf(int number)
{
    for (const Variant &v : variants) {
        if (v.number == number)
            return QString::fromLatin1(v.application);
    }
    // Without assertions (a release build) an unknown number yields an empty application name.
    Q_ASSERT_X(false, "TitleDesign", "no such variant");
    return {};
}

// Keys 0 to 11 describe the box like the pedigree tree's box styles. Quoted
// defaults are texts. Keys 13 to 16 have no reader; they keep their place so
// that the indices after them stay where the dialogs expect them.
QList<DesignKey> titleKeys(int number)
{
    // Numeric defaults are ints, the rest texts; TFONT is the only default that depends on number,
    // 18 points for variant 0 and 10 otherwise.
    return {
        {0, "TSHADE", 1},
        {1, "TROUNDNESS", 50},
        {2, "TTHICKNESS", 1},
        {3, "TCOL1", "#80FFFF"},
        {4, "TCOL2", "#62B0FF"},
        {5, "TRCOL", "#000000"},
        {6, "TTCOL", "#000000"},
        {7, "TGRADIENT", 2},
        {8, "TGRADPOS", 0},
        {9, "TPATT", 1},
        {10, "TDOT", 1},
        {11, "TFONT", number == 0 ? "Arial#18#0" : "Arial#10#0"},
        {12, "TALFONT", 2},
        {13, "TBACKPIC", "0"},
        {14, "TBACKPATH", ""},
        {15, "TPSCALE", ""},
        {16, "TRSIDES", ""},
        {17, "TNAALL", "0"},
        {18, "TSFRAME", "1"},
        {19, "TSPIC", "0"},
        {20, "TTTEXT", "f.e. \"Your BREEDING NAME\" "},
        {21, "TCONTENT", "1&1&1&1&1&1"},
        {22, "TSBA", "1"},
        {23, "TSPATT", "1"},
        {24, "TLINEFRA", "1"},
        {25, "TTHICK", "1"},
        {26, "TALIGNER", "1"},
        {27, "TSIZERS", "1"},
        {28, "TPICCERP", ""},
    };
}
} // namespace

TitleDesign::TitleDesign(int variant)
    : DesignStore(applicationOf(variant), titleKeys(variant))
{
}

TitleDesign &TitleDesign::variant(int number)
{
    // objects[number] inserts an empty slot on first request; the lambda builds the variant for
    // it.
    static std::map<int, std::unique_ptr<TitleDesign>> objects;
    return registeredInstance(objects[number], [number] { return new TitleDesign(number); });
}

TitleDesign &TitleDesign::baumTitle() { return variant(0); }
TitleDesign &TitleDesign::baumZuchter() { return variant(1); }
TitleDesign &TitleDesign::absTitle() { return variant(10); }
TitleDesign &TitleDesign::absZuchter() { return variant(11); }
TitleDesign &TitleDesign::abs2Title() { return variant(20); }
TitleDesign &TitleDesign::abs2Zuchter() { return variant(21); }
TitleDesign &TitleDesign::abs3Title() { return variant(30); }
TitleDesign &TitleDesign::abs3Zuchter() { return variant(31); }
TitleDesign &TitleDesign::deckblattTitle() { return variant(100); }
TitleDesign &TitleDesign::deckblattSubTitle() { return variant(101); }
TitleDesign &TitleDesign::deckblattZuchter() { return variant(102); }

QList<int> TitleDesign::intList(int index) const
{
    const QString text = stringValue(index);
    QList<int> numbers;
    // Checked first because splitting an empty text gives one empty part, that is a single 0.
    if (text.isEmpty())
        return numbers;
    // toInt gives 0 for a part that is no number; the default TCONTENT "1&1&1&1&1&1" gives six 1s.
    for (const QString &part : text.split(QLatin1Char('&')))
        numbers.append(part.toInt());
    return numbers;
}
