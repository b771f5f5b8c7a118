/*
 * Opens the litter dialog from the litter tree, either for a new litter or for the litter of the
 * current or double-clicked row on a given tab. The litter's key always comes from the top-level
 * row. An accepted edit is recorded in m_openAfterRefresh, so the next reload shows that litter
 * expanded.
 */
#include "Litter.h"

#include "LitterDlg.h"
#include "MessageBoxes.h"
#include "SpecialTreeView.h"
#include "YoungStatus.h"

void Litter::doInput()
{
    LitterDlg dialog(this, QString(), QString(), LitterDlg::BaseTab);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The litter is stored: a failed mating entry (told by the store) leaves it shown, the entry to be made later.
    (void)showNewLitter(dialog.litterId());
}

void Litter::modInput(const QModelIndex &litterIndex, const QModelIndex &clickedIndex, int page)
{
    const QString litterId = litterIndex.siblingAtColumn(RealIdColumn).data().toString().simplified();
    const int code = clickedIndex.siblingAtColumn(CodeColumn).data().toString().toInt();
    // Only codes above the partner row's code pass the row's key as a young key; the partner row
    // gives an empty one.
    const QString youngKey =
        code > YoungStatus::PartnerRow ? clickedIndex.siblingAtColumn(RealIdColumn).data().toString() : QString();
    LitterDlg dialog(this, litterId, youngKey, page);
    // The value true makes openAfterRefresh expand the litter's strength row as well as the
    // litter.
    if (dialog.exec() == QDialog::Accepted) // the litter shows open with its young once the page follows the store
        m_openAfterRefresh.insert(dialog.litterId().simplified(), true);
}

bool Litter::openCurrent(int page, const QString &missing)
{
    const QModelIndex current = m_view->currentIndex();
    // Without a current row, the message names what is missing, no dialog opens and false is
    // returned.
    if (!current.isValid()) {
        MessageBoxes::information(this, tr("Welchen Wurf?"), missing);
        return false;
    }
    modInput(topLevelIndex(current), current, page);
    return true;
}

void Litter::modInput()
{
    openCurrent(LitterDlg::BaseTab, tr("Sie haben keinen Wurf markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                       "Wurf,\nder bearbeitet werden soll!"));
}

void Litter::gotoPhoto()
{
    openCurrent(LitterDlg::RemarksTab, tr("Sie haben keinen Wurf markiert!\nBitte markieren Sie mit der Maus zuerst "
                                          "den Wurf,\nfür den Photos/Bemerkungen angezeigt werden sollen!"));
}

void Litter::gotoWaage()
{
    openCurrent(LitterDlg::WeightTab, tr("Sie haben keinen Wurf markiert!\nBitte markieren Sie mit der Maus zuerst "
                                         "den Wurf,\nfür die Wägungen angezeigt werden sollen!"));
}

void Litter::aDoubleClick(const QModelIndex &index)
{
    if (index.isValid())
        modInput(topLevelIndex(index), index, LitterDlg::BaseTab);
}
