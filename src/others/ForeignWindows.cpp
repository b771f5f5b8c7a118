#include "ForeignWindows.h"

ForeignWindows::ChooseColour &ForeignWindows::chooseColour()
{
    static ChooseColour opener;
    return opener;
}

ForeignWindows::EyeColours &ForeignWindows::eyeColours()
{
    static EyeColours source;
    return source;
}

ForeignWindows::ShowAnimal &ForeignWindows::pedigreeSheet()
{
    static ShowAnimal opener;
    return opener;
}

ForeignWindows::ShowAnimal &ForeignWindows::certificate()
{
    static ShowAnimal opener;
    return opener;
}
