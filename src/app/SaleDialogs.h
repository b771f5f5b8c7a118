#pragma once

// Lets the litter tree open the sale dialogs, which live above it.
class SaleDialogs
{
public:
    static void install();
};
