/*
 * Maps the numeric codes of title bars and breeder blocks to their TitleDesign variant, their
 * style-page kind and, for titles, their preview width. Any code a function does not list falls to
 * its default: the abs variant, kind 21 for titles, or 700 pixels.
 */
#include "TitleCodes.h"

#include "TitleDesign.h"

namespace TitleCodes {

TitleDesign &titleVariant(int code)
{
    switch (code) {
    case 0:
        return TitleDesign::baumTitle();
    case 11:
        return TitleDesign::abs2Title();
    case 12:
        return TitleDesign::abs3Title();
    case 100:
        return TitleDesign::deckblattTitle();
    case 101:
        return TitleDesign::deckblattSubTitle();
    // Code 10 and any other unlisted code get the plain abs title.
    default:
        return TitleDesign::absTitle();
    }
}

int titleStyleKind(int code)
{
    switch (code) {
    case 0:
        return 10;
    case 11:
        return 22;
    case 12:
        return 23;
    case 100:
    // 100 and 101 pass through as their own kind, while code 10 falls to 21 below.
    case 101:
        return code;
    default:
        return 21;
    }
}

int previewBarWidth(int code)
{
    // Only codes 11 and 12 get the narrower 500-pixel bar; 0, 10, 100 and 101 get 700.
    return code == 11 || code == 12 ? 500 : 700;
}

TitleDesign &breederVariant(int code)
{
    switch (code) {
    case 0:
        return TitleDesign::baumZuchter();
    case 201:
        return TitleDesign::abs2Zuchter();
    case 202:
        return TitleDesign::abs3Zuchter();
    case 1000:
        return TitleDesign::deckblattZuchter();
    default:
        return TitleDesign::absZuchter();
    }
}

int breederStyleKind(int code)
{
    // Every code but 0 is its own kind, so 201 gives 201 and 200 gives 200, even though 200 takes
    // the default absZuchter variant.
    return code == 0 ? 12 : code;
}

} // namespace TitleCodes
