/*
 * Shows the name of the cage the animal left above a Breeding chooser preset to that same cage. OK
 * only accepts, and the caller then reads selectedBecken, which returns whatever the chooser
 * currently holds.
 */
#include "KaefigDlg.h"

#include "Breeding.h"
#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "StoreCages.h"

#include <QLabel>
#include <QVBoxLayout>

KaefigDlg::KaefigDlg(QWidget *parent, const QString &cageId) : QDialog(parent)
{
    setWindowTitle(tr("Käfigwechsel..."));
    // The name is HTML-escaped because it goes into a rich-text label, where characters like < or
    // & would otherwise break the markup.
    const QString name = ObjectDataStore::instance().cages().getBeckenName(cageId).toHtmlEscaped();
    auto *label = new QLabel(tr("<qt>Das Tier wurde aus Käfig/Stall \"<b>%1</b>\"<br>umquartiert in....</qt>").arg(name), this);
    m_cage = new Breeding(this, true);
    m_cage->setBecken(cageId);
    auto *buttons = new DialogButtons(this);
    buttons->addOk();
    buttons->addCancel();
    buttons->onOk(this, &KaefigDlg::ok_pressed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_cage);
    layout->addWidget(buttons);
}

void KaefigDlg::ok_pressed()
{
    accept();
}

QString KaefigDlg::selectedBecken() const
{
    return m_cage->currentBecken();
}

#include "moc_KaefigDlg.cpp"
