#pragma once

#include <QString>

#include <functional>
#include <utility>

class QWidget;
struct COLOR_;

// The pedigree calculators and the litter prediction belong to libraries above
// this one: the main window installs them here. An entry or view whose hook is
// not installed stays disabled.
class BreedingViews
{
public:
    // The HTML report of the inbreeding coefficient of a young animal's parents.
    using InbreedingReport = std::function<QString(const QString &mother, const QString &father)>;
    // Ancestor loss and blood share of a pair's young, from one computation.
    using AncestorReports = std::function<std::pair<QString, QString>(const QString &mother, const QString &father)>;
    // The frame of predicted breeds and colours, and how to give it a pair.
    using PredictionFrame = std::function<QWidget *(QWidget *parent)>;
    using PredictionParents = std::function<void(QWidget *frame, const COLOR_ &mother, const COLOR_ &father)>;
    // The joint pedigree of a pair in its print preview, run modally.
    using PairPedigree = std::function<void(QWidget *parent, const QString &mother, const QString &father)>;

    static InbreedingReport &inbreedingReport();     // of the litter tree's young
    static InbreedingReport &pairInbreedingReport(); // of a trial or successful pair
    static AncestorReports &ancestorReports();
    static PredictionFrame &predictionFrame();
    static PredictionParents &predictionParents();
    static PairPedigree &pairPedigree();
};
