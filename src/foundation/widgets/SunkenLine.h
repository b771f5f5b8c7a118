#pragma once

class QFrame;
class QWidget;

// The sunken horizontal rule that separates groups of controls in a dialog.
class SunkenLine
{
public:
    static QFrame *create(QWidget *parent);
};
