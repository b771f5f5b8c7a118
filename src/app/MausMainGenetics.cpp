// The colour predictor of the breeding menu, and the young editor's colour
// choice and gene check.
#include "MausMain.h"

#include "COLORDATA_.h"
#include "COLOR_.h"
#include "LitterGeneCheck.h"
#include "RedirectGeneticCheck.h"
#include "TryWidget.h"
#include "WurfAuswahlDlg.h"
#include "YoungGenetics.h"

void MausMain::calcTheSpeck()
{
    TryWidget predictor(this);
    predictor.exec();
}

void MausMain::installYoungGenetics()
{
    YoungGenetics::chooseColour() = [](QWidget *parent, const COLOR_ &first, const COLOR_ &second, COLOR_ &young) {
        WurfAuswahlDlg dialog(parent, first, second);
        YoungGenetics::Choice choice;
        choice.accepted = dialog.exec() == QDialog::Accepted;
        choice.standardRequested = choice.accepted && dialog.stanRequested;
        if (choice.accepted && !choice.standardRequested)
            young = dialog.colorResult();
        return choice;
    };
    YoungGenetics::checkGenes() = [](QWidget *parent, const QString &firstId, const QString &secondId,
                                     COLORDATA_ &young) {
        YoungGenetics::Check result;
        if (LitterGeneCheck(firstId, secondId, young).ok)
            return result;
        RedirectGeneticCheck dialog(parent, firstId, secondId, young);
        result.passed = dialog.exec() == QDialog::Accepted;
        if (result.passed && dialog.youngChanged)
            young = dialog.jungColor();
        result.youngChanged = result.passed && dialog.youngChanged;
        result.currentColourWritten = dialog.currentColorWritten;
        return result;
    };
}
