#pragma once

// The widths of the origin's columns an imported breeder goes to; the caller
// takes them from the table schema.
struct OriginLimits
{
    int designation = 0;
    int salutation = 0;
    int clan = 0;
    int firstName = 0;
    int lastName = 0;
    int street = 0;
    int postcode = 0;
    int place = 0;
};
