#pragma once

class QLabel;
class QString;
class QWidget;

// A caption in the program's bold font.
class BoldLabel
{
public:
    static QLabel *create(const QString &text, QWidget *parent);
};
