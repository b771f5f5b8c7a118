/*
 * Provides the one sale-contract design store over the INI file "VERV_I" with a catalogue of 54
 * keys, indices 0 to 53. Its readers turn a stored value into a number or into lines: lines()
 * splits at the separator, and textLines and htmlLines join the lines again with a line feed or
 * "<br>".
 */
#include "VertragDesign.h"

#include <QStringList>

namespace {
// Every default is a text. The breeder (Z) and buyer (A) blocks have the same
// twelve keys; their font family "1" names no font, so the default font applies.
QList<DesignKey> contractKeys()
{
    // The UTEXTEXT default holds the separator twice, so lines() gives "Common text:", an empty
    // line and the request to enter the contract's basis.
    return {
        {0, "T_SHOW", "0"},
        {1, "T_BILD", ""},
        {2, "T_BALIGN", "0"},
        {3, "T_TEXT", "Title"},
        {4, "T_FONT", "Arial"},
        {5, "T_SIZE", "6"},
        {6, "T_PIXHIGH", "40"},
        {7, "OTEXSHOW", "0"},
        {8, "OTEXTEXT", "Which kind of contract?"},
        {9, "OTEXFONT", "Arial"},
        {10, "OTEXSIZE", "6"},
        {11, "UTEXSHOW", "0"},
        {12, "UTEXTEXT", "Common text:#%##%#Please enter your basis of the contract!"},
        {13, "UTEXFONT", "Arial"},
        {14, "UTEXSIZE", "6"},
        {15, "ZNAME", "1"},
        {16, "ZSTR", "1"},
        {17, "ZORT", "1"},
        {18, "ZTELP", "1"},
        {19, "ZTELD", "1"},
        {20, "ZFAX", "1"},
        {21, "ZMAIL", "1"},
        {22, "ZHTTP", "1"},
        {23, "ZCLAN", "1"},
        {24, "ZFONT", "1"},
        {25, "ZSIZE", "3"},
        {26, "ZCOLOR", "#FFFFFF"},
        {27, "ANAME", "1"},
        {28, "ASTR", "1"},
        {29, "AORT", "1"},
        {30, "ATELP", "1"},
        {31, "ATELD", "1"},
        {32, "AFAX", "1"},
        {33, "AMAIL", "1"},
        {34, "AHTTP", "1"},
        {35, "ACLAN", "1"},
        {36, "AFONT", "1"},
        {37, "ASIZE", "3"},
        {38, "ACOLOR", "#FFFFFF"},
        {39, "TNAME", "1"},
        {40, "TCLAN", "1"},
        {41, "TGEB", "1"},
        {42, "TSEX", "1"},
        {43, "TFARB", "1"},
        {44, "TABGEW", "1"},
        {45, "TGEBGEW", "1"},
        {46, "TSTAERKE", "1"},
        {47, "TZUBU", "1"},
        {48, "TFONT", "Arial"},
        {49, "TSIZE", "3"},
        {50, "TCOLOR", "#FFFFFF"},
        {51, "MOFONT", "Arial"},
        {52, "MOSIZE", "3"},
        {53, "MOCOLOR", "#FFFFFF"},
    };
}

// The separator stored between the lines of a multi-line text.
const QString lineSeparator = QStringLiteral("#%#");
} // namespace

VertragDesign::VertragDesign()
    : DesignStore(QStringLiteral("VERV_I"), contractKeys())
{
}

VertragDesign &VertragDesign::instance()
{
    static std::unique_ptr<VertragDesign> slot;
    // One slot for the whole program; the lambda builds the store for it.
    return registeredInstance(slot, [] { return new VertragDesign; });
}

double VertragDesign::doubleValue(int index) const
{
    // A value that does not read as a number gives 0.
    return value(index).toDouble();
}

QStringList VertragDesign::lines(int index) const
{
    // split keeps empty parts: a text without separator is one line, an empty text one empty line.
    return stringValue(index).split(lineSeparator);
}

QString VertragDesign::textLines(int index) const
{
    return lines(index).join(QLatin1Char('\n'));
}

HtmlFragment VertragDesign::htmlLines(int index) const
{
    // The lines are joined without escaping here; the whole text goes to
    // HtmlFragment::contractLayoutText.
    return HtmlFragment::contractLayoutText(lines(index).join(QStringLiteral("<br>")));
}
