#pragma once

// Writes the built-in colour, breed and marking terms into the term table.
class ColorGroups
{
public:
    static ColorGroups &instance();

    // Every built-in term: a stored term keeps its US, English and own wording
    // and its note; the rest returns to the built-in values. Stops at the first
    // write that fails (told by the store) and answers false then.
    bool seedTranslations();
    // Seeds only a term table that holds no term yet, so that names and lists
    // work before the naming dialog was ever opened.
    void seedIfEmpty();

private:
    ColorGroups() = default;
};
