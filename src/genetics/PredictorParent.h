#pragma once

#include <QString>

// What the predictor's input file holds of one parent: the window's four fields
// and three names of the parent's breed/colour record.
struct PredictorParent
{
    QString text;       // names text: breed, colour and marking names
    QString breedCode;  // as the field shows it
    QString colourCode; // as the field shows it
    QString hairless;
    QString rasse;
    QString farbe;
    QString zeichnung;

    // The calculation needs both gene codes.
    bool complete() const { return !breedCode.isEmpty() && !colourCode.isEmpty(); }
    bool operator==(const PredictorParent &) const = default;
};
