#pragma once

#include "ReportSheet.h"

#include <QString>

// The weight table of one stock animal, its weighings as a young of an own
// litter included, oldest first.
class WeightSheetParser : public ReportSheet
{
    Q_OBJECT

public:
    WeightSheetParser(int width, const QString &animalId);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    QString m_animalId;
};
