#pragma once

#include <QProxyStyle>

// The program's look: the Windows style, whose combo box lists get rows high
// enough for the accents of capitals (AccentRoomDelegate).
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();

    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
};
