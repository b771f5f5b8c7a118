#pragma once

#include <QColor>
#include <QString>

class AbstammDesign;

// The page background of one certificate design or of the cover sheet, read
// from its store once, for painting. It changes only through reload(), which
// the background dialog calls after storing new values.
class BackgroundAttr
{
public:
    enum Variant { Design1 = 0, Deckblatt = 1, Design2 = 2, Design3 = 3 };

    static BackgroundAttr &design1();
    static BackgroundAttr &design2();
    static BackgroundAttr &design3();
    static BackgroundAttr &deckblatt();

    explicit BackgroundAttr(int variant);
    void reload();

    // The store of the variant.
    static AbstammDesign &storeOf(int variant);

    bool showPicture = false;
    bool colourUnderPicture = false;
    int mode = 0; // 0 centred, 1 tiled, 2 stretched, 3 scaled keeping its proportions
    QColor colour;
    QString path;
    int variant = Design1;
};
