/*
 * Fills the BreedingViews hooks with lambdas that build the inbreeding reports, the ancestor
 * reports, the litter-prediction frame and the pair pedigree preview. The breeding windows then
 * reach these classes only through those hooks, which hold nothing from this file until
 * installBreedingHooks has run.
 */
#include "BreedingHooks.h"

#include "AhnenCalc.h"
#include "BreedingViews.h"
#include "COLOR_.h"
#include "ExpBaumWidget.h"
#include "InzCalc.h"
#include "PureInzCalc.h"
#include "WurfTheorie.h"

void installBreedingHooks()
{
    BreedingViews::inbreedingReport() = [](const QString &mother, const QString &father) {
        InzCalc calc(mother, father);
        // The report is read only after calculate() has run on the same pair the calculator was
        // built with.
        calc.calculate(mother, father);
        return calc.htmlReport();
    };
    BreedingViews::pairInbreedingReport() = [](const QString &mother, const QString &father) {
        return PureInzCalc(mother, father).htmlReport();
    };
    BreedingViews::ancestorReports() = [](const QString &mother, const QString &father) {
        AhnenCalc calc(mother, father, 10);
        // Both reports come from the one calculation and go back as a pair, ancestor loss first
        // and blood share second.
        const QString loss = calc.ahnenverlustHtml();
        return std::pair<QString, QString>(loss, calc.blutanteilHtml());
    };
    BreedingViews::predictionFrame() = [](QWidget *parent) -> QWidget * { return new WurfTheorie(1, parent); };
    BreedingViews::predictionParents() = [](QWidget *frame, const COLOR_ &mother, const COLOR_ &father) {
        // The hook fills only frames built by predictionFrame; any other widget is left as it is.
        if (auto *theory = qobject_cast<WurfTheorie *>(frame))
            theory->setParents(mother.fcode, father.fcode, mother.rcode, father.rcode, mother.rasse + father.rasse,
                               mother.farbe + father.farbe, -1);
    };
    BreedingViews::pairPedigree() = [](QWidget *parent, const QString &mother, const QString &father) {
        // The preview runs modally, so the hook returns only after it closes, and the stack-held
        // widget is then destroyed.
        ExpBaumWidget preview(parent, mother, father);
        preview.exec();
    };
}
