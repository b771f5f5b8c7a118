#pragma once

#include "ReportSheet.h"

class ListDocument;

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
    // The list with its columns, no rows yet.
    ListDocument listDocument() const;

    QString m_animalId;
};
