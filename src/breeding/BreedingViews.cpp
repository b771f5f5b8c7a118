/*
 * Each accessor returns a function-local static hook, built empty on its first call and shared by
 * every caller; it stays empty until the main window assigns it, so callers test it before
 * calling.
 */
#include "BreedingViews.h"

BreedingViews::InbreedingReport &BreedingViews::inbreedingReport()
{
    static InbreedingReport report;
    return report;
}

BreedingViews::InbreedingReport &BreedingViews::pairInbreedingReport()
{
    static InbreedingReport report;
    return report;
}

BreedingViews::AncestorReports &BreedingViews::ancestorReports()
{
    static AncestorReports reports;
    return reports;
}

BreedingViews::PredictionFrame &BreedingViews::predictionFrame()
{
    static PredictionFrame frame;
    return frame;
}

BreedingViews::PredictionParents &BreedingViews::predictionParents()
{
    static PredictionParents parents;
    return parents;
}

BreedingViews::PairPedigree &BreedingViews::pairPedigree()
{
    static PairPedigree pedigree;
    return pedigree;
}
