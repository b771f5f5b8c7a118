#pragma once

#include "ReportSheet.h"

#include <QString>

struct SheetChoice;
struct StammListRow;
struct ZUCHTGRUPPE_;

// The breeding groups: one group, or all of them one after another, each with
// its coat, colours, remark and the breeding animals assigned to it.
class ZuGruParser : public ReportSheet
{
    Q_OBJECT

public:
    // An empty group designation gives every group.
    ZuGruParser(int width, const QString &group);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment groupBlock(const ZUCHTGRUPPE_ &group, const QList<StammListRow> &members) const;
    HtmlFragment memberRows(const QList<StammListRow> &members) const;

    QString m_group;
};
