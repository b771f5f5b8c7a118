#pragma once

// Lets the litter tree, the young editor and the status panels open the sale
// dialogs and the buyer editor, which live above them.
class SaleDialogs
{
public:
    static void install();
};
