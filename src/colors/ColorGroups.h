#pragma once

// The start's way to the built-in colour, breed and marking terms; the writing
// is ColourTermSave's.
class ColorGroups
{
public:
    static ColorGroups &instance();

    // As ColourTermSave::seed and seedIfEmpty, on the program's store.
    bool seedTranslations();
    void seedIfEmpty();

private:
    ColorGroups() = default;
};
