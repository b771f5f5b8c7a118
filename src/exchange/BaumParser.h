#pragma once

#include <QList>
#include <QString>

// Reads a pending pedigree text: every ancestor row
// ("<bp><#>path<#>name<#>...</bp>") whose path is one "v" or "m" per
// generation, the first row of a path only, at most MaxRows rows.
// VariantPedigreeSave stores them.
class BaumParser
{
public:
    static constexpr int MaxRows = 100;

    struct Row
    {
        QString path;
        QString name;
        QString colour;
        QString code;
        QString kennel;
        QString sex;
        QString birth;
        QString death;
        QString handOver;
    };

    explicit BaumParser(const QString &text);

    // In the order of the text.
    const QList<Row> &rows() const { return m_rows; }

private:
    QList<Row> m_rows;
};
