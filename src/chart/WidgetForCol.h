#pragma once

#include "DocumentPage.h"

class ColChart;

// The column page: any read except one that found no row with a value; a
// read that failed part way shows the rows before the failure.
class WidgetForCol : public DocumentPage
{
    Q_OBJECT

public:
    explicit WidgetForCol(QWidget *parent = nullptr, const QString &source = {});

    ColChart *chart() const;
    void setGrid(bool on);

protected:
    bool accepts(int readResult) const override { return readResult != -1; }
    DocumentChart *createChart(const DiaData *document) override;
};
