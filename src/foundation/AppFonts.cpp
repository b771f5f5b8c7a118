/*
 * Derives bold and bold-sized fonts from the application's font, which is read afresh on every
 * call.
 */
#include "AppFonts.h"

#include <QGuiApplication>

QFont appFont()
{
    return QGuiApplication::font();
}

QFont boldFont()
{
    QFont font = appFont();
    font.setWeight(QFont::Bold);
    return font;
}

QFont boldFontSized(int pixelSize)
{
    QFont font = boldFont();
    font.setPixelSize(pixelSize);
    return font;
}
