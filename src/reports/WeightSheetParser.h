#pragma once

#include "ReportSheet.h"

class ListDocument;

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
    // The list with its columns, no rows yet.
    ListDocument listDocument() const;

    QString m_animalId;
};
