#pragma once

#include "ReportSheet.h"

#include <QDate>

struct SheetChoice;

// The days on which each breeding female is due to be mated again after her
// last litter and, when the user wants them, the first mating days of young
// females without a litter yet.
class NDListParser : public ReportSheet
{
    Q_OBJECT

public:
    explicit NDListParser(int width);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    // One row of the list, sorted by its day, then by the name.
    struct Entry
    {
        QDate day;
        QString name;
        QString shownDate; // the last litter's day, or "geb. *" and the birth day
        int pause = 0;
    };

    bool youngFemaleEntry(const QString &id, Entry &entry) const;

    QDate m_today;
};
