#pragma once

#include "DocumentPage.h"

class LineChart;

// The line page: documents of at least two rows with values.
class WidgetForLine : public DocumentPage
{
    Q_OBJECT

public:
    explicit WidgetForLine(QWidget *parent = nullptr, const QString &source = {});

    LineChart *chart() const;
    void setVerticalGrid(bool on);
    void setHorizontalGrid(bool on);

protected:
    bool accepts(int readResult) const override { return readResult >= 2; }
    DocumentChart *createChart(const DiaData *document) override;
};
