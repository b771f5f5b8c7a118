/*
 * Sets up the shared address dialog for buyers: the export table, the StoreAddresses lookup, add
 * and modify functions, and the buyer texts for a missing or already used designation.
 */
#include "ADlg.h"

#include "ObjectDataStore.h"
#include "StoreAddresses.h"

ADlg::ADlg(QWidget *parent, const QString &designation)
    : AddressDlg(parent, designation,
                 {store::TableId::Export, &StoreAddresses::getAbnehmerByName, &StoreAddresses::getAbnehmerIdByName,
                  &StoreAddresses::addAbnehmer, &StoreAddresses::modAbnehmer, true},
                 {noDesignationText(),
                  tr("Bezeichnung existiert bereits"),
                  tr("<qt>Diese Kurzbezeichnung <b>existiert</b> bereits!!<p>Bitte ändern Sie die Bezeichnung!</qt>"),
                  true,
                  tr("<qt>Sie haben die Kurzbezeichnung für diesen Abnehmer geändert?!<p>Diese Bezeichnung "
                     "<b>existiert</b> allerdings bereits!!</p><p>Bitte ändern Sie die Bezeichnung!</qt>")})
{
    setWindowTitle(designation.isEmpty() ? tr("Neuen Abnehmer erstellen...") : tr("Abnehmerdaten bearbeiten..."));
}

QString ADlg::noDesignationText()
{
    return tr("Sie haben noch keine Bezeichnung für den Abnehmer eingegeben?!\nTragen sie in die Listenzeile "
              "ganz oben im Fenster\neine intuitive Kurzbezeichnung ein!\n");
}

// Returns the designation only when the dialog ends Accepted; any other ending yields an empty
// string.
QString ADlg::enterNew(QWidget *parent)
{
    ADlg editor(parent, QString());
    return editor.exec() == QDialog::Accepted ? editor.bezeichnung() : QString();
}

// Closing through this slot ends with Rejected, so enterNew returns an empty string in that case.
void ADlg::ok_pressed()
{
    reject();
}

#include "moc_ADlg.cpp"
