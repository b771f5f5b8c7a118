#pragma once

#include "DesignStore.h"

#include <QDate>

// The look and the content choices of the three certificate designs and of
// the cover sheet, one INI file each ("rurozededo_vo1", "_vo2", "_vo3",
// "_vod"). All four share one key catalogue of up to 250 numbered keys; a
// page reads the keys it needs.
class AbstammDesign : public DesignStore
{
public:
    static AbstammDesign &design1();
    static AbstammDesign &design2();
    static AbstammDesign &design3();
    static AbstammDesign &deckblatt();
    // The store of certificate design 0, 1 or 2; any other number gives design III.
    static AbstammDesign &ofDesign(int design);
    // The store a design dialog names: 0, 1, 2 for designs I to III, 10 for the cover sheet.
    static AbstammDesign &ofDialogCode(int code);

    // The bases of the four box styles; a style's keys are base + offset.
    enum StyleBase { StyleB = 0, StyleC = 12, StyleM = 24, StyleU = 36 };
    enum StyleOffset {
        Shade, Roundness, Thickness, Col1, Col2, RCol, TCol, Gradient, GradPos, Patt, Dot, Font
    };
    // Further keys the pages read by name.
    enum Key {
        UnknownText = 48,
        HideBreeder = 55,
        HideSignature = 56,
        HideUnknown = 57,
        DateFormat = 58,
        BAlignment = 60, // then BSPACE; CALIG, CSPACE ... at 62, 64, 66
        BasisRows = 81,
        BirthPrefix = 82,
        SexShown = 88,
        SexForm = 89,
        SexPosition = 90,
        HideLogoB = 91,
        Logo = 92,
        BackgroundPicture = 98,
        BackgroundColour = 99,
        BackgroundMode = 100,
        BackgroundPath = 101,
        BackgroundUnderPicture = 102,
        HideBaseBox = 126,
        CaptionsInParents = 128, // 0 shows the captions before the lines of the parents' boxes
        SymbolColour = 145,
        SymbolStrength = 146,
        SymbolCorner = 147,
        SymbolSize = 148,
        DataFont = 153,
        AncestorRows = 155,
        AncestorRows2 = 156,
        AncestorRows3 = 157,
        AncestorRows4 = 158,
        HidePhoto = 159,
        JustThree = 162,
        LogoFileA = 163,
        LogoPlacementA = 164,
        LogoShadowA = 165,
        LogoShadowWidthA = 166,
        PictureA = 167,
        LogoFileB = 168,
        LogoPlacementB = 169,
        LogoShadowB = 170,
        LogoShadowWidthB = 171,
        PictureB = 172,
        ColumnProportions = 173,
        AnimalPictureA = 174,
        AnimalPictureB = 175,
    };
    // The alignment key of a style; its spacing key follows it.
    static int alignmentKey(StyleBase style) { return BAlignment + 2 * (style / StyleC); }

    using DesignStore::font;
    using DesignStore::setFont;
    using DesignStore::sync;

    // minimumCount -1 (or any number below 1) gives the list as stored.
    QList<int> intList(int index, int minimumCount = -1) const { return dollarList(index, minimumCount); }
    void setIntList(int index, const QList<int> &numbers) { setDollarList(index, numbers); }

    // Key 58 as a Qt date format ("dd.MM.CCYY" gives "dd.MM.yyyy").
    QString dateFormat() const;
    // The date in dateFormat; an invalid date gives "".
    QString formatDate(const QDate &date) const;

private:
    explicit AbstammDesign(const QString &application);
};
