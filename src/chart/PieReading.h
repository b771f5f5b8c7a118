#pragma once

#include "PieSlice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the pie reads of a chart text: the three keyword texts and one slice
// per row of a single value. Rows of more values or more than 15 kept rows do
// not suit a pie and fail the reading.
struct PieReading
{
    static constexpr int maxSlices = 15;

    QString title;
    QString subTitle;
    QString footer;
    QList<PieSlice> slices;

    static std::optional<PieReading> fromText(const QString &text);
    // Lines as a chart file holds them, empty lines included.
    static std::optional<PieReading> fromLines(const QStringList &lines);
};
