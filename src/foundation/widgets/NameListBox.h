#pragma once

class QComboBox;

// A choice of names the user types in (origins, buyers, breeding groups,
// cages): the box takes the width its layout gives it, so that a long name
// cannot widen the window that holds it.
class NameListBox
{
public:
    static void keepWidth(QComboBox *box);

    // Characters the box shows at least.
    static constexpr int ShownCharacters = 12;
};
