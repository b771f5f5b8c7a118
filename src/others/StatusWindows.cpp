#include "StatusWindows.h"

StatusWindows::NewBuyer &StatusWindows::newBuyer()
{
    static NewBuyer opener;
    return opener;
}

StatusWindows::NewBreedingGroup &StatusWindows::newBreedingGroup()
{
    static NewBreedingGroup opener;
    return opener;
}

StatusWindows::NewCage &StatusWindows::newCage()
{
    static NewCage opener;
    return opener;
}

StatusWindows::ShowBuyer &StatusWindows::showBuyer()
{
    static ShowBuyer opener;
    return opener;
}
