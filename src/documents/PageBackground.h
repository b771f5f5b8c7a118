#pragma once

#include <QRect>

class BackgroundAttr;
class PagePictures;
class QPainter;

// The background of a certificate page or of the cover sheet: light grey in a
// black outline, then the background colour or picture of the page's design.
namespace PageBackground {

// page is the paper from (0, 0); the picture comes through pictures. A picture
// that does not load leaves the grey page, or the colour when it is painted
// under the picture. The painter's pen is left as the steps set it.
void paint(QPainter &painter, const QRect &page, const BackgroundAttr &background, PagePictures &pictures);

} // namespace PageBackground
