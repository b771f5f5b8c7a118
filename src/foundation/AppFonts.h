/*
 * Fonts derived from the application font: plain, bold, bold sized.
 */
#pragma once

#include <QFont>

QFont appFont();
QFont boldFont();
QFont boldFontSized(int pixelSize);
