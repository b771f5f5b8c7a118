#pragma once

#include "ReportSheet.h"

#include <QString>

// The data sheet of one young animal that goes with it to its buyer: picture
// and base data, hand-over or death, its parents with their ages at the
// litter, the inbreeding of the mating and a picture of its pedigree. The
// settings switch each section on and off.
class YoungDataPageParser : public ReportSheet
{
    Q_OBJECT

public:
    YoungDataPageParser(const QString &youngKey, int width);

    // The picture's cell: at most 200 pixels on its longer side, a square one
    // at full size; the source a quoted file URL, so a path with blanks shows.
    static HtmlFragment pictureCell(const QString &path);

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return 4; }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override { return {}; }
    Progress progress() const override { return {6, 2000, tr("Abbrechen")}; }

private:
    HtmlFragment baseData();
    HtmlFragment parents();
    HtmlFragment inbreeding();
    HtmlFragment pedigree();
    HtmlFragment sectionRule();

    QString m_key;
    QString m_litterId;
};
