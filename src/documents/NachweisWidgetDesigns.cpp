/*
 * Menu slots that open the separate design dialogs for the current design. After an accepted
 * dialog, they make the affected page reload its design or pictures.
 */
#include "NachweisWidget.h"

#include "AbstammDesign.h"
#include "BackgroundAttr.h"
#include "BackgroundAttrDlg.h"
#include "LogoConfDialog.h"
#include "SexAbsDialog.h"
#include "TitleBaumDlg.h"
#include "ZuchterConfDialog.h"

// The design dialogs of the menus write their stores themselves; an accepted
// dialog makes the shown page read what it changed.

void NachweisWidget::setTitleDesign()
{
    // The dialog receives 10 plus the design number; ZuchterConfDialog below uses an offset of 200
    // in the same way.
    TitleBaumDlg dialog(this, 10 + m_current);
    if (dialog.exec() == QDialog::Accepted)
        currentPage()->reloadDesign();
}

void NachweisWidget::setZuchterDesign()
{
    ZuchterConfDialog dialog(this, 200 + m_current);
    if (dialog.exec() == QDialog::Accepted)
        currentPage()->reloadDesign();
}

void NachweisWidget::setSex()
{
    // Always opens for design 0 and reloads only page 0, whichever design is shown. The entry is
    // in design I's menu only.
    SexAbsDialog dialog(this, 0);
    if (dialog.exec() == QDialog::Accepted && m_pages.at(0))
        m_pages[0]->reloadDesign();
}

void NachweisWidget::setLogoConf()
{
    LogoConfDialog dialog(this, m_current);
    if (dialog.exec() == QDialog::Accepted)
        currentPage()->reloadPictures();
}

void NachweisWidget::insertBg()
{
    BackgroundAttrDlg dialog(m_current, this, 100, 100);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Syncs the store first, then rereads the design's background attributes, and reloads the page
    // last so it paints with both refreshed.
    store().sync();
    BackgroundAttrDlg::attrOf(m_current).reload();
    currentPage()->reloadDesign();
}
