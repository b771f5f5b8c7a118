#pragma once

#include <QList>
#include <QString>

// One row of an import page's preview: a label, a value and the rows below it.
// The texts are plain text as the tables will hold them.
struct PreviewRow
{
    QString label;
    QString value;
    bool bold = false;
    QList<PreviewRow> children;

    // Written out: a defaulted comparison cannot see through the list of its own type.
    bool operator==(const PreviewRow &other) const;
};
