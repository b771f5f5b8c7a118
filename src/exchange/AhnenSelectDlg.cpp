/*
 * Offers the stock and foreign-bred lists of one sex and closes with the key of the animal picked
 * through either button.
 */
#include "AhnenSelectDlg.h"

#include "DialogButtons.h"
#include "KnownAnimalLists.h"

#include <QVBoxLayout>

AhnenSelectDlg::AhnenSelectDlg(QWidget *parent, bool female) : QDialog(parent), m_female(female)
{
    setWindowTitle(female ? tr("Weiblicher Ahne...") : tr("Männlicher Ahne..."));
    auto *layout = new QVBoxLayout(this);
    m_lists = new KnownAnimalLists(this, female);
    layout->addWidget(m_lists);
    auto *buttons = new DialogButtons(this);
    const KnownAnimalLists::Buttons choice = KnownAnimalLists::addButtons(buttons);
    connect(choice.stock, &QPushButton::clicked, this, &AhnenSelectDlg::stamm_pressed);
    connect(choice.foreign, &QPushButton::clicked, this, &AhnenSelectDlg::fz_pressed);
    layout->addWidget(buttons);
}

void AhnenSelectDlg::stamm_pressed()
{
    m_tierId = m_lists->stockKey();
    accept();
}

void AhnenSelectDlg::fz_pressed()
{
    // The foreign list is handed the key held so far, which is empty unless set earlier.
    m_tierId = m_lists->foreignKey(m_tierId);
    accept();
}

#include "moc_AhnenSelectDlg.cpp"
