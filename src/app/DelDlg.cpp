/*
 * Lists the names of all female and male stock animals, sorted, and accepts only a name that maps
 * to a stored ID. An empty choice offers closing or choosing again; a name without an ID keeps the
 * dialog open with a message.
 */
#include "DelDlg.h"

#include "ButtonTexts.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "NameOrder.h"
#include "ObjectDataStore.h"
#include "StoreStockNames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DelDlg::DelDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Tier löschen..."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Wählen Sie das zu löschende Tier!"), this));

    const ObjectDataStore &store = ObjectDataStore::instance();
    m_names = new QComboBox(this);
    // Female and male names are joined before sorting, so the sexes are mixed in one order.
    m_names->addItems(NameOrder::sorted(store.weibchenList() + store.maennchenList()));
    layout->addWidget(m_names);

    auto *buttons = new DialogButtons(this);
    QPushButton *remove = buttons->addButton(tr("&Löschen"));
    buttons->addCancel();
    layout->addWidget(buttons);
    connect(remove, &QPushButton::clicked, this, &DelDlg::delPressed);
}

QString DelDlg::chosenId() const
{
    // The ID is looked up again from the shown text on every call.
    return ObjectDataStore::instance().stockNames().getStammIdByName(m_names->currentText());
}

void DelDlg::delPressed()
{
    // The text is empty when there are no animals to list.
    if (m_names->currentText().isEmpty()) {
        const int choice = MessageBoxes::information(
            this, tr("Keine Auswahl?"),
            tr("Sie haben kein Tier ausgewählt.<br>Wollen Sie das Fenster schließen oder ein Tier auswählen?"),
            {tr("&Neu auswählen"), ButtonTexts::close()});
        // Button 1 is the close button; "&Neu auswählen" keeps the dialog open.
        if (choice == 1)
            reject();
        return;
    }
    if (chosenId().isEmpty()) {
        MessageBoxes::information(this, tr("Ohhh..."), tr("Das Stammtier konnte nicht zugeordnet werden?"));
        return;
    }
    // Accepted only with a name that has an ID.
    accept();
}

#include "moc_DelDlg.cpp"
