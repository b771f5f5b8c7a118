/*
 * Lays out the animal block's dialog. Keys 48 to 50 hold font, size and colour, and keys 39 to 47
 * hold the nine row boxes, in the order of the six left and three right labels.
 */
#include "VTierDlg.h"

#include <QVBoxLayout>

VTierDlg::VTierDlg(QWidget *parent) : VBlockDlg(parent, 48, 49, 50)
{
    setWindowTitle(tr("Tier-Layout..."));
    auto *layout = new QVBoxLayout(this);
    addStyleRows(layout);
    addRowChoice(layout,
                 {tr("Name"), tr("Zuchtname"), tr("Geburtsdatum"), tr("Geschlecht"), tr("Farbschlag"),
                  tr("Abgabegewicht")},
                 {tr("Geburtsgewicht"), tr("Wurfstärke"), tr("Zuchtbuchnummer")});
    bindChecks({39, 40, 41, 42, 43, 44, 45, 46, 47});
    addButtonRow(layout);
}

void VTierDlg::saveOk()
{
    storeChecks();
    storeStyle();
    accept();
}

#include "moc_VTierDlg.cpp"
