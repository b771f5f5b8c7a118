#pragma once

#include "ReportSheet.h"

#include <QHash>
#include <optional>

class LitterYearStats;
struct JUNGTIER_;
struct SheetChoice;
struct WURF_;

// The young born in a year, or in every year, one row per young ordered by
// studbook number, each year closed by its litter figures.
class ZBWurfJahrParser : public ReportSheet
{
    Q_OBJECT

public:
    // The year text as the year lists read it (LitterYears::chosenYear).
    ZBWurfJahrParser(int width, const QString &year);

    static QString forChoice(const SheetChoice &choice);
    // The year's row above its list, and its figures below it: shared with the litter list.
    static HtmlFragment yearRow(int year);
    static HtmlFragment yearSums(int year, const LitterYearStats &stats);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment yearSection(int year, const QList<WURF_> &litters, const QHash<QString, QList<JUNGTIER_>> &young);
    QString parentName(const QString &id);

    std::optional<int> m_year; // none: all years
    QHash<QString, QString> m_names;
};
