/*
 * Runs the genetics dialogs for the young editor and reduces each outcome to a small result
 * struct. chooseColour changes young only when the colour dialog is accepted without asking for
 * the standard dialog. checkGenes shows the conflict dialog only when the automatic check fails,
 * and copies the corrected record back only when the dialog was accepted and changed it.
 */
#include "YoungGenetics.h"

#include "COLORDATA_.h"
#include "COLOR_.h"
#include "LitterGeneCheck.h"
#include "RedirectGeneticCheck.h"
#include "WurfAuswahlDlg.h"

YoungGenetics::Choice YoungGenetics::chooseColour(QWidget *parent, const COLOR_ &first, const COLOR_ &second,
                                                  COLOR_ &young)
{
    WurfAuswahlDlg dialog(parent, first, second);
    Choice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    // standardRequested counts only on acceptance; a cancelled dialog leaves both flags false.
    choice.standardRequested = choice.accepted && dialog.stanRequested;
    if (choice.accepted && !choice.standardRequested)
        young = dialog.colorResult();
    return choice;
}

YoungGenetics::Check YoungGenetics::checkGenes(QWidget *parent, const QString &firstId, const QString &secondId,
                                               COLORDATA_ &young)
{
    Check result;
    // When the automatic check passes, no dialog runs, and the default result reports passed with
    // nothing changed.
    if (LitterGeneCheck(firstId, secondId, young).ok)
        return result;
    RedirectGeneticCheck dialog(parent, firstId, secondId, young);
    result.passed = dialog.exec() == QDialog::Accepted;
    // young is overwritten only on acceptance with a change; a cancel leaves it as passed in.
    if (result.passed && dialog.youngChanged)
        young = dialog.jungColor();
    result.youngChanged = result.passed && dialog.youngChanged;
    // This flag is copied even when the dialog was cancelled.
    result.currentColourWritten = dialog.currentColorWritten;
    return result;
}
