#pragma once

#include <QString>

class QWidget;

// The tables hold Windows-1252 text; what a form's fields hold beyond it is
// refused before anything is written, and the user's text stays in the form.
class StorableText
{
public:
    // The characters of the form's editable texts the tables cannot hold, each once.
    static QString outside(const QWidget *form);
    // True when every text can be stored; else names the characters in a
    // warning box (parent: form) and gives false.
    static bool check(QWidget *form);
};
