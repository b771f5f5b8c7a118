#pragma once

#include "ChartPage.h"

#include <memory>

class DiaData;

// A page whose chart draws a chart document: the line and column pages. The
// document gets its fonts from the settings before it is read.
class DocumentPage : public ChartPage
{
    Q_OBJECT

public:
    explicit DocumentPage(QWidget *parent = nullptr);
    ~DocumentPage() override;

    bool load(const QString &source, bool isFile) override;
    void setChartFont(int index, const QFont &font) override;
    const DiaData *document() const { return m_document.get(); }

protected:
    // Whether a read with this result is worth a chart.
    virtual bool accepts(int readResult) const = 0;
    virtual ChartWidget *createChart(const DiaData *document) = 0;
    // The chart draws the document anew after a font change.
    virtual void documentChanged() = 0;

private:
    std::unique_ptr<DiaData> m_document;
};
