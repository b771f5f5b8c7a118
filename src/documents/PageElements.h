#pragma once

#include "BoxStyle.h"

#include <QRect>
#include <QString>
#include <QStringList>

class PagePictures;
class QPainter;
class TitleDesign;

// The elements certificate design II and the cover sheet are built from:
// title bars, the grey bar of a foreign-bred animal, the breeder block and
// picture areas. The pages give the rectangles; the elements keep no state.
namespace PageElements {

// A title bar's values of one title variant, read with the page's design.
struct TitleBar
{
    BoxStyle style;
    bool none = false;    // no bar at all
    bool frame = true;    // the box with its text
    bool picture = false; // the bar's picture (design II only)
    QString text;
    int alignment = 2;
    int pictureAlignment = 0;
    int pictureSize = 0;
    QString picturePath;
    // The text cut to the bar, made once for each width: a long title costs
    // one measuring, not one a paint.
    mutable QString shownText;
    mutable int shownWidth = -1;

    static TitleBar read(const TitleDesign &design);
};

// Paints the bar in its rectangle; false when the variant has no bar. A linear
// gradient runs from the page origin over gradientHeight when it runs top to
// bottom, as the pages always drew it.
bool paintTitleBar(QPainter &painter, const QRect &bar, const TitleBar &title, int gradientHeight,
                   PagePictures &pictures);

// The grey bar that tells a foreign-bred animal, outlined with the painter's pen.
void paintForeignBar(QPainter &painter, const QRect &bar);

// The breeder block's rectangle for n lines: from the margin to a third of the page, on the bottom margin.
QRect breederRect(int m, int W, int H, int lines);
// The block of the variant's style and lines (fitted to a third of the page).
void paintBreederBlock(QPainter &painter, const QRect &block, const BoxStyle &style, const QStringList &lines);

// A picture area: hidden, empty or showing its picture, with a shadow.
struct PictureArea
{
    bool hidden = false;
    QString source;
    int placement = 0; // a small picture: 0 own size, 1 scaled up, other not drawn
    bool shadow = false;
    int shadowOffset = 0;
    QString hiddenText;
    QString emptyText;
};

// Output leaves hidden and empty areas blank; on screen they get a placeholder.
void paintPictureArea(QPainter &painter, const QRect &area, const PictureArea &values, bool output,
                      PagePictures &pictures);

} // namespace PageElements
