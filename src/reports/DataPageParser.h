#pragma once

#include "ReportSheet.h"
#include "STAMMTIER_.h"

#include <QString>

// The data sheet of one stock animal for buyers: base data with photo, its
// litters with every young, housing and status, condition and illnesses, the
// inbreeding of its parents and a picture of its pedigree. The settings
// switch the sections but the litters on and off.
class DataPageParser : public ReportSheet
{
    Q_OBJECT

public:
    // The sheet of the animal with this key; its name heads the sheet, so two
    // animals of one name each get their own sheet.
    DataPageParser(const QString &animalId, int width);

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return 7; }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;
    Progress progress() const override { return {8, 1000, {}}; }

private:
    enum Section { BaseData, Litters, Keeping, Condition, Inbreeding, Pedigree, End };

    HtmlFragment baseData();
    HtmlFragment purchase();
    HtmlFragment litters();
    HtmlFragment keeping();
    HtmlFragment cage();
    HtmlFragment status();
    HtmlFragment condition();
    HtmlFragment illnesses();
    HtmlFragment inbreeding();
    HtmlFragment pedigree();
    HtmlFragment ruleRow();
    HtmlFragment detailRow(const QString &label, const QString &value);

    STAMMTIER_ m_animal;
    bool m_found = false;
    bool m_female = false;
};
