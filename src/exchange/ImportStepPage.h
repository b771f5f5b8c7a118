#pragma once

#include <QString>
#include <QWidget>

// A tab of the import manager after the base data: it shows one section of
// the exchange file and, in its step of the run, writes the section's records
// for the animal the first step created.
class ImportStepPage : public QWidget
{
public:
    using QWidget::QWidget;

    // True when the section held at least one entry: only then is the step part of the import.
    virtual bool parseSection(const QString &section) = 0;
    // False when the step failed or its questions were cancelled.
    virtual bool importFor(const QString &animalId) = 0;
};
