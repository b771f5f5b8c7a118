#pragma once

#include <Qt>

class QFrame;
class QWidget;

// The sunken rule that separates groups of controls in a dialog, or (vertical)
// groups of buttons in a tool bar.
class SunkenLine
{
public:
    static QFrame *create(QWidget *parent, Qt::Orientation orientation = Qt::Horizontal);
};
