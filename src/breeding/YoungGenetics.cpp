#include "YoungGenetics.h"

YoungGenetics::ChooseColour &YoungGenetics::chooseColour()
{
    static ChooseColour choose;
    return choose;
}

YoungGenetics::CheckGenes &YoungGenetics::checkGenes()
{
    static CheckGenes check;
    return check;
}
