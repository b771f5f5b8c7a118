#pragma once

#include "ReportSheet.h"
#include "SheetChoice.h"

#include <QList>
#include <QString>
#include <QStringList>

// The cage sheet: for one cage or every cage its data and its occupants, the
// stock animals naming it, the young still with their mothers among them and
// the young that have it as their own.
class BeckenParser : public ReportSheet
{
    Q_OBJECT

public:
    BeckenParser(const SheetChoice &selection, int width);

    static QString forChoice(const SheetChoice &choice);
    static QList<SheetChoice> choices(); // the designations, sorted

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return static_cast<int>(m_cageIds.size()); }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment occupants(const QString &cageId);

    bool m_all;
    QStringList m_cageIds;
};
