#include "AccentRoomDelegate.h"
#include "ProgramStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The dark pixels of a part of a picture.
int inkIn(const QImage &image, const QRect &part)
{
    int ink = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

// The dark pixels of a text drawn on white with room all round.
int inkOf(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, 3 * metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, metrics.height() + metrics.ascent(), text);
    painter.end();
    return inkIn(image, image.rect());
}

} // namespace

// The desktop's font puts the dots of a capital umlaut above the line's ascent;
// the style's rows, as high as the line, cut them off and "Özdemir" read
// "Ozdemir". Under the program's style the row has room for them and shows them.
TEST(ProgramStyle, AComboBoxListShowsTheDotsOfACapitalUmlaut)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    ASSERT_GT(AccentRoomDelegate::accentRise(font), 0);
    ProgramStyle style;
    QComboBox box;
    box.setFont(font);
    box.addItems({QString(), QStringLiteral("Özdemir, Ali"), QStringLiteral("Ozdemir, Ali")});
    box.setStyle(&style);
    box.show();
    box.showPopup();
    QAbstractItemView *list = box.view();
    const QRect umlaut = list->visualRect(list->model()->index(1, 0));
    const QRect plain = list->visualRect(list->model()->index(2, 0));
    const QImage shown = list->viewport()->grab().toImage();
    box.hidePopup();

    const QFontMetrics metrics(font);
    EXPECT_GE(umlaut.height(), metrics.height() + 2 * AccentRoomDelegate::accentRise(font));
    const int dots = inkOf(QStringLiteral("Özdemir, Ali"), font) - inkOf(QStringLiteral("Ozdemir, Ali"), font);
    ASSERT_GT(dots, 0);
    EXPECT_GE(inkIn(shown, umlaut) - inkIn(shown, plain), dots);
}
