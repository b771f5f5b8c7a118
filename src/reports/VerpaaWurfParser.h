#pragma once

#include "ReportSheet.h"

#include <QString>

// The matings and litters of one stock animal: its breeding pairs with
// partner, dates, litter and separation, then every litter it had as mother
// or father with all its young.
class VerpaaWurfParser : public ReportSheet
{
    Q_OBJECT

public:
    VerpaaWurfParser(int width, const QString &animalId);

    // The matings section; empty when the animal is in no breeding pair.
    static HtmlFragment matingRows(const QString &animalId);
    // The litters section; empty when the animal has no litter.
    static HtmlFragment litterRows(const QString &animalId);

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return 2; }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    static bool isFemale(const QString &animalId);
    static QString partnerName(const QString &partnerId);
    static void litterCell(const QString &reference, QString &cell, QString &strength);

    QString m_animalId;
};
