#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the user chose for a sheet, handed to it as values: the year or the
// name a list is narrowed to, and whether the list is numbered. A sheet never
// reads the choice back out of a translated text.
struct SheetChoice
{
    enum class Scope {
        All,     // all years, all names
        One,     // the year, or the name
        Undated, // the entries without a date (year 0)
    };

    Scope scope = Scope::All;
    int year = 0;
    QString name;
    bool byName = false; // a name list's choice, else a year list's
    bool numbering = false;

    static SheetChoice ofYear(int year); // year 0 is Undated
    static SheetChoice ofName(const QString &name);
    static SheetChoice undated();
    // The year texts of the year lists: a text holding "keine" selects the
    // entries without a date, else one holding "All" (as "Alle Jahre") all
    // years, else the text is the year; a text that is no number gives 0.
    static SheetChoice fromYearText(const QString &text);

    // The narrowing entries of a selection combo, in the order given.
    static QList<SheetChoice> years(const QList<int> &years);
    static QList<SheetChoice> names(const QStringList &names);

    // The text a combo shows for a narrowing entry: the year or the name.
    QString text() const;

    bool operator==(const SheetChoice &) const = default;
};
