#pragma once

#include "ReportSheet.h"

#include <QString>

// The illness record of one stock animal for the vet: date (with the end of a
// treatment still running), finding, vet and medication of each illness.
class IllSheetParser : public ReportSheet
{
    Q_OBJECT

public:
    IllSheetParser(int width, const QString &animalId);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    QString m_animalId;
};
