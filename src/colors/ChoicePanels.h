#pragma once

#include <QString>

class QColor;
class QFont;
class QWidget;

// Small pieces shared by the pages of the breed and colour choice.

// Paints the widget's background in the colour.
void fillBackground(QWidget *widget, const QColor &colour);
// The bold application font one pixel larger, for page headers and mode buttons.
QFont headerFont();
// The Sn token of a satin state: 0 no satin, 1 satin carrier, 2 satin.
QString satinToken(int satinState);
