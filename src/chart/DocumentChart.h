#pragma once

#include "ChartFrame.h"
#include "ChartPalette.h"
#include "ChartWidget.h"

class DiaData;

// What the column and line charts share: the document they draw, their
// palette and the frame parts they show, read from the settings at creation.
class DocumentChart : public ChartWidget
{
    Q_OBJECT

public:
    // The settings that switch title, subtitle, legend, footer and captions.
    struct SwitchSettings
    {
        int title;
        int subTitle;
        int legend;
        int footer;
        int units;
    };

    void setDocument(const DiaData *document);
    const DiaData *document() const { return m_document; }

    void setTitleShown(bool on);
    void setSubTitleShown(bool on);
    void setLegendShown(bool on);
    void setFooterShown(bool on);
    void setUnitsShown(bool on);

protected:
    DocumentChart(const DiaData *document, const SwitchSettings &settings, QWidget *parent, Qt::WindowFlags flags);

    // Stores a switch and repaints at once.
    void setSwitch(bool &value, bool on);
    FrameParts parts() const { return m_parts; }
    bool unitsShown() const { return m_units; }
    static bool horizontalLabels();

    ChartPalette m_palette;

private:
    const DiaData *m_document = nullptr;
    FrameParts m_parts;
    bool m_units;
};
