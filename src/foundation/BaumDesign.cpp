/*
 * Lists the design keys of the pedigree tree with their numbers, names and defaults. The shared
 * keys serve the tree and the certificate designs alike; the tree then adds its own two keys and
 * registers one instance stored as "QB2_Tree".
 */
#include "BaumDesign.h"

// Four groups of twelve box-style keys (B base, C female, M male, U unknown),
// then the keys of the whole page. Quoted defaults are texts.
QList<DesignKey> BaumDesign::sharedKeys()
{
    return {
        {0, "BSHADE", 0},
        {1, "BROUNDNESS", 50},
        {2, "BTHICKNESS", 1},
        {3, "BCOL1", "#FFFF33"},
        {4, "BCOL2", "#33FFFF"},
        {5, "BRCOL", "#000000"},
        {6, "BTCOL", "#000000"},
        {7, "BGRADIENT", 1},
        {8, "BGRADPOS", 0},
        {9, "BPATT", 1},
        {10, "BDOT", 1},
        {11, "BFONT", "Arial#8#1"},
        {12, "CSHADE", 0},
        {13, "CROUNDNESS", 50},
        {14, "CTHICKNESS", 1},
        {15, "CCOL1", "#BBFFBB"},
        {16, "CCOL2", "#00EA00"},
        {17, "CRCOL", "#000000"},
        {18, "CTCOL", "#000000"},
        {19, "CGRADIENT", 0},
        {20, "CGRADPOS", 0},
        {21, "CPATT", 1},
        {22, "CDOT", 1},
        {23, "CFONT", "Arial#8#1"},
        {24, "MSHADE", 0},
        {25, "MROUNDNESS", 50},
        {26, "MTHICKNESS", 1},
        {27, "MCOL1", "#D1D1E9"},
        {28, "MCOL2", "#FF6CFF"},
        {29, "MRCOL", "#000000"},
        {30, "MTCOL", "#000000"},
        {31, "MGRADIENT", 0},
        {32, "MGRADPOS", 0},
        {33, "MPATT", 1},
        {34, "MDOT", 1},
        {35, "MFONT", "Arial#8#1"},
        {36, "USHADE", 0},
        {37, "UROUNDNESS", 50},
        {38, "UTHICKNESS", 1},
        {39, "UCOL1", "#FFFFFF"},
        {40, "UCOL2", "#FFFFFF"},
        {41, "URCOL", "#000000"},
        {42, "UTCOL", "#000000"},
        {43, "UGRADIENT", 0},
        {44, "UGRADPOS", 0},
        {45, "UPATT", 1},
        {46, "UDOT", 1},
        {47, "UFONT", "Arial#8#1"},
        {48, "UTTEXT", "unknown"},
        {49, "BSIZE", "200"},
        {50, "CSIZE", "200"},
        {51, "MSIZE", "200"},
        {52, "USIZE", "100"},
        {53, "AESTE", "#000000"},
        {54, "BGCOLOR", "#FFFFFF"},
        {55, "ZUCHTHIDE", "0"},
        {56, "UNTERHIDE", "0"},
        {57, "UNKNHIDE", "0"},
    };
}

namespace {
// The numbering continues at 58 and 59, the values of DateFormatKey and BirthPrefixKey; any new
// shared key would have to shift these.
QList<DesignKey> treeKeys()
{
    return BaumDesign::sharedKeys() + QList<DesignKey>{
        {58, "DDMMCC", "dd.MM.CCYY"},
        {59, "PRED", "geb."},
    };
}
} // namespace

BaumDesign::BaumDesign()
    : DesignStore(QStringLiteral("QB2_Tree"), treeKeys())
{
}

BaumDesign &BaumDesign::instance()
{
    // The function-local slot owns the instance; registeredInstance fills it on first use.
    static std::unique_ptr<BaumDesign> slot;
    return registeredInstance(slot, [] { return new BaumDesign; });
}
