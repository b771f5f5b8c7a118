/*
 * Sets up the general address book's editor on the shared address dialog. It hands that dialog the
 * Addadd table, the lookup, add and modify functions of the extra addresses, and the texts for a
 * missing or already existing designation. The window title depends on whether a designation was
 * given.
 */
#include "EADlg.h"

#include "ObjectDataStore.h"
#include "StoreAddresses.h"

// The two false flags are passed as they stand; the five texts are, in order: no designation
// entered, designation changed, designation exists, and the one for a changed designation that
// already exists.
EADlg::EADlg(QWidget *parent, const QString &designation)
    : AddressDlg(parent, designation,
                 {store::TableId::Addadd, &StoreAddresses::getExtraAdresseByName,
                  &StoreAddresses::getExtraAdresseIdByName, &StoreAddresses::addExtraAdresse,
                  &StoreAddresses::modExtraAdresse, false},
                 {tr("Sie haben noch keine Bezeichnung für die Adresse eingegeben?!\nTragen sie in die Listenzeile "
                     "ganz oben im Fenster\neine intuitive Kurzbezeichnung ein!\n"),
                  tr("Bezeichnung geändert"),
                  tr("<qt>Die Kurzbezeichnung für diese Adresse <b>existiert</b> bereits!!</p><p>Bitte ändern Sie "
                     "die Bezeichnung!</qt>"),
                  false,
                  tr("<qt>Sie haben die Kurzbezeichnung für diese Adresse geändert?!<p>Diese Bezeichnung "
                     "<b>existiert</b> allerdings bereits!!</p><p>Bitte ändern Sie die Bezeichnung!</qt>")})
{
    // An empty designation opens the dialog for a new address, so it gets the "create" title.
    setWindowTitle(designation.isEmpty() ? tr("Neue Adresse erstellen...") : tr("Adressdaten bearbeiten..."));
}

void EADlg::closeMe()
{
    // Rejecting leaves the result not Accepted, so ExtraAdressDlg::newPartner and modPartner
    // neither add nor reload a list entry after closeMe.
    reject();
}

#include "moc_EADlg.cpp"
