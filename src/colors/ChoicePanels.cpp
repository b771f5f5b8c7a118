#include "ChoicePanels.h"

#include "AppFonts.h"
#include "BoldLabel.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont headerFont()
{
    // A font given in points has no pixel size; its usual pixel equivalent stands in.
    const int size = appFont().pixelSize();
    return boldFontSized(size > 0 ? size + 1 : 13);
}

QString satinToken(int satinState)
{
    switch (satinState) {
    case 1:
        return QStringLiteral("Snsn");
    case 2:
        return QStringLiteral("snsn");
    default:
        return QStringLiteral("SnSn");
    }
}
