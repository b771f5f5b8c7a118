#pragma once

#include "ReportSheet.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <array>

#include "JUNGTIER_.h"
struct SheetChoice;

// The central figures of the whole breeding: litters and young ever entered,
// what became of the young by sex, the breeding stock, how often each litter
// size occurred and the colour varieties born. Settings 97 to 101 switch its
// sections, 102 orders the varieties by name (else by number).
class ZuDaParser : public ReportSheet
{
    Q_OBJECT

public:
    explicit ZuDaParser(int width);

    static QString forChoice(const SheetChoice &choice);

    // A young that died counts as lost young when it died before the age at
    // which it could have been handed over: 35 days for males, 30 for the
    // others. Without a birth date that age cannot be shown to be reached.
    static bool diedBeforeHandOverAge(const QDate &birth, const QDate &death, bool male);

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return 10; }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;
    Progress progress() const override;

private:
    enum Group { Male, Female, Unknown, GroupCount };
    struct GroupCounts
    {
        double n = 0; // young of the group
        double t = 0; // taken into the stock
        double h = 0; // handed over
        double o = 0; // still open
        double d = 0; // died before the hand-over age
    };

    void countYoung();
    void countLitterSizes();
    void countColours();
    HtmlFragment generalData() const;
    HtmlFragment youngTableHead() const;
    HtmlFragment youngTableMiddle() const;
    HtmlFragment youngTableEnd() const;
    HtmlFragment litterSizes() const;
    HtmlFragment colourRows() const;
    double sum(double GroupCounts::*member) const;

    QString m_title;
    double m_litters = 0;     // L
    double m_young = 0;       // J
    double m_stillborn = 0;
    std::array<GroupCounts, GroupCount> m_groups{};
    QList<int> m_sizes;       // litters by number of young, grown to the largest
    QList<QPair<QString, int>> m_colours; // variety and number, sorted by text
    QList<JUNGTIER_> m_youngRows;
};
